/*
 * Holds the small props of the levels: buttons, water pipes and the forwarding methods that pass
 * an event on. FloorButton turns raw contacts into one press and one release, and its subclasses
 * decide what these mean. Most effects go through the AnimationTriggerManager singleton, which
 * must exist before a prop fires. Pipe zones only set flags there, and TestPipeWater reads them
 * each frame.
 */
#include "games/trap/levels/props.h"

#include "engine/animation/clip_player.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/physics/collider.h"
#include "engine/render/visual.h"
#include "games/trap/camera_shake.h"
#include "games/trap/helpers.h"
#include "games/trap/levels/animation_trigger_manager.h"
#include "games/trap/screens/ui_manager.h"
#include "games/trap/sound_manager.h"
#include "games/trap/trap_game_manager.h"
#include "services/social/store.h"

namespace trap {

using engine::ClipPlayer;
using engine::Collider;
using engine::Collision;
using engine::Graphic;
using engine::Ref;
using engine::Seconds;
using engine::Sequence;
using services::OpenStorePage;

namespace {

AnimationTriggerManager& Events() {
    return *AnimationTriggerManager::instance;
}

}  // namespace

void FloorButton::SetDown(bool down) {
    object().Get<ClipPlayer>()->Play(down ? "buttonDownAnim" : "buttonUpAnim");
    boxCollider2D->SetEnabled(!down);
    if (down) SoundManager::_instance->PlayEffect("trap/press");
}

void FloorButton::OnTriggerEnter(Collider&) {
    // Counts overlapping colliders. With two on the button, the counts 1, 2, 1, 0 give one press
    // at the first and one release at the last.
    if (++contacts_ == 1) OnPressed();
}

void FloorButton::OnTriggerExit(Collider&) {
    if (contacts_ > 0 && --contacts_ == 0) OnReleased();
}

void PressingButtonScript::OnPressed() {
    if (played) return;
    SetDown(true);
    // Only the button named oneShotName latches. It then ignores presses and releases until
    // ResetButton; any other button shows the obstacles while held and hides them on release.
    played = object().name == oneShotName;
    played ? Events().W2L8TimeForWallToFall() : Events().ShowLevel10Obstacles();
}

void PressingButtonScript::OnReleased() {
    if (played) return;
    SetDown(false);
    if (object().name != oneShotName) Events().HideLevel10Obstacles();
}

void PressingButtonScript::ResetButton() {
    played = false;
    Rewind(*object().Get<ClipPlayer>());
    boxCollider2D->SetEnabled(true);
}

void EndButtonsManager::OnPressed() {
    SetDown(true);
    SelfDestruct();
}

void EndButtonsManager::SelfDestruct() {
    TrapGameManager::instance->SelfDestruct();
}

void EndButtonsManager::MainMenu() {
    UIManager::_instance->ReloadGame();
}

void EndButtonsManager::Rate() {
    OpenStorePage();
}

void ShowSpriteOnPlayer::OnCollisionEnter(const Collision& collision) {
    Graphic& look = *object().Get<Graphic>();
    // The Graphic's own enabled state serves as the latch, so the sound plays only on the touch
    // that reveals it.
    if (look.enabled() || !IsCharacter(collision.other.object())) return;
    look.SetEnabled(true);
    SoundManager::_instance->PlayEffect("trap/bounce");
}

void TestPipeWater::OnStart() {
    Start(InstantiatleWaterElement());
    Start(InstantiatleWaterElement2());
    Start(InstantiatleWaterElement3());
}

Sequence TestPipeWater::InstantiatleWaterElement() {
    co_await Seconds(timeTo);
}

void TestPipeWater::OnFrame() {
    for (const Pipe& pipe : pipes) {
        const bool pours = pipe.on && !pipe.broken;
        // Compared before SetActive below, so the gush sounds only on the frame when the water
        // starts, not on each frame that it pours.
        if (pours && !pipe.water->activeSelf()) SoundManager::_instance->PlayEffect("trap/gush");
        pipe.water->SetActive(pours);
    }
}

void TestPipeWater::DestroyAllWater() {
    object().DestroyChildrenNow();
}

void W2L14WaterOnOff::Report(const Collider& other, bool inside) {
    // The lower half alone counts: it is the one collider that crouching does not swap. The water goes on pouring
    // on the dead, so that they see what it was.
    const Ref<PlayerManager> player = other.object().Get<PlayerManager>();
    // Compares addresses, so another collider on the same player is ignored. Once the player is
    // dead, leaving the zone no longer turns the water off.
    if (player && !player->dead && player->boxCollider.get() == &other)
        Events().W2L14WaterPipeSet(object().name, inside);
}

void AnimationEventsHandler::StopFireStickAndBreak() {
    Events().W2L13FireBallStopAndBreak();
}

void FallDone::PlaySpikeLeftToRight() {
    Events().W2L8PlaySpikeLeftToRightAnim();
}

void FallDone::PlayBrickWithButtonFall() {
    Events().W2L8PlayBrickWithButton();
}

void ObstacleObjectTriggersScript::TriggerAnEventWhenBallReachedLeftEnd() {
    Events().TurnOnTriggerWhenBallReachedLeftEnd();
}

void ShakeHandler::CeilingFall() {
    Events().W1L2PlayCeilingFallAnim();
}

void ShakeHandler::Shake(float duration) {
    CameraShake::_instance->Shake(duration, 0.1f);
}

void ShakeHandler::Shake2(float duration) {
    CameraShake::_instance->Shake(duration, 0.05f);
}

void ShakeHandler::ContinuousShake(float amount) {
    // The shake is long, not endless: it passes a fixed duration of 100.
    CameraShake::_instance->Shake(100, amount);
}

}  // namespace trap
