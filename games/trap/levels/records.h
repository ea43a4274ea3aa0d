// For each level with surprises, the things of its scene that its events and its reset work on. The numbers in the
// names are historical: the comments give the level's index.
#pragma once

#include <array>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"
#include "games/trap/helpers.h"
#include "games/trap/levels/cannon.h"
#include "games/trap/levels/chasers.h"
#include "games/trap/levels/descent.h"
#include "games/trap/levels/path_movers.h"
#include "games/trap/levels/pong.h"
#include "games/trap/levels/props.h"
#include "games/trap/levels/rotators.h"

namespace trap {

/// The commonest surprise: a clip, and the zone that sets it off once.
inline void Spring(const engine::Ref<engine::ClipPlayer>& anim, const engine::Ref<engine::Object>& trigger) {
    // The clip starts before the zone goes off. The zone is switched off, not destroyed, so that
    // Rearm can bring it back for the next try.
    anim->Play();
    trigger->SetActive(false);
}
// Undoes Spring. With armed false the clip is put back but the zone stays off, so the surprise
// cannot go off until something else switches its zone on.
inline void Rearm(const engine::Ref<engine::ClipPlayer>& anim, const engine::Ref<engine::Object>& trigger,
                  bool armed = true) {
    Rewind(*anim);
    trigger->SetActive(armed);
}

/// One of a numbered row of such surprises.
struct Surprise {
    engine::Ref<engine::ClipPlayer> anim;
    engine::Ref<engine::Object> trigger;

    // The trap:: is needed because inside the struct the member's own name hides the free
    // function. Being const only fixes which clip and zone are held; both are still changed
    // through the handles.
    void Spring() const { trap::Spring(anim, trigger); }
    void Reset(bool armed = true) const { Rearm(anim, trigger, armed); }
};

// The classic world.

struct Level2Objects {  // 1
    // ceilingFallAnim has no zone of its own below, and makeSpikeFollowPlayerTrigger has no clip,
    // so neither can be handed to Spring as a pair.
    engine::Ref<engine::ClipPlayer> spikeBrick3Anim, bricksStartFallingAnim, ceilingFallAnim, spikeFromGroundAnim;
    engine::Ref<engine::Object> spikeBrick3Trigger, bricksStartFallingTrigger, spikeFromGroundTrigger,
        makeSpikeFollowPlayerTrigger;
    engine::Ref<engine::Collider> ceilingBoxCollider;
    engine::Ref<engine::Object> spikeThatFollowsPlayer, slantTileParent;
    static constexpr engine::Vec2 spikeHome{2.424f, 0.436f};
};

struct Level3Objects {  // 2
    // An Animator rather than a ClipPlayer, so Spring and Rearm do not take it and its zones have
    // to be switched separately.
    engine::Ref<engine::Animator> floatingPlatformsAnim;
    // Stays where it is until StartRotating gives it the player. ResetPosition puts it back to the
    // left of its hub but does not take the player away again.
    engine::Ref<Target> rotatingBrick;
    engine::Ref<engine::Object> activateSpikeLeftTrigger, moveSpikeFromLeftTrigger;
    engine::Ref<MoveObjectTowardsPosition> spikeLeft;
    // Plain state, not a handle to something in the scene: rewinding clips and switching zones
    // back on leaves this count as it was.
    int currentTriggersActivated = 0;
};

struct Level4Objects {  // 3
    engine::Ref<engine::Animator> movingGroundAnim, ballAnim, fallingWallAnim;
    engine::Ref<engine::Object> startMovingGroundTrigger, startShowingUpBallTrigger, StartMovingBallTowardsRightTrigger,
        spikeWallShowsUpTrigger;
    int currentTriggersActivated = 0;
};

struct W1Level5Objects {  // 4
    // No zone for this clip is kept in the record, so it cannot be sprung as a pair.
    engine::Ref<engine::ClipPlayer> brickThatBlocksEntranceAnim;
    engine::Ref<LaserCollissionHandler> redLaser;
    std::vector<engine::Ref<engine::Object>> allBricksDestroyed;
    engine::Ref<engine::Object> pongPlatform, pongBallsParent, pongJoyStick;
    // The x follows PongManager::leftEnd, so moving that end of the paddle's run moves this home
    // with it; only the height is set here.
    static constexpr engine::Vec2 platformHome{PongManager::leftEnd, 0.971f};
};

struct Level6NewObjects {  // 5
    // The position in this list ties a keyword to its surprise: a zone whose name contains the
    // keyword at index 2 springs spikeVerticalFollow[2]. The array below takes its length from
    // here, so a new keyword also adds an entry whose clip and zone must be filled in. No keyword
    // may be part of another, or one zone would spring two spikes.
    static constexpr std::array spikeKeywords{"FirstSpikeVerticalFollow", "SecondSpikeVerticalFollow",
                                              "ThirdSpikeVerticalFollow", "FourthSpikeVerticalFollow",
                                              "FifthSpikeVerticalFollow", "SixthSpikeVerticalFollow"};
    // firstSpikeVerticalFollowSpike to SixthSpikeVerticalFollow, and firstSpikeVerticalFollowTrigger to
    // SixthSpikeVerticalFollowTrigger
    std::array<Surprise, spikeKeywords.size()> spikeVerticalFollow;
    engine::Ref<engine::ClipPlayer> blockBelowPathAnim;
    engine::Ref<engine::Object> blockBelowPathTrigger;
    // Moved by its own component, not by a clip: the event hands it the player's object to follow,
    // and the reset calls ResetWater in place of a rewind.
    engine::Ref<WaterVerticalFollow> waterVerticalFollow;
    // hiddenPathParent is on while the path is still hidden. The ShowHiddenPath event switches it
    // off, and the reset switches it on again.
    engine::Ref<engine::Object> waterVerticalFollowTrigger, hiddenPathParent, showHiddenPathTrigger;
};

struct Level7NewObjects {  // 6
    engine::Ref<engine::ClipPlayer> sideWallFallAnim, spikeTopLast;
    engine::Ref<engine::Object> sideWallFallTrigger, spikeTopLastTrigger;
    // Started and stopped by calls instead of a clip, so its zone is switched off and on by hand
    // in the event and the reset.
    engine::Ref<CannonScript> cannon;
    engine::Ref<engine::Object> startShootingCannonTrigger;
};

struct W1Level8Objects {  // 7
    // The object that plays this clip also carries a SpikeBallMoveTowardsPlayer, which the reset
    // has to stop separately from the clip.
    engine::Ref<engine::ClipPlayer> spikeBallMoveAnim;
    engine::Ref<engine::Object> spikeBallMoveTrigger, spikeBallsParent, submarineEmpty, showNextLevelTrigger;
};

struct W1Level9Objects {  // 8
    engine::Ref<ScrollCameraAndCollider> scrollCameraObject;
    // The reset moves startPos to the constant below, so a position given to it in the scene does
    // not outlast the first reset.
    engine::Ref<engine::Object> startPos, startDroppingBombsTrigger;
    static constexpr engine::Vec2 start{-1.45f, 1.2f};  // below the spikes at the top
};

struct W1Level10Objects {  // 9
    engine::Ref<engine::ClipPlayer> spikeDown, spikeWallFall;
    // subMarineEmpty is off after a reset and comes on when the player climbs out, the reverse of
    // submarineEmpty in W1Level8Objects, which a reset switches on. posToSet is where the player
    // is put for the hop.
    engine::Ref<engine::Object> spikeDownTrigger, spikeWallFallTrigger, getOutOfSubmarineTrigger,
        startDroppingBombsTrigger, subMarineEmpty, posToSet;
    // Two separate parents, and the reset has to go through the children of both.
    engine::Ref<engine::Object> bricksThatBreakParent, bricksThatBreakParent1;
};

struct W1Level11Objects {  // 10
    engine::Ref<engine::Object> boxToScaleDown, onIceTrigger;
    std::vector<engine::Ref<engine::Graphic>> bricksToHalfAlpha;
    std::vector<engine::Ref<MoveStarParticle>> allBricksWithStars;
};

struct W1Level12Objects {  // 11
    engine::Ref<engine::ClipPlayer> brickGroupMoveAnim;
    engine::Ref<engine::Object> brickGroupMoveTrigger, setOnIceTrigger, setNotOnIceTrigger;
};

struct W1LevelEndObjects {  // 12
    engine::Ref<engine::ClipPlayer> spikeRateAnim, spikeMainMenuAnim;
    engine::Ref<engine::Object> teleportPosRate, teleportPosMainMeu, rateOpenTrigger, mainMenuOpenTrigger;
};

// The new world.

struct Level6Objects {  // 1
    // The order here, not the place in the room, pairs keyword and surprise: SpikeBottom3 is at
    // index 9, after SpikeAfterTop at 8. Where names are matched by Contains, a keyword such as
    // SpikeBottom10 would also match SpikeBottom1.
    static constexpr std::array spikeKeywords{"SpikeTopLeft1", "SpikeTopLeft2", "SpikeBottomLeft1",  "SpikeBottomLeft2",
                                              "SpikeBottom1",  "SpikeBottom2",  "SpikeBottomRight1", "SpikeTopRight1",
                                              "SpikeAfterTop", "SpikeBottom3",  "SpikeBottom4"};
    // spikeAnimTopLeft1 to spikeAnimAfterTop, and spikeTriggerTopLeft1 to spikeTriggerAfterTop
    std::array<Surprise, spikeKeywords.size()> spikes;
};

// Not to be confused with W1Level8Objects, which belongs to index 7 of the classic world and is
// the one that HandleLevel8NewAnimations works on.
struct Level8Objects {  // 3
    engine::Ref<engine::ClipPlayer> brickSpikeFall, spikeFromGround;
    engine::Ref<engine::Object> brickSpikeFallTrigger, spikeFromGroundTrigger, makeSpikeFollowPlayerTrigger,
        spikeThatFollowsPlayer;
    // Needs its player set, since it reads grounded on every frame. ResetRotation turns it upright
    // at once instead of waiting for the turn back.
    engine::Ref<RotateWhenNotGrounded> platformThatRotates;
};

struct Level10Objects {  // 4
    // It circles from the start even while unseen; boarding it only switches its graphic on.
    engine::Ref<RotateBlockAroundBrick> rotatingBrick;
    engine::Ref<engine::Object> stillBrick, groundSpikesTrigger;
    // Seven clips share the single groundSpikesTrigger, so they are not kept as Surprise pairs,
    // which hold one zone for each clip.
    std::array<engine::Ref<engine::ClipPlayer>, 7> groundSpikes;  // groundSpike1 to groundSpike7
    engine::Ref<engine::ClipPlayer> topSpike;
    engine::Ref<engine::Object> topSpikeTrigger;
};

// Index 5, although Level10Objects above is index 4: go by the index and not by the number in the
// name.
struct Level9Objects {  // 5
    engine::Ref<AnimateExtraLongSpike> extraLongSpike;
    engine::Ref<engine::ClipPlayer> spikeFromGround, spikeLeftToRight;
    engine::Ref<engine::Object> spikeFromGroundTrigger, spikeLeftToRightTrigger;
};

struct W2Level7Objects {  // 6
    engine::Ref<engine::ClipPlayer> centerPipePlatformLeftAnim, centerPipePlatformRightAnim;
    engine::Ref<engine::Object> centerPipePlatformMoveTrigger, onThePlatformTrigger, checkForJumpTrigger,
        checkForGroundTrigger;
    // Only spikeFromLeft has a zone of its own in this record.
    engine::Ref<engine::ClipPlayer> spikeFromLeft, spikeFromBottom;
    engine::Ref<engine::Object> spikeFromLeftTrigger;
};

struct W2Level8Objects {  // 7
    engine::Ref<engine::ClipPlayer> wallFallAnim, ballWithSpikeAnim, brickWithButtonAnim, bricksToLeftAnim;
    // A Collider and not an Object, so it is switched with SetEnabled and does not fit Spring,
    // which expects the zone's object.
    engine::Ref<engine::Collider> brickWithButtonTriggerBoxCollider;
    engine::Ref<engine::ClipPlayer> spikeFromRightSide;
    engine::Ref<engine::Object> spikeFromRightSideTrigger, UIArrow;
};

struct W2Level9Objects {  // 8
    engine::Ref<engine::ClipPlayer> spikeLeftAnim, spikeTopAnim;
    engine::Ref<engine::Object> spikeLeftTrigger, spikeTopTrigger;
};

struct W2Level10Objects {  // 9
    engine::Ref<engine::ClipPlayer> brickBounceAnim;
    engine::Ref<engine::Object> brickBounceTrigger;
};

struct W2Level12Objects {  // 11
    engine::Ref<engine::ClipPlayer> bricksFallAnim;
    engine::Ref<engine::Object> bricksFallTrigger;
    std::array<engine::Ref<engine::Sprite>, 5> bricks;  // brick1 to brick5
    engine::Image normalTileset15, tileSet15WithCracks;
    std::array<Surprise, 3> spikes;  // spike1Anim and spike1Trigger to spike3Anim and spike3Trigger
};

struct W2Level13Objects {  // 12
    // StopRotatingAndAddForce throws its balls off the stick, and ResetFireStick gathers them and
    // sets it spinning again.
    engine::Ref<W1L13FireBallAddForce> FireBallAddForceScript;
    engine::Ref<engine::ClipPlayer> brickFallToFireBallAnim;
    engine::Ref<engine::Object> brickFallOnFireTrigger;
};

struct W2Level14Objects {  // 13
    engine::Ref<TestPipeWater> testPipeWater;
    engine::Template movingStarPrefab;
    engine::Ref<engine::Object> instantiateMovingStarTrigger, activateMovingStarTrigger;
    // As many entries as TestPipeWater has pipes.
    std::array<engine::Ref<engine::Object>, 3> pipesNormal;  // pipeNormal1 to pipeNormal3
    static constexpr engine::Vec2 starBirthplace{2.617f, 1.889f};
};

struct W2Level15Objects {  // 14
    engine::Ref<W2L15PlatMoveHandler> w2L15PlatMoveHandler;
    engine::Ref<engine::ClipPlayer> spikeFromRightAnim;
    engine::Ref<engine::Object> spikeFromRightTrigger;
};

struct W2Level16Objects {  // 15
    // The same component type as in W2Level15Objects, but a handle of its own, so each level
    // resets its own platform.
    engine::Ref<W2L15PlatMoveHandler> w2L16PlatMoveHandler;
};

struct W2Level17Objects {  // 16
    engine::Ref<engine::Object> brickFallStartTrigger;
    // Because of this chain the zone needs to start only the first clip, while a reset has to
    // rewind the whole list.
    std::vector<engine::Ref<engine::ClipPlayer>> brickFallAnims;  // each sets off the next
    std::array<Surprise, 4>
        spikesAbove;  // spikeAbove1Anim and spikeAbove1Trigger to spikeAbove4Anim and spikeAbove4Trigger
};

struct Level5Objects {  // 17
    // The keyword and the state name are fixed in the code below; anim and trigger start empty and
    // must be filled from the scene before use.
    struct FakeButton {
        const char* keyword;
        const char* pressedState;
        engine::Ref<engine::Animator> anim;
        engine::Ref<engine::Object> trigger;
    };
    // mainMenuButtonAnim and mainMenuTrigger, rateButtonAnim and rateTrigger, cautionButtonAnim and cautionTrigger
    std::array<FakeButton, 3> buttons{{{"MainMenuButton", "ButtonCoolPress"},
                                       {"RateButton", "ButtonCoolPress 1"},
                                       {"CautionButton", "ButtonCoolPress 2"}}};
};

}  // namespace trap
