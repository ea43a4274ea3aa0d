// For each level with surprises, the things of its scene that its events and its reset work on. The numbers in the
// names are historical: the comments give the level's index.
#pragma once

#include <array>

#include "games/trap/levels/cannon.h"
#include "games/trap/levels/chasers.h"
#include "games/trap/levels/descent.h"
#include "games/trap/levels/path_movers.h"
#include "games/trap/levels/pong.h"
#include "games/trap/levels/props.h"
#include "games/trap/levels/rotators.h"

namespace trap {

/// The commonest surprise: a clip, and the zone that sets it off once.
inline void Spring(const Ref<ClipPlayer>& anim, const Ref<Object>& trigger) {
    anim->Play();
    trigger->SetActive(false);
}
inline void Rearm(const Ref<ClipPlayer>& anim, const Ref<Object>& trigger, bool armed = true) {
    Rewind(*anim);
    trigger->SetActive(armed);
}

/// One of a numbered row of such surprises.
struct Surprise {
    Ref<ClipPlayer> anim;
    Ref<Object> trigger;

    void Spring() const { trap::Spring(anim, trigger); }
    void Reset(bool armed = true) const { Rearm(anim, trigger, armed); }
};

// The classic world.

struct Level2Objects {  // 1
    Ref<ClipPlayer> spikeBrick3Anim, bricksStartFallingAnim, ceilingFallAnim, spikeFromGroundAnim;
    Ref<Object> spikeBrick3Trigger, bricksStartFallingTrigger, spikeFromGroundTrigger, makeSpikeFollowPlayerTrigger;
    Ref<Collider> ceilingBoxCollider;
    Ref<Object> spikeThatFollowsPlayer, slantTileParent;
    static constexpr Vec2 spikeHome{2.424f, 0.436f};
};

struct Level3Objects {  // 2
    Ref<Animator> floatingPlatformsAnim;
    Ref<Target> rotatingBrick;
    Ref<Object> activateSpikeLeftTrigger, moveSpikeFromLeftTrigger;
    Ref<MoveObjectTowardsPosition> spikeLeft;
    int currentTriggersActivated = 0;
};

struct Level4Objects {  // 3
    Ref<Animator> movingGroundAnim, ballAnim, fallingWallAnim;
    Ref<Object> startMovingGroundTrigger, startShowingUpBallTrigger, StartMovingBallTowardsRightTrigger,
        spikeWallShowsUpTrigger;
    int currentTriggersActivated = 0;
};

struct W1Level5Objects {  // 4
    Ref<ClipPlayer> brickThatBlocksEntranceAnim;
    Ref<LaserCollissionHandler> redLaser;
    std::vector<Ref<Object>> allBricksDestroyed;
    Ref<Object> pongPlatform, pongBallsParent, pongJoyStick;
    static constexpr Vec2 platformHome{PongManager::leftEnd, 0.971f};
};

struct Level6NewObjects {  // 5
    static constexpr std::array spikeKeywords{"FirstSpikeVerticalFollow", "SecondSpikeVerticalFollow",
                                              "ThirdSpikeVerticalFollow", "FourthSpikeVerticalFollow",
                                              "FifthSpikeVerticalFollow", "SixthSpikeVerticalFollow"};
    // firstSpikeVerticalFollowSpike to SixthSpikeVerticalFollow, and firstSpikeVerticalFollowTrigger to
    // SixthSpikeVerticalFollowTrigger
    std::array<Surprise, spikeKeywords.size()> spikeVerticalFollow;
    Ref<ClipPlayer> blockBelowPathAnim;
    Ref<Object> blockBelowPathTrigger;
    Ref<WaterVerticalFollow> waterVerticalFollow;
    Ref<Object> waterVerticalFollowTrigger, hiddenPathParent, showHiddenPathTrigger;
};

struct Level7NewObjects {  // 6
    Ref<ClipPlayer> sideWallFallAnim, spikeTopLast;
    Ref<Object> sideWallFallTrigger, spikeTopLastTrigger;
    Ref<CannonScript> cannon;
    Ref<Object> startShootingCannonTrigger;
};

struct W1Level8Objects {  // 7
    Ref<ClipPlayer> spikeBallMoveAnim;
    Ref<Object> spikeBallMoveTrigger, spikeBallsParent, submarineEmpty, showNextLevelTrigger;
};

struct W1Level9Objects {  // 8
    Ref<ScrollCameraAndCollider> scrollCameraObject;
    Ref<Object> startPos, startDroppingBombsTrigger;
    static constexpr Vec2 start{-1.45f, 1.2f};  // below the spikes at the top
};

struct W1Level10Objects {  // 9
    Ref<ClipPlayer> spikeDown, spikeWallFall;
    Ref<Object> spikeDownTrigger, spikeWallFallTrigger, getOutOfSubmarineTrigger, startDroppingBombsTrigger,
        subMarineEmpty, posToSet;
    Ref<Object> bricksThatBreakParent, bricksThatBreakParent1;
};

struct W1Level11Objects {  // 10
    Ref<Object> boxToScaleDown, onIceTrigger;
    std::vector<Ref<Graphic>> bricksToHalfAlpha;
    std::vector<Ref<MoveStarParticle>> allBricksWithStars;
};

struct W1Level12Objects {  // 11
    Ref<ClipPlayer> brickGroupMoveAnim;
    Ref<Object> brickGroupMoveTrigger, setOnIceTrigger, setNotOnIceTrigger;
};

struct W1LevelEndObjects {  // 12
    Ref<ClipPlayer> spikeRateAnim, spikeMainMenuAnim;
    Ref<Object> teleportPosRate, teleportPosMainMeu, rateOpenTrigger, mainMenuOpenTrigger;
};

// The new world.

struct Level6Objects {  // 1
    static constexpr std::array spikeKeywords{"SpikeTopLeft1", "SpikeTopLeft2", "SpikeBottomLeft1",  "SpikeBottomLeft2",
                                              "SpikeBottom1",  "SpikeBottom2",  "SpikeBottomRight1", "SpikeTopRight1",
                                              "SpikeAfterTop", "SpikeBottom3",  "SpikeBottom4"};
    // spikeAnimTopLeft1 to spikeAnimAfterTop, and spikeTriggerTopLeft1 to spikeTriggerAfterTop
    std::array<Surprise, spikeKeywords.size()> spikes;
};

struct Level8Objects {  // 3
    Ref<ClipPlayer> brickSpikeFall, spikeFromGround;
    Ref<Object> brickSpikeFallTrigger, spikeFromGroundTrigger, makeSpikeFollowPlayerTrigger, spikeThatFollowsPlayer;
    Ref<RotateWhenNotGrounded> platformThatRotates;
};

struct Level10Objects {  // 4
    Ref<RotateBlockAroundBrick> rotatingBrick;
    Ref<Object> stillBrick, groundSpikesTrigger;
    std::array<Ref<ClipPlayer>, 7> groundSpikes;  // groundSpike1 to groundSpike7
    Ref<ClipPlayer> topSpike;
    Ref<Object> topSpikeTrigger;
};

struct Level9Objects {  // 5
    Ref<AnimateExtraLongSpike> extraLongSpike;
    Ref<ClipPlayer> spikeFromGround, spikeLeftToRight;
    Ref<Object> spikeFromGroundTrigger, spikeLeftToRightTrigger;
};

struct W2Level7Objects {  // 6
    Ref<ClipPlayer> centerPipePlatformLeftAnim, centerPipePlatformRightAnim;
    Ref<Object> centerPipePlatformMoveTrigger, onThePlatformTrigger, checkForJumpTrigger, checkForGroundTrigger;
    Ref<ClipPlayer> spikeFromLeft, spikeFromBottom;
    Ref<Object> spikeFromLeftTrigger;
};

struct W2Level8Objects {  // 7
    Ref<ClipPlayer> wallFallAnim, ballWithSpikeAnim, brickWithButtonAnim, bricksToLeftAnim;
    Ref<Collider> brickWithButtonTriggerBoxCollider;
    Ref<ClipPlayer> spikeFromRightSide;
    Ref<Object> spikeFromRightSideTrigger, UIArrow;
};

struct W2Level9Objects {  // 8
    Ref<ClipPlayer> spikeLeftAnim, spikeTopAnim;
    Ref<Object> spikeLeftTrigger, spikeTopTrigger;
};

struct W2Level10Objects {  // 9
    Ref<ClipPlayer> brickBounceAnim;
    Ref<Object> brickBounceTrigger;
};

struct W2Level12Objects {  // 11
    Ref<ClipPlayer> bricksFallAnim;
    Ref<Object> bricksFallTrigger;
    std::array<Ref<Sprite>, 5> bricks;  // brick1 to brick5
    Image normalTileset15, tileSet15WithCracks;
    std::array<Surprise, 3> spikes;  // spike1Anim and spike1Trigger to spike3Anim and spike3Trigger
};

struct W2Level13Objects {  // 12
    Ref<W1L13FireBallAddForce> FireBallAddForceScript;
    Ref<ClipPlayer> brickFallToFireBallAnim;
    Ref<Object> brickFallOnFireTrigger;
};

struct W2Level14Objects {  // 13
    Ref<TestPipeWater> testPipeWater;
    Template movingStarPrefab;
    Ref<Object> instantiateMovingStarTrigger, activateMovingStarTrigger;
    std::array<Ref<Object>, 3> pipesNormal;  // pipeNormal1 to pipeNormal3
    static constexpr Vec2 starBirthplace{2.617f, 1.889f};
};

struct W2Level15Objects {  // 14
    Ref<W2L15PlatMoveHandler> w2L15PlatMoveHandler;
    Ref<ClipPlayer> spikeFromRightAnim;
    Ref<Object> spikeFromRightTrigger;
};

struct W2Level16Objects {  // 15
    Ref<W2L15PlatMoveHandler> w2L16PlatMoveHandler;
};

struct W2Level17Objects {  // 16
    Ref<Object> brickFallStartTrigger;
    std::vector<Ref<ClipPlayer>> brickFallAnims;  // each sets off the next
    std::array<Surprise, 4>
        spikesAbove;  // spikeAbove1Anim and spikeAbove1Trigger to spikeAbove4Anim and spikeAbove4Trigger
};

struct Level5Objects {  // 17
    struct FakeButton {
        const char* keyword;
        const char* pressedState;
        Ref<Animator> anim;
        Ref<Object> trigger;
    };
    // mainMenuButtonAnim and mainMenuTrigger, rateButtonAnim and rateTrigger, cautionButtonAnim and cautionTrigger
    std::array<FakeButton, 3> buttons{{{"MainMenuButton", "ButtonCoolPress"},
                                       {"RateButton", "ButtonCoolPress 1"},
                                       {"CautionButton", "ButtonCoolPress 2"}}};
};

}  // namespace trap
