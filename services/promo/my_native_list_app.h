// A small copy of the cross-promotion panel's icon, for a scene to carry itself.
#pragma once

#include "engine/platform/links.h"
#include "services/messages/my_tip_view.h"
#include "services/promo/my_ads.h"

namespace services {

class MyNativeListApp : public Component {
public:
    static inline Ref<MyNativeListApp> _current;

    Ref<Sprite> image;
    bool _refreshAds = true;

    void ClickMyads() {
        if (const ClassMyAds* app = MyAds::GetInstance()->OfferedApp()) return OpenLink(app->_link);
        MyTipView::ShowTips("Connect Wifi to Play Game!");
    }

private:
    void OnCreate() override { _current = this; }
    void OnFrame() override {
        if (std::exchange(_refreshAds, false)) image->image = MyAds::GetInstance()->_imageIconGame->image;
    }
};

}  // namespace services
