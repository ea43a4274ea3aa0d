// Custom events for the second analytics service.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/platform/analytics.h"

namespace services {

class OrvexAnalyticsManager : public engine::Component {
public:
    // Set on creation; if a second manager is created, it takes the first one's place here.
    static inline engine::Ref<OrvexAnalyticsManager> _instance;

    // The title becomes the event's name, and the subtitle its single parameter.
    void TrackAnEvent(const std::string& title, const std::string& subTitle) {
        engine::Analytics::CustomEvent(title, {{"Desc : ", subTitle}});
    }

private:
    void OnCreate() override { _instance = this; }
};

}  // namespace services
