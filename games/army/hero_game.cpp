/*
 * Starts and ends battles, advances them frame by frame and sets the game's speed. InitGame resets
 * what belongs to one level, UpdateGame then drives the waves, and SetWinLose hands over to the
 * result screen. The chosen speed lives in RunState, apart from the time scale in force, so a
 * panel can bring time back to 1 and SetCurrentSpeedGame can later restore the choice.
 */
#include "games/army/hero_game.h"

#include <fmt/core.h>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/platform/analytics.h"
#include "games/army/battle/hero_cam.h"
#include "games/army/battle/player_temp.h"
#include "games/army/battle/waves.h"
#include "games/army/hero_sound.h"
#include "games/army/hud/tutorial.h"
#include "games/army/hud/videos.h"
#include "games/army/screens/state_win_lose.h"
#include "services/promo/my_ads.h"

namespace army {

using engine::Analytics;
using engine::Object;
using engine::Ref;
using engine::RunState;
using engine::Time;
using services::MyAds;

namespace {

constexpr int levelsPerMap = 5;
/// The time scale of each speed setting, from 1. The toggle never goes as far as the last.
constexpr std::array timeScales{1.0f, 1.5f, 2.0f};
constexpr int normalSpeed = 1;
constexpr int fastSpeed = 2;

/// The setting outlasts a visit.
struct GameSpeed {
    int SpeedGame = normalSpeed;

    std::string label() const { return fmt::format("X{}", SpeedGame); }
    // Setting 1 gives 1.0 and setting 2 gives 1.5, while the label shows the setting and not the
    // scale. A setting outside 1 to 3 makes at() throw.
    float timeScale() const { return timeScales.at(SpeedGame - 1); }
};

}  // namespace

void HeroGame::OnCreate() {
    instance = this;
    _textMeshSpeedGame->text = RunState<GameSpeed>().label();
    MyEvent::instance->ChangeState.Add(*this, [this](GameState state) {
        for (const Ref<Object>& controls : hud) controls->SetActive(state == STATE_GAMEPLAY);
    });
}

void HeroGame::OnStart() {
    for (const Ref<Object>& controls : hud) controls->SetActive(false);
}

void HeroGame::InitGame(int level) {
    VideoGold::instace->Hide();
    Analytics::LogEvent("Session", "session", ++session);
    HeroCam::instance->PanTo(-HeroCam::reach);
    PlayerTemp::instance->Reset();
    _currentLevel = level;
    waves->Restart();
    // Coins do not carry over: level 7 starts with 1570, whatever was left before.
    Coin.Set(Define::CointStartLevel + Define::coinsPerLevel * level);
    // Integer division changes the map every five levels: 0 to 4 show Map2, 5 to 9 Map3, and 10 to
    // 14 Map2 again.
    background->image = level / levelsPerMap % 2 == 1 ? "Sprite/Map/Map3" : "Sprite/Map/Map2";
    HeroSound::Instance->PlaySoundBG(HeroSound::battleTrack);
    Tutorial::instance->Pass(Tutorial::startLevel);
}

void HeroGame::UpdateGame() {
    // A scene load, the promotion sheet and a skipped video all leave the time at its normal pace.
    if (!MyAds::GetInstance()->sheet->activeSelf()) SetCurrentSpeedGame();
    _framecount = (_framecount + 1) % searchPeriod;
    // The wave timer does not run during the tutorial, so the first countdown still has its full
    // length when that ends.
    if (Tutorial::instance->IsOver()) waves->Advance();
}

void HeroGame::SetWinLose(bool isWin) {
    PlayerTemp::instance->HideTempPlayer();
    StateWinLose::instance->InitState(isWin);
}

void HeroGame::OpenPanel(Object& panel, GameState state) {
    MainGame::instance->_state = state;
    panel.SetActive(true);
    // Leaves the setting alone, for ChangeStateToGamePlayFromSubState to apply again. The scale is
    // 1 and not 0, so it is not the clock that holds the battle still.
    SetTemplateNormalSpeedGame();
}

void HeroGame::ChangeStateToGamePlayFromSubState() {
    MainGame::instance->_state = STATE_GAMEPLAY;
    SetCurrentSpeedGame();
}

void HeroGame::UpdateSpeedGame() {
    int& setting = RunState<GameSpeed>().SpeedGame;
    setting = setting == normalSpeed ? fastSpeed : normalSpeed;
    SetCurrentSpeedGame();
}

void HeroGame::SetCurrentSpeedGame() {
    const GameSpeed speed = RunState<GameSpeed>();
    Time::SetScale(speed.timeScale());
    _textMeshSpeedGame->text = speed.label();
}

void HeroGame::SetNormalSpeedGame() {
    // Overwrites the player's choice, unlike SetTemplateNormalSpeedGame, which changes only the
    // scale.
    RunState<GameSpeed>().SpeedGame = normalSpeed;
    SetCurrentSpeedGame();
}

void HeroGame::RestoreSpeed() {
    if (instance) instance->SetCurrentSpeedGame();
}

}  // namespace army
