/*
 * Runs the game as a state machine: _stateGamePlay decides what each frame does and which touches
 * count. The menu leads to play, through the tutorial on a first run. A finished level goes
 * through Tally and FinishLevel, which lead to the next level, the rating or the end message, and
 * the end message leads back to the menu. All of them work on the one progress_, so its level must
 * be set before the pictures are chosen and the board is dealt.
 */
#include "games/tiles/play_game.h"

#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/sequence.h"
#include "engine/platform/analytics.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "games/tiles/rate.h"
#include "games/tiles/sound_kimbaro.h"
#include "services/ads/ads_admob.h"
#include "services/ads/ads_all.h"
#include "services/data_game.h"
#include "services/messages/my_tip_view.h"
#include "services/shared/back_to_hub.h"
#include "services/social/google_play.h"

namespace tiles {

using engine::Analytics;
using engine::Input;
using engine::KeepScreenAwake;
using engine::PlaySound;
using engine::Random;
using engine::Seconds;
using engine::Sequence;
using services::AdsAdmob;
using services::AdsAll;
using services::BackToHub;
using services::DataGame;
using services::GooglePlay;
using services::MyTipView;

namespace {

// In seconds.
constexpr float ruleShownFor = 5.5f;
// The second message follows one second after the rule's 5.5 seconds are over, and only then can a
// touch end the tutorial.
constexpr float tutorialLength = 6.5f;
constexpr float tallyPause = 0.01f;

constexpr int tallyStep = 3;  // seconds, and as many points
constexpr int ratingLevel = 2;

void PostScore(int score) {
    GooglePlay::PostScoreID(DataGame::LeaderboardIDKimbaro, score);
}

}  // namespace

void PlayGame::OnCreate() {
    // IconTouch reaches the game through this pointer in its own frames.
    current = this;
    KeepScreenAwake();
}

void PlayGame::OnStart() {
    view->InitMap();
    ShowMainMenu();
}

void PlayGame::OnFrame() {
    switch (_stateGamePlay) {
        case State::tutorial:
            // Touches made while the rule is still being read are ignored.
            if (_isFinishtuto && Input::Released()) EndTutorial();
            break;
        case State::playing: Play(); break;
        case State::endMessage:
            if (Input::Pressed()) LeaveEndMessage();
            break;
        default: break;
    }
}

// The menu and the tutorial.

void PlayGame::ShowMainMenu() {
    _stateGamePlay = State::menu;
    // Nothing of the last game may stay on the board if LoadAll does not fill it.
    progress_.board = {};
    if (save_.LoadAll(progress_) == SaveGame::Found::damagedGame) MyTipView::ShowTips("The saved game is damaged.");
    BGPause->CoverBoard();
    menu->Show(save_.HasGame() ? "Continue" : "New Game", fmt::format("High Score : {}", progress_.HighScore),
               !SaveGame::IsFirstRun());
    // Has to follow LoadAll, since the level picks the pictures.
    ChangeStyle();
    TakeUpBoard();
}

void PlayGame::ButtonPlay() {
    if (SaveGame::IsFirstRun()) {
        RunTutorial();
        return;
    }
    // Coming from a pause, or with a saved game that the menu has already loaded, the present
    // board is kept and no new one is dealt.
    if (_stateGamePlay == State::menu && !save_.HasGame()) StartNewLevel();
    AdsAll::Instance->ShowInterstitialNoDelay();
    SoundKimbaro::Play(Effect::play);
    ShowBoard();
}

void PlayGame::BackMMAllGame() {
    if (SoundKimbaro::Instance->SoundSfx) PlaySound("tiles/tick");  // the bank goes with the scene
    BackToHub();
}

void PlayGame::RunTutorial() {
    AdsAdmob::Instance->HideBaner();
    SoundKimbaro::Play(Effect::tick);
    _stateGamePlay = State::tutorial;
    menu->Hide();
    BGPopUpTuto->SetActive(true);
    Messerger->ShowMessenger("Find two icon same tiles and connect with up to 3 straight lines.", ruleShownFor);
    Start(ShowMessengerDelay("Touch screen to Play Game", tutorialLength));
}

// The text is taken by value because the coroutine outlives the call, and a reference to the
// caller's temporary would dangle across the wait.
Sequence PlayGame::ShowMessengerDelay(std::string text, float seconds) {
    co_await Seconds(seconds);
    Messerger->ShowMessenger(std::move(text), std::nullopt);
    if (_stateGamePlay == State::tutorial) _isFinishtuto = true;
}

void PlayGame::EndTutorial() {
    save_.SaveCount();
    BGPopUpTuto->SetActive(false);
    StartNewLevel();
    ShowBoard();
}

void PlayGame::ShowBoard() {
    _stateGamePlay = State::playing;
    menu->Hide();
    BGPause->GoBehindBoard();
    Messerger->ShowMessenger(LevelLabel(progress_.Level));
}

// What the icons do.

void PlayGame::ShowPauseGame() {
    // Requested ahead, so that it can be ready when ButtonPlay shows it.
    AdsAll::Instance->RequestInterstitial();
    // In this state OnFrame no longer calls Play, so the level stands still.
    _stateGamePlay = State::paused;
    Messerger->Hide();
    BGPause->CoverBoard();
    menu->Show("Continue", "Paused", true);
}

void PlayGame::ShowPopUpNewGame() {
    _stateGamePlay = State::newGameQuestion;
    Messerger->Hide();
    BGPopUpNewGame->SetActive(true);
}

void PlayGame::AnswerNewGame(bool yes) {
    if (yes) {
        // Everything but the high score returns to its default, hearts and level included, so
        // ChangeStyle has to come after it.
        progress_ = {.HighScore = progress_.HighScore};
        ChangeStyle();
        StartNewLevel();
        save_.SaveMap(progress_);
        save_.Forget();
    }
    // Either answer resumes play; after a No the board is as it was.
    _stateGamePlay = State::playing;
    BGPopUpNewGame->SetActive(false);
    AdsAll::Instance->ShowInterstitialNoDelay();
}

void PlayGame::SaveAndSaySo() {
    save_.SaveMap(progress_);
    Messerger->ShowMessenger("Saved game");
}

void PlayGame::AddHearts(int count) {
    // The count is not clamped at zero, so whoever takes a heart must check that there is one, as
    // IconTouch does.
    progress_._currentHeart += count;
    SaveGame::SaveHeart(progress_);
    hud->ShowHearts(progress_._currentHeart);
}

// From level to level.

void PlayGame::StartNewLevel() {
    _stateGamePlay = State::playing;
    progress_._currentTime = 0;
    progress_.board.SetupFirstLevel();
    // The shuffle only moves tiles between occupied cells, so the board must be filled first.
    progress_.board.ChangeRandomMap(Random());
    TakeUpBoard();
    hud->ShowNewLevel();
    Messerger->ShowMessenger(LevelLabel(progress_.Level));
    PostScore(progress_.HighScore);
    SoundKimbaro::Play(Effect::levelStart);
}

Sequence PlayGame::Tally() {
    AdsAll::Instance->RequestInterstitial();
    // Set before the first wait, as frames go on between the steps and must neither play on nor
    // let the icons work.
    _stateGamePlay = State::tally;
    Spawn(confetti);
    // Trades the time left for points, three at a time. With 301 of 420 seconds used, 119 are
    // left: 39 steps earn 117 points, and the last 2 seconds earn nothing.
    while (MaxTime - progress_._currentTime >= tallyStep) {
        co_await Seconds(tallyPause);
        progress_._currentTime += tallyStep;
        progress_._currentScore += tallyStep;
        hud->ShowTally(progress_);
        SoundKimbaro::Play(Effect::tick);
    }
    // FinishLevel may post the high score, so it is raised first.
    RaiseHighScore();
    FinishLevel();
}

void PlayGame::FinishLevel() {
    // The checks below see the new level: finishing level 112, the last of 8 sets with 14 rules
    // each, makes it 113 and wins the game.
    ++progress_.Level;
    ChangeStyle();
    Analytics::LogEvent("Game", "Kimbaro", fmt::format("Level:{}", progress_.Level));
    if (progress_.Level > lastLevel) {
        PostScore(progress_.HighScore);
        EndGame({"faces/party", "You win!", fmt::format("Your score : {}", progress_._currentScore), "",
                 "Touch screen to Menu!"});
    } else if (progress_.Level == ratingLevel) {
        // SetWIN is not called on this path, so the state stays at tally until something else
        // moves the game on.
        rating->Show();
    } else {
        AdsAll::Instance->ShowInterstitialNoDelay();
        SetWIN();
    }
}

void PlayGame::SetWIN() {
    PostScore(progress_.HighScore);
    StartNewLevel();
    AddHearts(1);
    // Saved last, so that the saved game holds the new board and the added heart.
    SaveAndSaySo();
    SoundKimbaro::Play(Effect::choose);
}

void PlayGame::EndGame(const Ending& ending) {
    _stateGamePlay = State::endMessage;
    Messerger->Hide();
    BGBigMesserger->ShowBigMesserger(ending);
}

void PlayGame::LeaveEndMessage() {
    SoundKimbaro::Play(Effect::tick);
    BGBigMesserger->object().SetActive(false);
    // Reset before ShowMainMenu, which runs LoadAll over these values and then picks the pictures
    // by level.
    progress_._currentScore = 0;
    progress_.Level = 1;
    ShowMainMenu();
}

void PlayGame::ChangeStyle() {
    // A set lasts 14 levels, so the one with the sea menu, the fifth, covers levels 57 to 70.
    const PictureSet& set = PictureSetOf(progress_.Level);
    view->ChangeStyle(set);
    if (set.seaMenu) BGPause->ShowSea(true);
}

}  // namespace tiles
