/*
 * Shows the result of a battle and decides what follows it. InitState sets the look, logs, saves
 * and starts a delay, after which Invite lets a tap through. Continue posts the score, may open
 * the next level, and goes either to the rating dialog or through an ad to the level select.
 */
#include "games/army/screens/state_win_lose.h"

#include <fmt/core.h>

#include "engine/platform/analytics.h"
#include "engine/platform/device.h"
#include "games/army/battle/hero_cam.h"
#include "games/army/data/hero_save_game.h"
#include "games/army/hero_game.h"
#include "games/army/hero_sound.h"
#include "games/army/hud/texts.h"
#include "games/army/screens/rate2.h"
#include "services/ads/ads_all.h"
#include "services/data_game.h"
#include "services/social/google_play.h"

namespace army {

using engine::Analytics;
using engine::IsOnline;
using services::AdsAll;
using services::DataGame;
using services::GooglePlay;

namespace {

// Taps before this time do nothing, so one left over from the battle cannot skip the result.
constexpr float secondsBeforeTouch = 4;
constexpr float untilHidden = -1;  // the call to go on stays while the screen waits for its tap

void LogPlay(const char* what, int level) {
    Analytics::LogEvent("Game", "PlayHero", fmt::format("{}:{}", what, level));
}

}  // namespace

void StateWinLose::InitState(bool isWin) {
    _isWin = isWin;
    // Cleared at each opening, since the object is used again for every battle.
    _isOk = false;
    winLook->SetActive(isWin);
    loseLook->SetActive(!isWin);
    HeroGame& game = *HeroGame::instance;
    game.OpenPanel(object(), STATE_WIN_LOSE);
    game.SetNormalSpeedGame();
    HeroCam::instance->PanTo(0);

    LogPlay(isWin ? "win" : "lose", game._currentLevel);
    HeroSound::Play(isWin ? Fx::won : Fx::lost);
    // An ad is requested only when no rating is due, because Continue shows one or the other.
    if (!IsRatingDue()) AdsAll::Instance->RequestInterstitial();
    HeroSaveGame::current->SaveAll();
    Delay("Invite", secondsBeforeTouch, &StateWinLose::Invite);
}

void StateWinLose::Invite() {
    _isOk = true;
    TextDialog::instance->Blink("Tap screen to Continue!", untilHidden);
}

void StateWinLose::Continue() {
    // Reads and clears the flag in one step, so a second tap cannot post the score or open a level
    // again.
    if (!std::exchange(_isOk, false)) return;
    const HeroGame& game = *HeroGame::instance;
    GooglePlay::PostScoreID(DataGame::LeaderboardIDHero, game.MaxLevel + 1);
    // Only a win at the highest open level opens another: with MaxLevel 4, winning level 4 makes
    // it 5, while winning level 2 again changes nothing.
    if (_isWin && game._currentLevel == game.MaxLevel) OpenNextLevel();

    if (IsRatingDue()) {
        LogPlay("showRating", game._currentLevel);
        rate2::_current->ShowInGame();
        // Set after IsRatingDue has been asked, and it keeps the dialog from appearing again.
        _isRateOnceStartGame = true;
    } else {
        AdsAll::Instance->ShowInterstitial();
        MyEvent::OnChangeState(STATE_SELECTLEVEL);
    }
    // Both branches end here. After a rating, the dialog itself moves on to the level select.
    object().SetActive(false);
    TextDialog::instance->Hide();
}

void StateWinLose::OpenNextLevel() {
    const int opened = ++HeroGame::instance->MaxLevel;
    HeroSaveGame::current->SaveMaxLevel();
    LogPlay("max", opened);
}

// Asked at opening and again at the tap, so the answer can change if the connection does.
bool StateWinLose::IsRatingDue() const {
    return _isWin && !_isRateOnceStartGame && IsOnline() && rate2::MayAsk();
}

}  // namespace army
