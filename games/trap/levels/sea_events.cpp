// What the zones of the classic world's underwater levels set off, and how each is put back.
#include "games/trap/helpers.h"
#include "games/trap/level_sets.h"
#include "games/trap/levels/animation_trigger_manager.h"
#include "games/trap/sound_manager.h"
#include "games/trap/trap_game_manager.h"

namespace trap {

// Level 5: the first dive.

void AnimationTriggerManager::HandleLevel6NewAnimations(Name type) {
    const Level6NewObjects& level = level6NewObjects;
    // The loop does not stop at a match, and the checks after it run as well, so the keywords must
    // stay distinct.
    for (std::size_t i = 0; i < level.spikeKeywords.size(); ++i) {
        if (Contains(type, level.spikeKeywords[i])) level.spikeVerticalFollow[i].Spring();
    }
    if (Contains(type, "BlockBelowPath")) Spring(level.blockBelowPathAnim, level.blockBelowPathTrigger);
    if (Contains(type, "WaterVerticalFollow")) {
        level.waterVerticalFollow->StartFollowingPlayer(player->object());
        level.waterVerticalFollowTrigger->SetActive(false);
    }
    if (Contains(type, "ShowHiddenPath")) {
        // What is switched off is the cover over the path, not the path itself.
        level.hiddenPathParent->SetActive(false);
        level.showHiddenPathTrigger->SetActive(false);
        SoundManager::_instance->PlayEffect("trap/crack");
    }
}

void AnimationTriggerManager::ResetLevel6New() {
    const Level6NewObjects& level = level6NewObjects;
    for (const Surprise& spike : level.spikeVerticalFollow) spike.Reset();
    Rearm(level.blockBelowPathAnim, level.blockBelowPathTrigger);
    // The water is put back by its own component, as there is no clip to rewind.
    level.waterVerticalFollow->ResetWater();
    level.waterVerticalFollowTrigger->SetActive(true);
    level.hiddenPathParent->SetActive(true);
    level.showHiddenPathTrigger->SetActive(true);
}

// Level 6: the cannon.

void AnimationTriggerManager::HandleLevel7NewAnimations(Name type) {
    const Level7NewObjects& level = level7NewObjects;
    if (Contains(type, "SideWallFall")) Spring(level.sideWallFallAnim, level.sideWallFallTrigger);
    if (Contains(type, "SpikeTopLast")) Spring(level.spikeTopLast, level.spikeTopLastTrigger);
    if (Contains(type, "StartShootingCannon")) {
        level.cannon->StartShootingCannon();
        level.startShootingCannonTrigger->SetActive(false);
    }
}

void AnimationTriggerManager::ResetLevel7New() {
    const Level7NewObjects& level = level7NewObjects;
    Rearm(level.sideWallFallAnim, level.sideWallFallTrigger);
    Rearm(level.spikeTopLast, level.spikeTopLastTrigger);
    // Stopped whether or not the game is over, so that no new shots join the bullets that may be
    // left flying.
    level.cannon->StopShootingCannon();
    if (!TrapGameManager::instance->isGameOver)
        level.cannon->DestroyBullets();  // they fly on after a death, but must not wait for the next game
    level.startShootingCannonTrigger->SetActive(true);
}

// Level 7: the submarine's dock.

void AnimationTriggerManager::HandleLevel8NewAnimations(Name type) {
    // The keyword is shorter than the member's name: a zone called SpikeBallMove would not match,
    // since SpikeMove is not a part of it.
    if (Contains(type, "SpikeMove")) Spring(w1Level8Objects.spikeBallMoveAnim, w1Level8Objects.spikeBallMoveTrigger);
    if (Contains(type, "ShowNextLevel")) {
        TrapGameManager::instance->W1L78ShowNextLevel();
        w1Level8Objects.showNextLevelTrigger->SetActive(false);
    }
}

void AnimationTriggerManager::ResetLevel8New() {
    const W1Level8Objects& level = w1Level8Objects;
    Rearm(level.spikeBallMoveAnim, level.spikeBallMoveTrigger);
    // Rewinding the clip does not end the chase, which another component on the same object runs.
    level.spikeBallMoveAnim->object().Get<SpikeBallMoveTowardsPlayer>()->StopFollowing();
    ActivateChildren(*level.spikeBallsParent);
    level.submarineEmpty->SetActive(true);
    level.showNextLevelTrigger->SetActive(true);
    // Boarding the submarine set the bombs going, so the reset both ends the dropping and clears
    // away what has already been dropped.
    player->bombs().StopDroppingBombs();
    player->bombs().DestroyBombsAndExplosions();
}

// Level 8: the descent.

void AnimationTriggerManager::HandleLevel9NewAnimations(Name type) {
    // Unlike the bomb zone below, this zone is not switched off here, so entering it again calls
    // StartScrollingCamera again.
    if (Contains(type, "StartScrollingCamera")) w1Level9Objects.scrollCameraObject->StartScrollingCamera();
    if (Contains(type, "StartDroppingBombs")) {
        player->bombs().StartDroppingBombsFaster();
        w1Level9Objects.startDroppingBombsTrigger->SetActive(false);
    }
}

void AnimationTriggerManager::ResetLevel9New() {
    const W1Level9Objects& level = w1Level9Objects;
    level.scrollCameraObject->ResetAll();
    // The start is moved before the next try, so that the player begins at the top of the descent
    // and not where the start was last left.
    level.startPos->SetPosition(level.start);
    level.startDroppingBombsTrigger->SetActive(true);
    player->bombs().DestroyBombsAndExplosions();
}

// Level 9: surfacing.

void AnimationTriggerManager::HandleW1L10Animations(Name type) {
    const W1Level10Objects& level = w1Level10Objects;
    if (Contains(type, "SpikeDown")) Spring(level.spikeDown, level.spikeDownTrigger);
    if (Contains(type, "SpikeWallFall")) Spring(level.spikeWallFall, level.spikeWallFallTrigger);
    if (Contains(type, "GetOutOfSubmarine")) GetOutOfSubmarine();
    if (Contains(type, "StartDroppingBombs")) {
        level.startDroppingBombsTrigger->SetActive(false);
        player->bombs().StartDroppingBombs();
    }
}

// Leaves the empty submarine behind and turns the player back to normal controls. The hop follows
// 0.05 seconds later, and the controls answer again 0.5 seconds after the call, about 0.45 seconds
// into the hop.
void AnimationTriggerManager::GetOutOfSubmarine() {
    const W1Level10Objects& level = w1Level10Objects;
    level.subMarineEmpty->SetActive(true);
    level.getOutOfSubmarineTrigger->SetActive(false);
    player->SwitchControls(CurrentControls::normal);
    // The name lets ResetW1L10 cancel a hop that is still waiting. Capturing level by reference is
    // sound because it refers to a member of this manager and not to a local object.
    Delay("TestAddForce", 0.05f, [this, &level] {
        player->PlaceAt(level.posToSet->position());
        player->rb->AddForce({120, 300});  // a hop out of the hatch
        SoundManager::_instance->PlayCharacterActionClip(SoundManager::jumpSound);
    });
    // From here on bombs fall from the submarine left behind; the reset gives the drop point back
    // to the player's first child.
    player->bombs().SetBombDropPos(*level.subMarineEmpty);
    player->ignoreControls = true;
    // Holds its own copy of the player handle. The reset cancels only the hop and lets this timer
    // run, so a reset in the middle of it does not leave the controls locked.
    Delay("ActivateControlsAgain", 0.5f, [hopper = player] { hopper->ignoreControls = false; });
}

void AnimationTriggerManager::ResetW1L10() {
    const W1Level10Objects& level = w1Level10Objects;
    player->bombs().DestroyBombsAndExplosions();
    Rearm(level.spikeDown, level.spikeDownTrigger);
    Rearm(level.spikeWallFall, level.spikeWallFallTrigger);
    // The empty submarine goes away because ResetPlayer puts the player back in submarine controls
    // at this level.
    level.subMarineEmpty->SetActive(false);
    level.getOutOfSubmarineTrigger->SetActive(true);
    // Without this, a reset within 0.05 seconds of climbing out would still move the player to the
    // hatch and push it.
    Cancel("TestAddForce");
    ActivateChildren(*level.bricksThatBreakParent);
    ActivateChildren(*level.bricksThatBreakParent1);
    // Relies on the player's object having at least one child, whose place serves as the usual
    // drop point.
    player->bombs().SetBombDropPos(player->object().Child(0));
    player->bombs().StopDroppingBombs();
    level.startDroppingBombsTrigger->SetActive(true);
}

}  // namespace trap
