// What the zones of the classic world's dry levels set off, and how each level is put back.
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/render/visual.h"
#include "games/trap/helpers.h"
#include "games/trap/levels/animation_trigger_manager.h"
#include "games/trap/screens/ui_manager.h"
#include "games/trap/sound_manager.h"
#include "games/trap/trap_game_manager.h"
#include "services/social/store.h"

namespace trap {

using engine::Collider;
using engine::Graphic;
using engine::Object;
using engine::Ref;
using services::OpenStorePage;

// Level 1: three bricks, and a spike that will not be jumped.

void AnimationTriggerManager::HandleLevel2Animations(Name type) {
    const Level2Objects& level = level2Objects;
    if (Contains(type, "TakeOutTheSpikes")) {
        Spring(level.spikeBrick3Anim, level.spikeBrick3Trigger);
        // The falling bricks cannot be set off before the third brick's spikes are out, since
        // ResetLevel2 leaves this trigger off.
        level.bricksStartFallingTrigger->SetActive(true);
    }
    if (Contains(type, "StartFallingDown")) Spring(level.bricksStartFallingAnim, level.bricksStartFallingTrigger);
    if (Contains(type, "TakeOutSpikeFromGround")) {
        Spring(level.spikeFromGroundAnim, level.spikeFromGroundTrigger);
        // The tile tips a second after the spike has come up. The name lets ResetLevel2 call it
        // off.
        Delay("W1L2ChangeBaseTileToSlant", 1, [this] { SlantBaseTile(true); });
    }
    if (Contains(type, "MakeSpikeFollowPlayer")) {
        // Only raises the flag. OnFrame moves the spike, and only while the player is within its
        // stretch.
        makeSpikeFollowPlayer = true;
        level.makeSpikeFollowPlayerTrigger->SetActive(false);
    }
}

void AnimationTriggerManager::SlantBaseTile(bool slanted) {
    // Child 0 is the slanted tile and child 1 the level one, so their order in the scene matters.
    // Exactly one of them is switched on.
    level2Objects.slantTileParent->Child(0).SetActive(slanted);
    level2Objects.slantTileParent->Child(1).SetActive(!slanted);
}

void AnimationTriggerManager::W1L2PlayCeilingFallAnim() {
    level2Objects.ceilingFallAnim->Play();
    // Stays on until ResetLevel2, which switches it off along with rewinding the fall.
    level2Objects.ceilingBoxCollider->SetEnabled(true);
}

void AnimationTriggerManager::ResetLevel2() {
    const Level2Objects& level = level2Objects;
    level.ceilingBoxCollider->SetEnabled(false);
    // Left up, this would let OnFrame pull the spike back to the player's x after it has been put
    // home below.
    makeSpikeFollowPlayer = false;
    Rewind(*level.ceilingFallAnim);
    Rearm(level.spikeBrick3Anim, level.spikeBrick3Trigger);
    // The false keeps this trigger off, because the third brick's zone is what switches it on.
    Rearm(level.bricksStartFallingAnim, level.bricksStartFallingTrigger, false);
    level.spikeThatFollowsPlayer->SetLocalPosition(level.spikeHome);
    Rearm(level.spikeFromGroundAnim, level.spikeFromGroundTrigger);
    level.makeSpikeFollowPlayerTrigger->SetActive(true);
    SlantBaseTile(false);
    // Without this, a restart within the second would slant the tile in the new try.
    Cancel("W1L2ChangeBaseTileToSlant");
}

// Level 2: the swing.

void AnimationTriggerManager::HandleLevel3Animations(Name type) {
    Level3Objects& level = level3Objects;
    // The counter fixes the order: the brick turns at 0, the spike wall comes at 1, and at 2
    // neither zone does anything more. It also keeps a second pass through a zone from repeating
    // its event.
    if (Contains(type, "StartRotatingBrick") && level.currentTriggersActivated == 0) {
        level.rotatingBrick->StartRotating(*player);
        ++level.currentTriggersActivated;
    }
    if (Contains(type, "ShowBigSpikeWall") && level.currentTriggersActivated == 1) {
        level.floatingPlatformsAnim->PlayState("ComingIntoScene");
        // The lambda runs after this method has returned. That works because the reference leads
        // to the manager's own record, not to a local copy.
        Delay("WallFallAnim", 0.5f, [&level] { level.floatingPlatformsAnim->PlayState("FallingSpikeFloor"); });
        ++level.currentTriggersActivated;
    }
    if (Contains(type, "ActivateSpikeLeft")) {
        // The first zone arms the second, so the spike slides in only for a player who has passed
        // both.
        level.moveSpikeFromLeftTrigger->SetActive(true);
        level.activateSpikeLeftTrigger->SetActive(false);
    }
    // The spike gets the player as its target and moves by itself, letting go of the target once
    // it arrives.
    if (Contains(type, "MoveSpikeFromLeft")) level.spikeLeft->MoveTowardsPlayer(player->object());
}

void AnimationTriggerManager::ResetLevel3() {
    Level3Objects& level = level3Objects;
    level.currentTriggersActivated = 0;
    level.rotatingBrick->ResetPosition();
    level.floatingPlatformsAnim->PlayState("Default");
    level.moveSpikeFromLeftTrigger->SetActive(false);
    level.activateSpikeLeftTrigger->SetActive(true);
    level.spikeLeft->ResetAll();
}

// Level 3: the boulder.

void AnimationTriggerManager::HandleLevel4Animations(Name type) {
    Level4Objects& level = level4Objects;
    // Besides testing, this uses up the step: it counts on and switches the trigger off. At step 0
    // a "BallShowsUp" zone gives false and changes nothing. After "StartMovingGround" the counter
    // is 1, and the same zone works.
    const auto isStep = [&](Name keyword, int step, const Ref<Object>& trigger) {
        if (!Contains(type, keyword) || level.currentTriggersActivated != step) return false;
        ++level.currentTriggersActivated;
        trigger->SetActive(false);
        return true;
    };
    if (isStep("StartMovingGround", 0, level.startMovingGroundTrigger)) level.movingGroundAnim->PlayState("Moving");
    if (isStep("BallShowsUp", 1, level.startShowingUpBallTrigger)) level.ballAnim->PlayState("MovingBallLeft");
    // Stands outside the counted steps, so the spike wall can show up at any point before its
    // trigger goes off.
    if (Contains(type, "SpikeWallShowsUp")) {
        level.fallingWallAnim->PlayState("SpikeShowsUp");
        level.spikeWallShowsUpTrigger->SetActive(false);
    }
    if (isStep("BallMoveTowardsRight", 2, level.StartMovingBallTowardsRightTrigger)) {
        level.ballAnim->PlayState("MovingBalRight");
        level.fallingWallAnim->PlayState("FallingWall");
        // The wall is falling now. Its zone must not start the "SpikeShowsUp" state over the fall.
        level.spikeWallShowsUpTrigger->SetActive(false);
    }
}

void AnimationTriggerManager::ResetLevel4() {
    Level4Objects& level = level4Objects;
    // The counter has to go back together with the triggers, or their zones would be entered at
    // the wrong step and ignored.
    level.currentTriggersActivated = 0;
    level.startMovingGroundTrigger->SetActive(true);
    level.startShowingUpBallTrigger->SetActive(true);
    level.spikeWallShowsUpTrigger->SetActive(true);
    // Off until the ball has reached the left end and TurnOnTriggerWhenBallReachedLeftEnd switches
    // it on.
    level.StartMovingBallTowardsRightTrigger->SetActive(false);
    level.movingGroundAnim->PlayState("default");
    level.ballAnim->PlayState("default");
    level.fallingWallAnim->PlayState("Default");
}

// Level 4: the paddle.

void AnimationTriggerManager::ResetW1L5() {
    W1Level5Objects& level = w1Level5Objects;
    Rewind(*level.brickThatBlocksEntranceAnim);
    level.redLaser->ResetSpikes();
    // The exchange empties the list and loops over the old contents, so the next try starts with
    // no bricks noted.
    for (const Ref<Object>& brick : std::exchange(level.allBricksDestroyed, {})) SetBrickStanding(*brick, true);
    level.pongPlatform->SetLocalPosition(level.platformHome);
    level.pongBallsParent->DestroyChildren();
    level.pongJoyStick->Get<Collider>()->SetEnabled(true);
}

// Levels 10 and 11: the ice.

void AnimationTriggerManager::HandleW1L11Animations(Name type) {
    if (Contains(type, "AlphaToHalf")) {
        // Leaves a tenth of full opacity, whatever the keyword says. ResetW1L11 gives the bricks
        // the default colour again.
        for (const Ref<Graphic>& brick : w1Level11Objects.bricksToHalfAlpha) brick->color = {1, 1, 1, 0.1f};
    }
    if (Contains(type, "SetOnIce")) {
        player->onIce = true;
        // This level and the next each load ice values of their own, besides raising the same
        // flag.
        player->SetW1L11IceValues();
        w1Level11Objects.onIceTrigger->SetActive(false);
    }
}

void AnimationTriggerManager::W1L11DecrementScale() {
    Object& box = *w1Level11Objects.boxToScaleDown;
    // Four calls take the height from 1 through 0.75, 0.5 and 0.25 to 0. A fifth changes nothing
    // and makes no sound. Quarters are exact in a float, so the height lands on 0 precisely.
    if (box.localScale().y <= 0) return;
    box.SetLocalScale({1, box.localScale().y - 0.25f});
    SoundManager::_instance->PlayEffect("trap/chime");
}

void AnimationTriggerManager::ResetW1L11() {
    const W1Level11Objects& level = w1Level11Objects;
    level.boxToScaleDown->SetLocalScale(1);
    for (const Ref<MoveStarParticle>& brick : level.allBricksWithStars) brick->Activate();
    for (const Ref<Graphic>& brick : level.bricksToHalfAlpha) brick->color = {};
    level.onIceTrigger->SetActive(true);
}

void AnimationTriggerManager::HandleW1L12Animations(Name type) {
    const W1Level12Objects& level = w1Level12Objects;
    if (Contains(type, "BrickGroupMove")) Spring(level.brickGroupMoveAnim, level.brickGroupMoveTrigger);
    if (Contains(type, "SetOnIce")) {
        player->onIce = true;
        player->SetW1L12IceValues();
        level.setOnIceTrigger->SetActive(false);
    }
    // "SetNotOnIce" does not contain "SetOnIce", so a zone that ends the ice does not start it as
    // well.
    if (Contains(type, "SetNotOnIce")) {
        player->onIce = false;
        level.setNotOnIceTrigger->SetActive(false);
    }
}

void AnimationTriggerManager::ResetW1L12() {
    Rearm(w1Level12Objects.brickGroupMoveAnim, w1Level12Objects.brickGroupMoveTrigger);
    w1Level12Objects.setOnIceTrigger->SetActive(true);
    w1Level12Objects.setNotOnIceTrigger->SetActive(true);
}

// Level 12: the end room.

void AnimationTriggerManager::HandleW1LEndAnimations(Name type) {
    const W1LevelEndObjects& level = w1LevelEndObjects;
    // "TeleportEndRate" also contains "EndRate", and "TeleportMainMenu" contains "MainMenu", so a
    // teleport zone goes on into the matching block below as well.
    if (Contains(type, "TeleportEndRate")) player->PlaceAt(level.teleportPosRate->position());
    if (Contains(type, "TeleportMainMenu")) player->PlaceAt(level.teleportPosMainMeu->position());
    if (Contains(type, "EndRate")) {
        Spring(level.spikeRateAnim, level.rateOpenTrigger);
        // The store page opens a second after the spike is sprung.
        Delay("Rate", 1, OpenStorePage);
    }
    if (Contains(type, "MainMenu")) {
        Spring(level.spikeMainMenuAnim, level.mainMenuOpenTrigger);
        // The UI manager is looked up when the second is over, not when the zone is entered.
        Delay("MainMenu", 1, [] { UIManager::_instance->ReloadGame(); });
    }
}

void AnimationTriggerManager::ResetW1LEnd() {
    Rearm(w1LevelEndObjects.spikeRateAnim, w1LevelEndObjects.rateOpenTrigger);
    Rearm(w1LevelEndObjects.spikeMainMenuAnim, w1LevelEndObjects.mainMenuOpenTrigger);
    // The end sequence belongs to the game manager, not to this level's record, so it is put back
    // through that.
    TrapGameManager::instance->endSequence->Restore();
}

}  // namespace trap
