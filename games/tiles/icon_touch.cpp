/*
 * Turns touches and the back key into calls on the current PlayGame, whose state decides what may
 * be touched: the icons during play, Yes and No during the question. A touch acts on release, and
 * only if the state is the one it was pressed in. Help and Save each cost a heart and then lock
 * themselves for a second.
 */
#include "games/tiles/icon_touch.h"

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/platform/input.h"
#include "engine/ui/picking.h"
#include "games/tiles/sound_kimbaro.h"
#include "services/data_game.h"
#include "services/social/google_play.h"
#include "services/social/store.h"

namespace tiles {

using engine::Input;
using engine::Object;
using engine::ObjectAt;
using engine::Ref;
using services::DataGame;
using services::GooglePlay;
using services::OpenStorePage;

namespace {

constexpr float lockSeconds = 1;

/// Without one, the icon shakes its head.
bool HasHeartFor(Object& icon) {
    if (PlayGame::current->hearts() > 0) return true;
    Wobble(icon, 12);
    return false;
}

}  // namespace

void IconTouch::OnFrame() {
    // Read once for the whole frame. If it were read again below, the touch that opens the
    // question could also be taken as an answer to it.
    const PlayGame::State state = PlayGame::current->state();
    // The phone's back key does as the pause icon in a level, and as No to the new-game question.
    if (Input::BackPressed() && state == PlayGame::State::playing) return Pause();
    if (Input::BackPressed() && state == PlayGame::State::newGameQuestion) return TouchAnswer("No");
    if (Input::Pressed()) stateAtPress_ = state;
    // The exchange clears the press on every release, so none is left over for a later one. A
    // release without a press compares nullopt with the state and is dropped.
    if (!Input::Released() || std::exchange(stateAtPress_, std::nullopt) != state) return;

    const Ref<Object> touched = ObjectAt(Input::Pointer());
    if (!touched) return;
    if (state == PlayGame::State::playing) TouchIcon(*touched);
    if (state == PlayGame::State::newGameQuestion) TouchAnswer(touched->name);
}

void IconTouch::TouchIcon(Object& icon) {
    if (icon.name == "Help") return Help(icon);
    if (icon.name == "Load") return Save(icon);
    if (icon.name == "Pause") return Pause();

    if (icon.name == "IconNew") {
        PlayGame::current->ShowPopUpNewGame();
    } else if (icon.name == "Leaderboard") {
        GooglePlay::ShowLeaderboarID(DataGame::LeaderboardIDKimbaro);
    } else if (icon.name == "IconSound") {
        SoundKimbaro::Instance->ToggleSfx();
        ShowSoundSwitch();
    } else if (icon.name == "Rating") {
        OpenStorePage();
    } else {
        // Other objects, the tiles among them, make no tick here.
        return;
    }
    SoundKimbaro::Play(Effect::tick);
}

void IconTouch::Pause() {
    PlayGame::current->ShowPauseGame();
    SoundKimbaro::Play(Effect::tick);
}

void IconTouch::TouchAnswer(const std::string& name) {
    // A touch beside the buttons leaves the question open.
    if (name != "Yes" && name != "No") return;
    SoundKimbaro::Play(Effect::tick);
    PlayGame::current->AnswerNewGame(name == "Yes");
}

void IconTouch::Help(Object& icon) {
    // The lock is tested first, so a locked icon neither wobbles nor takes a heart.
    if (!_isTouchHelp || !HasHeartFor(icon)) return;
    PlayGame::current->CheckSameID();
    PlayGame::current->AddHearts(-1);
    _isTouchHelp = false;
    Delay("SetIsTouchHelp", lockSeconds, [this] { _isTouchHelp = true; });
    SoundKimbaro::Play(Effect::hint);
}

void IconTouch::Save(Object& icon) {
    if (!_isTouchSave || !HasHeartFor(icon)) return;
    PlayGame::current->SaveAndSaySo();
    // Charged after the save, but AddHearts passes the lowered count to SaveHeart itself.
    PlayGame::current->AddHearts(-1);
    _isTouchSave = false;
    Delay("SetIsTouchSave", lockSeconds, [this] { _isTouchSave = true; });
    SoundKimbaro::Play(Effect::tick);
}

void IconTouch::ShowSoundSwitch() {
    IconSound->image = SpriteSound[SoundKimbaro::Instance->SoundSfx ? 0 : 1];
}

}  // namespace tiles
