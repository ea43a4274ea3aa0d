/*
 * Slides two mirrored panels together or apart, a step a frame, and afterwards passes held input
 * on to the action given to Show. Both directions go through Move, which stops a move that is
 * still running, so the interrupted one does not get to call its finish action. OnFrame waits for
 * finished_, which MovePanels sets at its end.
 */
#include "games/tank/gui/load_level_scene_controller.h"

#include <fmt/core.h>

#include "engine/animation/motions.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/sequence.h"
#include "engine/platform/input.h"

namespace tank {

using engine::Action;
using engine::Input;
using engine::Lerp;
using engine::NextFrame;
using engine::PopIn;
using engine::Sequence;
using engine::Vec2;

namespace {

constexpr float timeDelta = 0.02f;  // of the curtain's clock, in a frame

}  // namespace

void LoadLevelSceneController::OnCreate() {
    Instance = this;
    object().SetActive(false);
}

void LoadLevelSceneController::Show(int numberLevel, Action finish, Action pressAnyKey) {
    pressAnyKey_ = std::move(pressAnyKey);
    LevelNumber->text = fmt::format("{} {}", NameLevel, numberLevel);
    Move(true, std::move(finish));
}

void LoadLevelSceneController::Hide(Action finish) {
    pressAnyKey_ = {};
    Move(false, std::move(finish));
}

void LoadLevelSceneController::Move(bool closing, Action finish) {
    // Activating a hidden curtain runs OnEnable, which refills the delay before a key counts.
    object().SetActive(true);
    caption->SetActive(false);
    finished_ = false;
    StopSequences();
    Start(MovePanels(closing, std::move(finish)));
}

Sequence LoadLevelSceneController::MovePanels(bool closing, Action finish) {
    // At speed 1 this is 1 / 0.02 = 50; the loop includes both ends, so the last share is exactly
    // 1.
    const int frames = static_cast<int>(std::lround(1 / (timeDelta * SpeedMovePanels)));
    for (int frame = 0; frame <= frames; ++frame) {
        const float share = static_cast<float>(frame) / static_cast<float>(frames);
        const Vec2 top = Lerp(HidePosition, ShowPosition, closing ? share : 1 - share);
        TopPanel->SetLocalPosition(top);
        BottomPanel->SetLocalPosition(-top);
        co_await NextFrame();
    }
    if (closing) {
        caption->SetActive(true);
        PopIn(*caption);
    } else {
        object().SetActive(false);
    }
    finish();
    finished_ = true;
}

void LoadLevelSceneController::OnFrame() {
    if (!finished_) return;
    // A delay of 1 lasts about 50 frames, counted only after the move.
    if (delayBeforePressKey_ > 0) {
        delayBeforePressKey_ -= timeDelta;
    } else if (Input::AnyHeld()) {
        pressAnyKey_();
    }
}

}  // namespace tank
