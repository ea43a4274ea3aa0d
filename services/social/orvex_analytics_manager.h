// Custom events for the second analytics service.
#pragma once

#include "services/common.h"

namespace services {

class OrvexAnalyticsManager : public Component {
public:
    static inline Ref<OrvexAnalyticsManager> _instance;

    void TrackAnEvent(const std::string& title, const std::string& subTitle) {
        Analytics::CustomEvent(title, {{"Desc : ", subTitle}});
    }

private:
    void OnCreate() override { _instance = this; }
};

}  // namespace services
