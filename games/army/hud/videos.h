// The two rewarded videos. The ad hub calls BonusVideo, maybe after the game has been left.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace army {

/// The diamond button, which is always on the screen. It is faint while there is no video.
class AdsVideo : public engine::Component {
public:
    static constexpr int diamonds = 2;
    static inline engine::Ref<AdsVideo> instace;

    void ShowVideo();
    static void BonusVideo();
    /// Opens the cross-promotion sheet, whose video then earns diamonds too.
    static void ShowPromo();

private:
    void OnCreate() override { instace = this; }
    void OnStart() override;
    void Refresh();
};

/// The offer of coins that comes twice in a battle.
class VideoGold : public engine::Component {
public:
    static constexpr int coins = 500;
    static inline engine::Ref<VideoGold> instace;

    VideoGold() { instace = this; }

    static void LoadVideoAds();
    void CheckAppear();
    void ShowVideo();
    void Hide() { object().SetActive(false); }
    static void BonusVideo();
};

}  // namespace army
