// What the zones of the new world set off, and how each level is put back.
#include "games/trap/levels/animation_trigger_manager.h"
#include "games/trap/sound_manager.h"

namespace trap {
namespace {

/// The name with a number in it, which counts from 1.
std::string Numbered(fmt::format_string<std::size_t> pattern, std::size_t index) {
    return fmt::format(pattern, index + 1);
}

}  // namespace

// Level 1: eleven spikes.

void AnimationTriggerManager::HandleLevel6Animations(Name type) {
    for (std::size_t i = 0; i < level6Objects.spikes.size(); ++i) {
        if (Contains(type, level6Objects.spikeKeywords[i])) level6Objects.spikes[i].Spring();
    }
}

void AnimationTriggerManager::ResetLevel6() {
    for (const Trap& spike : level6Objects.spikes) spike.Reset();
}

// Level 3: the flipping platform.

void AnimationTriggerManager::HandleLevel8Animations(Name type) {
    const Level8Objects& level = level8Objects;
    if (Contains(type, "SpikeFromGround")) {
        level.spikeFromGround.Spring();
        level.makeSpikeFollowPlayerTrigger->SetActive(true);
    }
    if (Contains(type, "BrickSpikeFall")) level.brickSpikeFall.Spring();
    if (Contains(type, "MakeSpikeFollowPlayer")) {
        level8MakeSpikeFollowPlayer = true;
        level.makeSpikeFollowPlayerTrigger->SetActive(false);
    }
}

void AnimationTriggerManager::ResetLevel8() {
    const Level8Objects& level = level8Objects;
    level8MakeSpikeFollowPlayer = false;
    level.spikeFromGround.Reset();
    level.makeSpikeFollowPlayerTrigger->SetActive(false);
    level.brickSpikeFall.Reset();
    level.spikeThatFollowsPlayer->SetLocalPosition(Vec2{0});
    level.platformThatRotates->ResetRotation();
}

// Level 4: the hidden bricks.

void AnimationTriggerManager::HandleLevel10Animations(Name type) {
    if (Contains(type, "TopSpike")) level10Objects.topSpike.Spring();
    if (Contains(type, "GroundSpikes")) {
        for (const Ref<ClipPlayer>& spike : level10Objects.groundSpikes) spike->Play();
        level10Objects.groundSpikesTrigger->SetActive(false);
    }
}

void AnimationTriggerManager::SetLevel10Obstacles(bool shown) {
    level10Objects.rotatingBrick->object().Get<Graphic>()->SetEnabled(shown);
    level10Objects.stillBrick->Get<Graphic>()->SetEnabled(shown);
    level10Objects.rotatingBrick->RotateSpeed = shown ? 0 : 0.8f;
}

void AnimationTriggerManager::ResetLevel10() {
    level10Objects.topSpike.Reset();
    for (const Ref<ClipPlayer>& spike : level10Objects.groundSpikes) Rewind(*spike);
    level10Objects.groundSpikesTrigger->SetActive(true);
    HideLevel10Obstacles();
}

// Level 5: the long spike.

void AnimationTriggerManager::HandleLevel9Animations(Name type) {
    const Level9Objects& level = level9Objects;
    if (Contains(type, "ShowExtraLongSpike")) level.extraLongSpike->Triggered();
    if (Contains(type, "SpikeFromGround")) level.spikeFromGround.Spring();
    if (Contains(type, "SpikeLeftToRight")) {
        Delay("L9SpikeLeftToRight", 1.2f, [&level] { level.spikeLeftToRight.anim->Play(); });
        level.spikeLeftToRight.trigger->SetActive(false);
    }
}

void AnimationTriggerManager::ResetLevel9() {
    const Level9Objects& level = level9Objects;
    level.extraLongSpike->object().SetPosition(AnimateExtraLongSpike::home);
    level.extraLongSpike->ResetState();
    level.spikeFromGround.Reset();
    Cancel("L9SpikeLeftToRight");
    level.spikeLeftToRight.Reset();
}

// Level 6: the pipe platform.

void AnimationTriggerManager::HandleW2L7Animations(Name type) {
    const W2Level7Objects& level = w2Level7Objects;
    if (Contains(type, "CenterPipePlatformMove")) {
        level.centerPipePlatformLeftAnim->Play();
        level.centerPipePlatformRightAnim->Play();
        level.centerPipePlatformMoveTrigger->SetActive(false);
    }
    if (Contains(type, "SpikeFromLeft")) level.spikeFromLeft.Spring();
    if (Contains(type, "OnThePlatform")) {
        level.onThePlatformTrigger->SetActive(false);
        level.checkForJumpTrigger->SetActive(true);
    }
    if (Contains(type, "CheckForJump")) {
        level.checkForJumpTrigger->SetActive(false);
        level.spikeFromBottom.trigger->SetActive(true);
    }
    if (Contains(type, "CheckForGround")) level.spikeFromBottom.Spring();
}

void AnimationTriggerManager::ResetW2L7() {
    const W2Level7Objects& level = w2Level7Objects;
    Rewind(*level.centerPipePlatformLeftAnim);
    Rewind(*level.centerPipePlatformRightAnim);
    level.centerPipePlatformMoveTrigger->SetActive(true);
    level.spikeFromLeft.Reset();
    level.onThePlatformTrigger->SetActive(true);
    level.checkForJumpTrigger->SetActive(false);
    level.spikeFromBottom.Reset(false);
}

// Level 7: the wall and its button.

void AnimationTriggerManager::HandleW2L8Animations(Name type) {
    if (Contains(type, "SpikeFromRightSide")) w2Level8Objects.spikeFromRightSide.Spring();
    if (Contains(type, "ShowArrow")) w2Level8Objects.UIArrow->SetActive(true);
    if (Contains(type, "HideArrow")) HideArrow();
}

void AnimationTriggerManager::W2L8PlaySpikeLeftToRightAnim() {
    w2Level8Objects.ballWithSpikeAnim->Play();
    w2Level8Objects.bricksToLeftAnim->Play();
}

void AnimationTriggerManager::W2L8PlayBrickWithButton() {
    w2Level8Objects.brickWithButtonAnim->Play();
    w2Level8Objects.brickWithButtonTriggerBoxCollider->SetEnabled(true);
}

void AnimationTriggerManager::ResetW2L8() {
    const W2Level8Objects& level = w2Level8Objects;
    for (const auto& anim :
         {level.wallFallAnim, level.ballWithSpikeAnim, level.bricksToLeftAnim, level.brickWithButtonAnim})
        Rewind(*anim);
    level.brickWithButtonAnim->object().Child(0).Get<PressingButtonScript>()->ResetButton();
    level.brickWithButtonTriggerBoxCollider->SetEnabled(false);
    level.spikeFromRightSide.Reset();
    HideArrow();
}

// Levels 8 and 9: the pillars, and the bouncing brick.

void AnimationTriggerManager::HandleW2L9Animations(Name type) {
    if (Contains(type, "SpikeLeft")) w2Level9Objects.spikeLeft.Spring();
    if (Contains(type, "SpikeTop")) w2Level9Objects.spikeTop.Spring();
}

void AnimationTriggerManager::ResetW2L9() {
    w2Level9Objects.spikeLeft.Reset();
    w2Level9Objects.spikeTop.Reset();
}

void AnimationTriggerManager::HandleW2L10Animations(Name type) {
    if (Contains(type, "BrickBounceStart")) w2Level10Objects.brickBounce.Spring();
}

// Level 11: the cracking bricks.

void AnimationTriggerManager::HandleW2L12Animations(Name type) {
    const W2Level12Objects& level = w2Level12Objects;
    for (std::size_t i = 0; i < level.bricks.size(); ++i) {
        if (!Contains(type, Numbered("brick{}Crack", i)) || level.bricks[i]->image == level.tileSet15WithCracks)
            continue;
        level.bricks[i]->image = level.tileSet15WithCracks;
        SoundManager::_instance->PlayEffect("trap/crack");
    }
    if (Contains(type, "bricksFall")) level.bricksFall.Spring();
    for (std::size_t i = 0; i < level.spikes.size(); ++i) {
        if (Contains(type, Numbered("Spike{}", i))) level.spikes[i].Spring();
    }
}

void AnimationTriggerManager::ResetW2L12() {
    const W2Level12Objects& level = w2Level12Objects;
    for (const Ref<Sprite>& brick : level.bricks) brick->image = level.normalTileset15;
    level.bricksFall.Reset();
    level.bricksFall.anim->object().Get<BricksFallAnimHandler>()->DisableKillCollider();
    for (const Trap& spike : level.spikes) spike.Reset();
}

// Level 12: the fire stick.

void AnimationTriggerManager::HandleW2L13Animations(Name type) {
    if (Contains(type, "BrickFallToFireBall")) w2Level13Objects.brickFallToFireBall.Spring();
}

void AnimationTriggerManager::ResetW2L13() {
    w2Level13Objects.FireBallAddForceScript->ResetFireStick();
    w2Level13Objects.brickFallToFireBall.Reset();
}

// Level 13: the stars and the pipes.

void AnimationTriggerManager::HandleW2L14Animations(Name type) {
    const W2Level14Objects& level = w2Level14Objects;
    if (Contains(type, "InstantiateMovingStar")) {
        Spawn(level.movingStarPrefab, level.starBirthplace, level.testPipeWater->object());
        SoundManager::_instance->PlayEffect("trap/chime");
        ArmStar(false);
    }
    if (Contains(type, "ActivateMovingStar")) ArmStar(true);
}

void AnimationTriggerManager::ArmStar(bool armed) {
    w2Level14Objects.instantiateMovingStarTrigger->SetActive(armed);
    w2Level14Objects.activateMovingStarTrigger->SetActive(!armed);
}

void AnimationTriggerManager::W2L14BreakPipe(std::string_view name) {
    const W2Level14Objects& level = w2Level14Objects;
    for (std::size_t i = 0; i < level.pipesNormal.size(); ++i) {
        if (name != Numbered("MovingStarBreakPipe{}", i)) continue;
        const std::size_t pipe = level.pipesNormal.size() - 1 - i;  // a star meets them from the right
        level.pipesNormal[pipe]->SetActive(false);
        level.testPipeWater->pipes[pipe].broken = true;
        SoundManager::_instance->PlayEffect("trap/crack");
    }
}

void AnimationTriggerManager::W2L14WaterPipeSet(std::string_view name, bool state) {
    auto& pipes = w2Level14Objects.testPipeWater->pipes;
    for (std::size_t i = 0; i < pipes.size(); ++i) {
        if (name == Numbered("W2L14WaterFromPipe{}", i)) pipes[i].on = state;
    }
}

void AnimationTriggerManager::ResetW2L14() {
    const W2Level14Objects& level = w2Level14Objects;
    for (const Ref<Object>& pipe : level.pipesNormal) pipe->SetActive(true);
    ArmStar(false);
    level.testPipeWater->DestroyAllWater();
    for (TestPipeWater::Pipe& pipe : level.testPipeWater->pipes) pipe.on = pipe.broken = false;
}

// Level 14: the first ride.

void AnimationTriggerManager::HandleW2L15Animations(Name type) {
    if (Contains(type, "SpikeFromRight")) w2Level15Objects.spikeFromRight.Spring();
}

void AnimationTriggerManager::ResetW2L15() {
    w2Level15Objects.w2L15PlatMoveHandler->ResetPlatform();
    w2Level15Objects.spikeFromRight.Reset();
}

// Level 16: the falling bridge.

void AnimationTriggerManager::HandleW2L17Animations(Name type) {
    const W2Level17Objects& level = w2Level17Objects;
    if (Contains(type, "BrickFallStart")) {
        level.brickFallStartTrigger->SetActive(false);
        level.brickFallAnims.front()->Play();
        timeToWait = 0.15f;
        w2L17BricksFall = Start(W2L17StartFallingOtherBricks());
        for (const Trap& spike : level.spikesAbove) spike.trigger->SetActive(true);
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
    Stop(std::exchange(w2L17BricksFall, SequenceId::none));
    for (const Ref<ClipPlayer>& brick : level.brickFallAnims) Rewind(*brick);
    level.brickFallStartTrigger->SetActive(true);
    for (const Trap& spike : level.spikesAbove) spike.Reset(false);
}

// Level 17: the fake buttons.

void AnimationTriggerManager::HandleLevel5Animations(Name type) {
    for (const Level5Objects::FakeButton& button : level5Objects.buttons) {
        if (!Contains(type, button.keyword)) continue;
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
