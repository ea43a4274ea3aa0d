// A small copy of the cross-promotion panel's icon, for a scene to carry itself.
#pragma once

#include <utility>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/platform/links.h"
#include "engine/render/sprite.h"
#include "services/messages/my_tip_view.h"
#include "services/promo/my_ads.h"

namespace services {

// Takes its picture and its link from MyAds, and keeps no list of its own.
class MyNativeListApp : public engine::Component {
public:
    static inline engine::Ref<MyNativeListApp> _current;

    engine::Ref<engine::Sprite> image;
    // Starts true, so that the first frame copies an icon that was chosen before this object
    // existed.
    bool _refreshAds = true;

    void ClickMyads() {
        // Null when offline or without a list; the tip is shown instead.
        if (const ClassMyAds* app = MyAds::GetInstance()->OfferedApp()) return engine::OpenLink(app->_link);
        MyTipView::ShowTips("Connect Wifi to Play Game!");
    }

private:
    void OnCreate() override { _current = this; }
    void OnFrame() override {
        // Clears the flag as it reads it, so the image is copied once per change.
        if (std::exchange(_refreshAds, false)) image->image = MyAds::GetInstance()->_imageIconGame->image;
    }
};

}  // namespace services
