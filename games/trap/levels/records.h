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
struct Trap {
    Ref<ClipPlayer> anim;
    Ref<Object> trigger;

    void Spring() const {
        anim->Play();
        trigger->SetActive(false);
    }
    void Reset(bool armed = true) const {
        Rewind(*anim);
        trigger->SetActive(armed);
    }
};

// The classic world.

struct Level2Objects {  // 1
    Trap spikeBrick3, bricksStartFalling, spikeFromGround;
    Ref<ClipPlayer> ceilingFallAnim;
    Ref<Collider> ceilingBoxCollider;
    Ref<Object> spikeThatFollowsPlayer, makeSpikeFollowPlayerTrigger, slantTileParent;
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
    static constexpr Vec2 platformHome{PongManager::leftEnd, 1.271f};
};

struct Level6NewObjects {  // 5
    static constexpr std::array spikeKeywords{"FirstSpikeVerticalFollow", "SecondSpikeVerticalFollow",
                                              "ThirdSpikeVerticalFollow", "FourthSpikeVerticalFollow",
                                              "FifthSpikeVerticalFollow", "SixthSpikeVerticalFollow"};
    std::array<Trap, spikeKeywords.size()> spikeVerticalFollow;
    Trap blockBelowPath;
    Ref<WaterVerticalFollow> waterVerticalFollow;
    Ref<Object> waterVerticalFollowTrigger, hiddenPathParent, showHiddenPathTrigger;
};

struct Level7NewObjects {  // 6
    Trap sideWallFall, spikeTopLast;
    Ref<CannonScript> cannon;
    Ref<Object> startShootingCannonTrigger;
};

struct W1Level8Objects {  // 7
    Trap spikeBallMove;
    Ref<Object> spikeBallsParent, submarineEmpty, showNextLevelTrigger;
};

struct W1Level9Objects {  // 8
    Ref<ScrollCameraAndCollider> scrollCameraObject;
    Ref<Object> startPos, startDroppingBombsTrigger;
    static constexpr Vec2 start{-1.45f, 1.53f};
};

struct W1Level10Objects {  // 9
    Trap spikeDown, spikeWallFall;
    Ref<Object> getOutOfSubmarineTrigger, startDroppingBombsTrigger, subMarineEmpty, posToSet;
    Ref<Object> bricksThatBreakParent, bricksThatBreakParent1;
};

struct W1Level11Objects {  // 10
    Ref<Object> boxToScaleDown, onIceTrigger;
    std::vector<Ref<Graphic>> bricksToHalfAlpha;
    std::vector<Ref<MoveStarParticle>> allBricksWithStars;
};

struct W1Level12Objects {  // 11
    Trap brickGroupMove;
    Ref<Object> setOnIceTrigger, setNotOnIceTrigger;
};

struct W1LevelEndObjects {  // 12
    Trap spikeRate, spikeMainMenu;
    Ref<Object> teleportPosRate, teleportPosMainMeu;
};

// The new world.

struct Level6Objects {  // 1
    static constexpr std::array spikeKeywords{"SpikeTopLeft1", "SpikeTopLeft2", "SpikeBottomLeft1",  "SpikeBottomLeft2",
                                              "SpikeBottom1",  "SpikeBottom2",  "SpikeBottomRight1", "SpikeTopRight1",
                                              "SpikeAfterTop", "SpikeBottom3",  "SpikeBottom4"};
    std::array<Trap, spikeKeywords.size()> spikes;
};

struct Level8Objects {  // 3
    Trap brickSpikeFall, spikeFromGround;
    Ref<Object> makeSpikeFollowPlayerTrigger, spikeThatFollowsPlayer;
    Ref<RotateWhenNotGrounded> platformThatRotates;
};

struct Level10Objects {  // 4
    Ref<RotateBlockAroundBrick> rotatingBrick;
    Ref<Object> stillBrick, groundSpikesTrigger;
    std::array<Ref<ClipPlayer>, 7> groundSpikes;
    Trap topSpike;
};

struct Level9Objects {  // 5
    Ref<AnimateExtraLongSpike> extraLongSpike;
    Trap spikeFromGround, spikeLeftToRight;
};

struct W2Level7Objects {  // 6
    Ref<ClipPlayer> centerPipePlatformLeftAnim, centerPipePlatformRightAnim;
    Ref<Object> centerPipePlatformMoveTrigger, onThePlatformTrigger, checkForJumpTrigger;
    Trap spikeFromLeft, spikeFromBottom;
};

struct W2Level8Objects {  // 7
    Ref<ClipPlayer> wallFallAnim, ballWithSpikeAnim, brickWithButtonAnim, bricksToLeftAnim;
    Ref<Collider> brickWithButtonTriggerBoxCollider;
    Trap spikeFromRightSide;
    Ref<Object> UIArrow;
};

struct W2Level9Objects {  // 8
    Trap spikeLeft, spikeTop;
};

struct W2Level10Objects {  // 9
    Trap brickBounce;
};

struct W2Level12Objects {  // 11
    Trap bricksFall;
    std::array<Ref<Sprite>, 5> bricks;
    Image normalTileset15, tileSet15WithCracks;
    std::array<Trap, 3> spikes;
};

struct W2Level13Objects {  // 12
    Ref<W1L13FireBallAddForce> FireBallAddForceScript;
    Trap brickFallToFireBall;
};

struct W2Level14Objects {  // 13
    Ref<TestPipeWater> testPipeWater;
    Template movingStarPrefab;
    Ref<Object> instantiateMovingStarTrigger, activateMovingStarTrigger;
    std::array<Ref<Object>, 3> pipesNormal;
    static constexpr Vec2 starBirthplace{2.617f, 1.889f};
};

struct W2Level15Objects {  // 14
    Ref<W2L15PlatMoveHandler> w2L15PlatMoveHandler;
    Trap spikeFromRight;
};

struct W2Level16Objects {  // 15
    Ref<W2L15PlatMoveHandler> w2L16PlatMoveHandler;
};

struct W2Level17Objects {  // 16
    Ref<Object> brickFallStartTrigger;
    std::vector<Ref<ClipPlayer>> brickFallAnims;  // each sets off the next
    std::array<Trap, 4> spikesAbove;
};

struct Level5Objects {  // 17
    struct FakeButton {
        const char* keyword;
        const char* pressedState;
        Ref<Animator> anim;
        Ref<Object> trigger;
    };
    std::array<FakeButton, 3> buttons{{{"MainMenuButton", "ButtonCoolPress"},
                                       {"RateButton", "ButtonCoolPress 1"},
                                       {"CautionButton", "ButtonCoolPress 2"}}};
};

}  // namespace trap
