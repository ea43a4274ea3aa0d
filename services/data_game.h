// The app's static configuration. Every id and address is a setting of the same name.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/run_state.h"
#include "engine/platform/settings.h"

namespace services {

/// Reads as the text of a setting.
struct Configured {
    const char* key;

    operator std::string() const { return engine::Setting(key); }
};

class DataGame : public engine::Component {
public:
    static constexpr const char* MyVersion = "60";

    // The first ad network's app and units.
    static constexpr Configured IDApp{"IDApp"};
    static constexpr Configured AdmobBannerAndorid{"AdmobBannerAndorid"};
    static constexpr Configured AdmobBannerIOS{"AdmobBannerIOS"};
    static constexpr Configured AdmobInerstitialAndorid{"AdmobInerstitialAndorid"};
    static constexpr Configured AdmobInerstitialIOS{"AdmobInerstitialIOS"};
    static constexpr Configured AdmobReWardD{"AdmobReWardD"};  // the rewarded video
    static constexpr Configured AdmobReWardG{"AdmobReWardG"};

    // Networks that the app does not use.
    static constexpr Configured FacebookInterAndorid{"FacebookInterAndorid"};
    static constexpr Configured FacebookInterIOS{"FacebookInterIOS"};
    static constexpr Configured AppID{"AppID"};
    static constexpr Configured InterstitialZoneID{"InterstitialZoneID"};
    static constexpr Configured CurrencyZoneID{"CurrencyZoneID"};

    static constexpr Configured LeaderboardIDHero{"LeaderboardIDHero"};        // the army game
    static constexpr Configured LeaderboardIDKimbaro{"LeaderboardIDKimbaro"};  // the tile game
    static constexpr Configured LeaderboardIDSnake{"LeaderboardIDSnake"};
    static constexpr Configured LeaderboardIDMoveUp{"LeaderboardIDMoveUp"};
    static constexpr Configured LeaderboardIDShottingBall{"LeaderboardIDShottingBall"};
    static constexpr Configured LeaderboardIDShotting{"LeaderboardIDShotting"};
    static constexpr Configured LeaderboardIDMoveBlock{"LeaderboardIDMoveBlock"};

    static constexpr Configured FBInviteLink{"FBInviteLink"};
    static constexpr Configured FBShareLink{"FBShareLink"};
    static constexpr Configured FBShareImage{"FBShareImage"};
    static constexpr Configured FBShareTitle{"FBShareTitle"};
    static constexpr Configured FBShareLetPlay{"FBShareLetPlay"};
    static constexpr Configured FBShareCaption{"FBShareCaption"};

    // The army game's.
    static constexpr int FBBonusShare = 20;            // diamonds for liking the page, once
    static constexpr Configured linkGame{"linkGame"};  // the store page of another of the maker's apps
    /// The exchange's rows: diamonds paid, and the amount received. Two of coins, then two of energy.
    static constexpr int IAP_PACK_COIN1[4][2] = {{10, 1000}, {50, 5000}, {10, 1000}, {100, 10000}};
    static constexpr const char* IAP_NAME_ITEM_COIN1 = "Coin";
    static constexpr const char* IAP_NAME_ITEM_COIN2 = "E";
    static constexpr int MAXLEVEL = 55;
    /// The highest level reached.
    static int& LevelMaxCurrent() { return engine::RunState<Progress>().levelMaxCurrent; }

private:
    struct Progress {
        int levelMaxCurrent = 0;
    };

    void OnStart() override { LevelMaxCurrent() = 0; }
};

}  // namespace services
