// What the zones of the new world set off, and how each level is put back.
#include <fmt/core.h>

#include "engine/animation/clip_player.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"
#include "games/trap/helpers.h"
#include "games/trap/levels/animation_trigger_manager.h"
#include "games/trap/sound_manager.h"

namespace trap {

using engine::ClipPlayer;
using engine::Graphic;
using engine::Object;
using engine::Ref;
using engine::Seconds;
using engine::Sequence;
using engine::SequenceId;
using engine::Spawn;
using engine::Sprite;
using engine::Vec2;

namespace {

/// The name with a number in it, which counts from 1.
std::string Numbered(fmt::format_string<std::size_t> pattern, std::size_t index) {
    // The loops below pass their zero-based index, so "Spike{}" with 0 gives "Spike1".
    return fmt::format(pattern, index + 1);
}

}  // namespace

// Level 1: eleven spikes.

void AnimationTriggerManager::HandleLevel6Animations(Name type) {
    // Entry i of spikeKeywords must belong to entry i of spikes. There is no break, so a name that
    // holds several keywords springs each of their spikes.
    for (std::size_t i = 0; i < level6Objects.spikes.size(); ++i) {
        if (Contains(type, level6Objects.spikeKeywords[i])) level6Objects.spikes[i].Spring();
    }
}

void AnimationTriggerManager::ResetLevel6() {
    for (const Surprise& spike : level6Objects.spikes) spike.Reset();
}

// Level 3: the flipping platform.

void AnimationTriggerManager::HandleLevel8Animations(Name type) {
    const Level8Objects& level = level8Objects;
    // Two steps in order: this zone switches on makeSpikeFollowPlayerTrigger, and that trigger's
    // own branch below sets the flag and switches the trigger off again.
    if (Contains(type, "SpikeFromGround")) {
        Spring(level.spikeFromGround, level.spikeFromGroundTrigger);
        level.makeSpikeFollowPlayerTrigger->SetActive(true);
    }
    if (Contains(type, "BrickSpikeFall")) Spring(level.brickSpikeFall, level.brickSpikeFallTrigger);
    if (Contains(type, "MakeSpikeFollowPlayer")) {
        level8MakeSpikeFollowPlayer = true;
        level.makeSpikeFollowPlayerTrigger->SetActive(false);
    }
}

void AnimationTriggerManager::ResetLevel8() {
    const Level8Objects& level = level8Objects;
    level8MakeSpikeFollowPlayer = false;
    Rearm(level.spikeFromGround, level.spikeFromGroundTrigger);
    // Off, unlike the other triggers, because SpikeFromGround has to arm it. Left on, it would let
    // the following start before the ground spike has sprung.
    level.makeSpikeFollowPlayerTrigger->SetActive(false);
    Rearm(level.brickSpikeFall, level.brickSpikeFallTrigger);
    level.spikeThatFollowsPlayer->SetLocalPosition(Vec2{0});
    level.platformThatRotates->ResetRotation();
}

// Level 4: the hidden bricks.

void AnimationTriggerManager::HandleLevel10Animations(Name type) {
    if (Contains(type, "TopSpike")) Spring(level10Objects.topSpike, level10Objects.topSpikeTrigger);
    if (Contains(type, "GroundSpikes")) {
        // One zone sets off the whole row, so the clips play one by one and their shared trigger
        // goes off once.
        for (const Ref<ClipPlayer>& spike : level10Objects.groundSpikes) spike->Play();
        level10Objects.groundSpikesTrigger->SetActive(false);
    }
}

void AnimationTriggerManager::SetLevel10Obstacles(bool shown) {
    // Only the Graphic is switched; both objects stay active. The rotating brick turns at 0.8
    // while hidden and stands still while shown, so the two settings must change together.
    level10Objects.rotatingBrick->object().Get<Graphic>()->SetEnabled(shown);
    level10Objects.stillBrick->Get<Graphic>()->SetEnabled(shown);
    level10Objects.rotatingBrick->RotateSpeed = shown ? 0 : 0.8f;
}

void AnimationTriggerManager::ResetLevel10() {
    Rearm(level10Objects.topSpike, level10Objects.topSpikeTrigger);
    for (const Ref<ClipPlayer>& spike : level10Objects.groundSpikes) Rewind(*spike);
    level10Objects.groundSpikesTrigger->SetActive(true);
    HideLevel10Obstacles();
}

// Level 5: the long spike.

void AnimationTriggerManager::HandleLevel9Animations(Name type) {
    const Level9Objects& level = level9Objects;
    if (Contains(type, "ShowExtraLongSpike")) level.extraLongSpike->Triggered();
    if (Contains(type, "SpikeFromGround")) Spring(level.spikeFromGround, level.spikeFromGroundTrigger);
    if (Contains(type, "SpikeLeftToRight")) {
        // The lambda outlives this call. Capturing level by reference still holds, because level
        // is itself a reference to the member level9Objects, not to a local object. The trigger
        // goes off at once, not after the 1.2 seconds, so the zone can't queue the clip again
        // meanwhile.
        Delay("L9SpikeLeftToRight", 1.2f, [&level] { level.spikeLeftToRight->Play(); });
        level.spikeLeftToRightTrigger->SetActive(false);
    }
}

void AnimationTriggerManager::ResetLevel9() {
    const Level9Objects& level = level9Objects;
    level.extraLongSpike->object().SetPosition(AnimateExtraLongSpike::home);
    level.extraLongSpike->ResetState();
    Rearm(level.spikeFromGround, level.spikeFromGroundTrigger);
    // Drops a start that is still pending. Without it, a reset 0.5 seconds after the zone was
    // touched would be followed 0.7 seconds later by the spike, with nobody near the zone.
    Cancel("L9SpikeLeftToRight");
    Rearm(level.spikeLeftToRight, level.spikeLeftToRightTrigger);
}

// Level 6: the pipe platform.

void AnimationTriggerManager::HandleW2L7Animations(Name type) {
    const W2Level7Objects& level = w2Level7Objects;
    if (Contains(type, "CenterPipePlatformMove")) {
        level.centerPipePlatformLeftAnim->Play();
        level.centerPipePlatformRightAnim->Play();
        level.centerPipePlatformMoveTrigger->SetActive(false);
    }
    if (Contains(type, "SpikeFromLeft")) Spring(level.spikeFromLeft, level.spikeFromLeftTrigger);
    // A chain of three zones: boarding arms the jump check, the jump check arms the ground check,
    // and the ground check springs the spike from below. Each link switches itself off, so the
    // steps can't run out of order or twice.
    if (Contains(type, "OnThePlatform")) {
        level.onThePlatformTrigger->SetActive(false);
        level.checkForJumpTrigger->SetActive(true);
    }
    if (Contains(type, "CheckForJump")) {
        level.checkForJumpTrigger->SetActive(false);
        level.checkForGroundTrigger->SetActive(true);
    }
    if (Contains(type, "CheckForGround")) Spring(level.spikeFromBottom, level.checkForGroundTrigger);
}

void AnimationTriggerManager::ResetW2L7() {
    const W2Level7Objects& level = w2Level7Objects;
    Rewind(*level.centerPipePlatformLeftAnim);
    Rewind(*level.centerPipePlatformRightAnim);
    level.centerPipePlatformMoveTrigger->SetActive(true);
    Rearm(level.spikeFromLeft, level.spikeFromLeftTrigger);
    level.onThePlatformTrigger->SetActive(true);
    // Only the first link of the chain starts live. The later two are armed by the link before
    // them, hence also the false passed for checkForGroundTrigger.
    level.checkForJumpTrigger->SetActive(false);
    Rearm(level.spikeFromBottom, level.checkForGroundTrigger, false);
}

// Level 7: the wall and its button.

void AnimationTriggerManager::HandleW2L8Animations(Name type) {
    if (Contains(type, "SpikeFromRightSide"))
        Spring(w2Level8Objects.spikeFromRightSide, w2Level8Objects.spikeFromRightSideTrigger);
    if (Contains(type, "ShowArrow")) w2Level8Objects.UIArrow->SetActive(true);
    if (Contains(type, "HideArrow")) HideArrow();
}

void AnimationTriggerManager::W2L8PlaySpikeLeftToRightAnim() {
    w2Level8Objects.ballWithSpikeAnim->Play();
    w2Level8Objects.bricksToLeftAnim->Play();
}

void AnimationTriggerManager::W2L8PlayBrickWithButton() {
    w2Level8Objects.brickWithButtonAnim->Play();
    // ResetW2L8 keeps this collider off, so it comes into play only once the brick's clip has been
    // started.
    w2Level8Objects.brickWithButtonTriggerBoxCollider->SetEnabled(true);
}

void AnimationTriggerManager::ResetW2L8() {
    const W2Level8Objects& level = w2Level8Objects;
    for (const auto& anim :
         {level.wallFallAnim, level.ballWithSpikeAnim, level.bricksToLeftAnim, level.brickWithButtonAnim})
        Rewind(*anim);
    // The button has to stay the first child of the brick. ResetButton switches on the button's
    // own boxCollider2D, so the line that disables the trigger collider must follow it: should
    // both refs name one collider, the other order would leave it on.
    level.brickWithButtonAnim->object().Child(0).Get<PressingButtonScript>()->ResetButton();
    level.brickWithButtonTriggerBoxCollider->SetEnabled(false);
    Rearm(level.spikeFromRightSide, level.spikeFromRightSideTrigger);
    HideArrow();
}

// Levels 8 and 9: the pillars, and the bouncing brick.

void AnimationTriggerManager::HandleW2L9Animations(Name type) {
    if (Contains(type, "SpikeLeft")) Spring(w2Level9Objects.spikeLeftAnim, w2Level9Objects.spikeLeftTrigger);
    if (Contains(type, "SpikeTop")) Spring(w2Level9Objects.spikeTopAnim, w2Level9Objects.spikeTopTrigger);
}

void AnimationTriggerManager::ResetW2L9() {
    Rearm(w2Level9Objects.spikeLeftAnim, w2Level9Objects.spikeLeftTrigger);
    Rearm(w2Level9Objects.spikeTopAnim, w2Level9Objects.spikeTopTrigger);
}

void AnimationTriggerManager::HandleW2L10Animations(Name type) {
    if (Contains(type, "BrickBounceStart"))
        Spring(w2Level10Objects.brickBounceAnim, w2Level10Objects.brickBounceTrigger);
}

// Level 11: the cracking bricks.

void AnimationTriggerManager::HandleW2L12Animations(Name type) {
    const W2Level12Objects& level = w2Level12Objects;
    for (std::size_t i = 0; i < level.bricks.size(); ++i) {
        // The brick's image doubles as its state: one that already shows the cracks is skipped, so
        // the sound plays once for each brick until a reset. The word after the number keeps
        // "brick1Crack" from being found in "brick11Crack".
        if (!Contains(type, Numbered("brick{}Crack", i)) || level.bricks[i]->image == level.tileSet15WithCracks)
            continue;
        level.bricks[i]->image = level.tileSet15WithCracks;
        SoundManager::_instance->PlayEffect("trap/crack");
    }
    if (Contains(type, "bricksFall")) Spring(level.bricksFallAnim, level.bricksFallTrigger);
    for (std::size_t i = 0; i < level.spikes.size(); ++i) {
        if (Contains(type, Numbered("Spike{}", i))) level.spikes[i].Spring();
    }
}

void AnimationTriggerManager::ResetW2L12() {
    const W2Level12Objects& level = w2Level12Objects;
    // Restoring the image also lets the brick crack again, since HandleW2L12Animations tests
    // nothing else.
    for (const Ref<Sprite>& brick : level.bricks) brick->image = level.normalTileset15;
    Rearm(level.bricksFallAnim, level.bricksFallTrigger);
    level.bricksFallAnim->object().Get<BricksFallAnimHandler>()->DisableKillCollider();
    for (const Surprise& spike : level.spikes) spike.Reset();
}

// Level 12: the fire stick.

void AnimationTriggerManager::HandleW2L13Animations(Name type) {
    if (Contains(type, "BrickFallToFireBall"))
        Spring(w2Level13Objects.brickFallToFireBallAnim, w2Level13Objects.brickFallOnFireTrigger);
}

void AnimationTriggerManager::ResetW2L13() {
    w2Level13Objects.FireBallAddForceScript->ResetFireStick();
    Rearm(w2Level13Objects.brickFallToFireBallAnim, w2Level13Objects.brickFallOnFireTrigger);
}

// Level 13: the stars and the pipes.

void AnimationTriggerManager::HandleW2L14Animations(Name type) {
    const W2Level14Objects& level = w2Level14Objects;
    if (Contains(type, "InstantiateMovingStar")) {
        // The star is handed testPipeWater's object, the same one whose children DestroyAllWater
        // removes when the level is reset.
        Spawn(level.movingStarPrefab, level.starBirthplace, level.testPipeWater->object());
        SoundManager::_instance->PlayEffect("trap/chime");
        ArmStar(false);
    }
    if (Contains(type, "ActivateMovingStar")) ArmStar(true);
}

void AnimationTriggerManager::ArmStar(bool armed) {
    // The two triggers are opposites, so one is live at a time. A star disarms its own zone, and
    // the player must pass the activating zone before another can come. The level also starts that
    // way, through ArmStar(false) in ResetW2L14.
    w2Level14Objects.instantiateMovingStarTrigger->SetActive(armed);
    w2Level14Objects.activateMovingStarTrigger->SetActive(!armed);
}

void AnimationTriggerManager::W2L14BreakPipe(std::string_view name) {
    const W2Level14Objects& level = w2Level14Objects;
    for (std::size_t i = 0; i < level.pipesNormal.size(); ++i) {
        if (name != Numbered("MovingStarBreakPipe{}", i)) continue;
        // With three pipes, "MovingStarBreakPipe1" gives 3 - 1 - 0 = 2, the last entry. The same
        // index is used for testPipeWater's pipes, so both lists must run in the same order and
        // pipesNormal must not be the longer.
        const std::size_t pipe = level.pipesNormal.size() - 1 - i;  // a star meets them from the right
        level.pipesNormal[pipe]->SetActive(false);
        // A broken pipe stays dry even when its zone sets it on, because TestPipeWater::OnFrame
        // needs both flags to be right.
        level.testPipeWater->pipes[pipe].broken = true;
        SoundManager::_instance->PlayEffect("trap/crack");
    }
}

void AnimationTriggerManager::W2L14WaterPipeSet(std::string_view name, bool on) {
    auto& pipes = w2Level14Objects.testPipeWater->pipes;
    for (std::size_t i = 0; i < pipes.size(); ++i) {
        // Only the wish is noted here. TestPipeWater::OnFrame turns it into water and sound on its
        // next run. A name that matches no pipe changes nothing.
        if (name == Numbered("W2L14WaterFromPipe{}", i)) pipes[i].on = on;
    }
}

void AnimationTriggerManager::ResetW2L14() {
    const W2Level14Objects& level = w2Level14Objects;
    for (const Ref<Object>& pipe : level.pipesNormal) pipe->SetActive(true);
    ArmStar(false);
    level.testPipeWater->DestroyAllWater();
    // Both flags must go: with broken left set, a pipe that looks whole again would never pour.
    for (TestPipeWater::Pipe& pipe : level.testPipeWater->pipes) pipe.on = pipe.broken = false;
}

// Level 14: the first ride.

void AnimationTriggerManager::HandleW2L15Animations(Name type) {
    if (Contains(type, "SpikeFromRight"))
        Spring(w2Level15Objects.spikeFromRightAnim, w2Level15Objects.spikeFromRightTrigger);
}

void AnimationTriggerManager::ResetW2L15() {
    // This empties the platform's route, so it waits at its start until it is boarded again.
    w2Level15Objects.w2L15PlatMoveHandler->ResetPlatform();
    Rearm(w2Level15Objects.spikeFromRightAnim, w2Level15Objects.spikeFromRightTrigger);
}

// Level 16: the falling bridge.

void AnimationTriggerManager::HandleW2L17Animations(Name type) {
    const W2Level17Objects& level = w2Level17Objects;
    if (Contains(type, "BrickFallStart")) {
        level.brickFallStartTrigger->SetActive(false);
        level.brickFallAnims.front()->Play();
        timeToWait = 0.15f;
        w2L17BricksFall = Start(W2L17StartFallingOtherBricks());
        // The spikes above become live only once the bridge has begun to fall. ResetW2L17 passes
        // false to their Reset to match.
        for (const Surprise& spike : level.spikesAbove) spike.trigger->SetActive(true);
    }
    for (std::size_t i = 0; i < level.spikesAbove.size(); ++i) {
        if (Contains(type, Numbered("SpikeAbove{}", i))) level.spikesAbove[i].Spring();
    }
}

Sequence AnimationTriggerManager::W2L17StartFallingOtherBricks() {
    co_await Seconds(timeToWait);
}

void AnimationTriggerManager::ResetW2L17() {
    const W2Level17Objects& level = w2Level17Objects;
    // The field is set to none as the old id is taken, so a second reset doesn't try to stop the
    // same sequence again.
    Stop(std::exchange(w2L17BricksFall, SequenceId::none));
    for (const Ref<ClipPlayer>& brick : level.brickFallAnims) Rewind(*brick);
    level.brickFallStartTrigger->SetActive(true);
    for (const Surprise& spike : level.spikesAbove) spike.Reset(false);
}

// Level 17: the fake buttons.

void AnimationTriggerManager::HandleLevel5Animations(Name type) {
    for (const Level5Objects::FakeButton& button : level5Objects.buttons) {
        if (!Contains(type, button.keyword)) continue;
        // Each button names its own pressed state. With its trigger off, it isn't pressed again
        // until ResetLevel5 plays "Default" and switches the trigger back on.
        button.anim->PlayState(button.pressedState);
        button.trigger->SetActive(false);
    }
}

void AnimationTriggerManager::ResetLevel5() {
    for (const Level5Objects::FakeButton& button : level5Objects.buttons) {
        button.anim->PlayState("Default");
        button.trigger->SetActive(true);
    }
}

}  // namespace trap
