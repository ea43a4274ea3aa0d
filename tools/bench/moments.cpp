#include "tools/bench/moments.h"

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/look.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/kit.h"
#include "games/army/battle/all_game.h"
#include "games/fruit/effects/frenzy_effect.h"
#include "games/trap/level_sets.h"
#include "games/trap/trap_game_manager.h"

namespace bench {

using engine::AddSprite;
using engine::Camera;
using engine::Component;
using engine::FindNamed;
using engine::Input;
using engine::KeyDown;
using engine::Look;
using engine::Object;
using engine::Perpendicular;
using engine::Prefs;
using engine::Random;
using engine::Ref;
using engine::Screen;
using engine::Sprite;
using engine::Template;
using engine::Time;
using engine::TouchDown;
using engine::TouchMove;
using engine::TouchUp;
using engine::UnitVector;
using engine::Vec2;
using harness::Harness;

namespace {

/// Circles round the middle of the screen.
class Drifter : public Component {
    void OnFrame() override { object().Translate(Perpendicular(object().position()) * 0.3f * Time::Delta()); }
};

/// Every stage draws the whole field sheet; this one has every kind of ground, 131 pieces of it, and all four kinds of
/// enemy, four of them out while the player is firing.
void ReachTankBattle(Harness& player) {
    Prefs::SetInt("max_level", 26);
    player.Tap("PlayTank");
    player.Wait(0.6f);
    for (const char* button : {"OnClickPlayer1", "clickRight", "startGame:7"}) player.Tap(button);
    player.Wait(10);
    Input::Feed(KeyDown{"Space"});
}

/// A full board holds the most pieces, with a hint and its search every second.
void ReachTiles(Harness& player) {
    Prefs::SetInt("cc1", 0);  // the tutorial has been seen
    player.Tap("PlayKimbaro");
    player.Tap("ButtonPlay");
}

void AskForHints(int frame) {
    if (frame % 70 != 0) return;
    Input::Feed(TouchDown{0, harness::TouchPoint(*FindNamed("Help"))});
    Input::Feed(TouchUp{0});
}

/// Whether an enemy in that look is on the screen.
bool ShowsEnemy(Look look) {
    return std::ranges::any_of(army::AllGame::current->_listEnemy, [look](const Ref<army::cActor>& enemy) {
        const Sprite& body = *enemy->figure->puppet.body;
        return body.look == look && Screen::Bounds().Contains(harness::TouchPoint(body.object()));
    });
}

/// Forty units of the highest level against level 30, at the fast speed, until a frozen enemy and one turned to stone
/// are in sight at once: each look draws from pages of its own. Its large creatures outlast a hit, where those of the
/// levels before fall to it before they show a look.
void ReachArmyBattle(Harness& player) {
    for (const char* key : {"cc14", "K0", "K1", "K2", "K3"}) Prefs::SetInt(key, 19);
    Prefs::SetInt("M1", 29);
    Prefs::SetInt("D1", 1000);
    player.Tap("PlayHero");
    player.Wait(10);
    for (const char* button : {"R", "14", "COIN", "IAP_COIN1", "IAP_COIN1", "IAP_COIN1", "IconCloseIAP", "X"}) {
        player.Tap(button);
        player.Wait(0.3f);
    }
    for (int unit = 0; unit < 40; ++unit) {
        player.Tap(std::to_string(unit % 4));
        player.TapAt(Camera::WorldToScreen(Vec2{unit / 5, unit % 5} * Vec2{0.6f, 0.8f} - 2.0f));
    }
    if (!player.WaitUntil([] { return ShowsEnemy(Look::frozen) && ShowsEnemy(Look::stone); }, 120))
        throw std::runtime_error("no frozen enemy and stone one were on the screen at once");
}

/// Every level draws one sky and one skyline page of the same size; the submarine's descent has the most besides: its
/// bombs, falling spikes and scrolling.
void ReachDescent(Harness& player) {
    Prefs::SetInt("savelevel1", trap::levels::descent);
    for (const char* button : {"PlayTrap", "OnClick1LifeMode", "SetupGame:classic"}) {
        player.Tap(button);
        player.Wait(0.4f);
    }
    trap::TrapGameManager::instance->LoadNextLevel();
    Input::Feed(KeyDown{"Down"});
}

/// Frenzy throws the most fruit at once, each to be cut in halves with a splash.
void ReachFrenzy(Harness& player) {
    player.Tap("PlayFruit");
    player.Load("Scene_3_Arcade");
    player.Wait(5);
    fruit::FrenzyEffect::instance->StartEffect();
    player.Wait(2);
    Input::Feed(TouchDown{0, {}});
}

void SwipeInCircles(int frame) {
    if (!fruit::FrenzyEffect::instance->frenzyEffectIsOn) fruit::FrenzyEffect::instance->StartEffect();
    Input::Feed(TouchMove{0, UnitVector(static_cast<float>(frame) * 12) * Vec2{520, 220}});
}

// The hub and the quiz each have one screen, whose art is all in view.
constexpr Moment moments[] = {
    {"hub", [](Harness&) {}},
    {"quiz", [](Harness& player) { player.Tap("OnPlayButtonClick"); }},
    {"tiles", ReachTiles, AskForHints},
    {"tank", ReachTankBattle},
    {"trap", ReachDescent},
    {"army", ReachArmyBattle},
    {"fruit", ReachFrenzy, SwipeInCircles},
};

}  // namespace

std::span<const Moment> Moments() {
    return moments;
}

Template Swarm(int moving, int inactive) {
    return [=](Object& scene) {
        for (int i = 0; i < moving + inactive; ++i) {
            Object& drifter =
                AddSprite(scene, "Drifter", "ui/spark", {Random().Float(-3, 3), Random().Float(-3, 3)}).object();
            drifter.Add<Drifter>();
            drifter.SetActive(i < moving);
        }
    };
}

}  // namespace bench
