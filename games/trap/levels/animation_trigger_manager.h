// Runs the levels' surprises. A zone's name holds a level's keyword, which picks a handler, and the keywords of what
// that handler is to do. The handlers and resets are in the *_events.cpp files.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "games/trap/level_sets.h"
#include "games/trap/levels/bombs.h"
#include "games/trap/levels/records.h"

namespace trap {

// Holds the scene objects of the levels that have surprises, and changes them when a zone is
// entered, an event code arrives, or a prop or clip calls back. Handlers spring things and leave
// state behind: step counters in the records, the two follow flags, and delayed calls known by
// name. The resets have to undo that state, or a surprise would be half sprung on the next try.
// OnFrame carries on what the flags started. A new surprise therefore needs a handler branch and a
// matching line in that level's reset.
class AnimationTriggerManager : public engine::Component {
public:
    // Empty until OnCreate runs. A manager created later takes the place of the earlier one.
    static inline engine::Ref<AnimationTriggerManager> instance;

    // The records are shared by a level's handler, its reset and the callbacks below. Some also
    // hold a counter, currentTriggersActivated, which makes zones work in a fixed order.
    Level2Objects level2Objects;
    Level3Objects level3Objects;
    Level4Objects level4Objects;
    W1Level5Objects w1Level5Objects;
    Level6NewObjects level6NewObjects;
    Level7NewObjects level7NewObjects;
    W1Level8Objects w1Level8Objects;
    W1Level9Objects w1Level9Objects;
    W1Level10Objects w1Level10Objects;
    W1Level11Objects w1Level11Objects;
    W1Level12Objects w1Level12Objects;
    W1LevelEndObjects w1LevelEndObjects;

    Level6Objects level6Objects;
    Level8Objects level8Objects;
    Level10Objects level10Objects;
    Level9Objects level9Objects;
    W2Level7Objects w2Level7Objects;
    W2Level8Objects w2Level8Objects;
    W2Level9Objects w2Level9Objects;
    W2Level10Objects w2Level10Objects;
    W2Level12Objects w2Level12Objects;
    W2Level13Objects w2Level13Objects;
    W2Level14Objects w2Level14Objects;
    W2Level15Objects w2Level15Objects;
    W2Level16Objects w2Level16Objects;
    W2Level17Objects w2Level17Objects;
    Level5Objects level5Objects;

    // The cannon, the spike ball, the rotating platform and the arrow each get the character here
    // for their own use, so a change of character has to go through this method.
    void SetPlayer(PlayerManager& character);
    /// Runs the handler of every level keyword in the name.
    void EnterZone(const std::string& name);
    /// Runs the handler of one event code, if it has one.
    void TriggerAnimation(int level, std::string_view type);
    /// Puts a level's surprises back, so that they can spring again.
    void ResetAll(int level, LevelSet world);

    // For props and clips.
    void W1L2PlayCeilingFallAnim();
    // ResetLevel4 leaves this trigger off, so the ball's roll to the right cannot be set off by
    // its zone until the ball has reached the left end and this is called.
    void TurnOnTriggerWhenBallReachedLeftEnd() { level4Objects.StartMovingBallTowardsRightTrigger->SetActive(true); }
    // Notes a brick that has been knocked out, so that ResetW1L5 can stand it up again and empty
    // the list.
    void AddBrickToList(engine::Object& brick) { w1Level5Objects.allBricksDestroyed.emplace_back(brick); }
    void MoveBlockFromTopToBlock() { w1Level5Objects.brickThatBlocksEntranceAnim->Play(); }
    void HideLevel8Submarine() { w1Level8Objects.submarineEmpty->SetActive(false); }
    void W1L11DecrementScale();
    // Showing and hiding share one setter, so that both reach the same obstacles.
    void ShowLevel10Obstacles() { SetLevel10Obstacles(true); }
    void HideLevel10Obstacles() { SetLevel10Obstacles(false); }
    void W2L8TimeForWallToFall() { w2Level8Objects.wallFallAnim->Play(); }
    void W2L8PlaySpikeLeftToRightAnim();
    void W2L8PlayBrickWithButton();
    void HideArrow() { w2Level8Objects.UIArrow->SetActive(false); }
    void W2L13FireBallStopAndBreak() { w2Level13Objects.FireBallAddForceScript->StopRotatingAndAddForce(); }
    void W2L14BreakPipe(std::string_view name);
    void W2L14WaterPipeSet(std::string_view name, bool on);
    /// Only waits: the bricks after the first fall by their own clips.
    engine::Sequence W2L17StartFallingOtherBricks();

private:
    using Self = AnimationTriggerManager;
    using Name = std::string_view;
    // Nested and private, because its rows point to private handlers and resets.
    struct Script;
    // The size comes from the definition in the .cpp file, so only code that follows the
    // definition can loop over the table.
    static const Script scripts[];

    void OnCreate() override { instance = this; }
    void OnFrame() override;

    // Each handler gets the zone's whole name and tests it for event words. The tests are
    // separate, so one name can set off several events.
    void HandleLevel2Animations(Name type);
    void HandleLevel3Animations(Name type);
    void HandleLevel4Animations(Name type);
    void HandleLevel6NewAnimations(Name type);
    void HandleLevel7NewAnimations(Name type);
    void HandleLevel8NewAnimations(Name type);
    void HandleLevel9NewAnimations(Name type);
    void HandleW1L10Animations(Name type);
    void HandleW1L11Animations(Name type);
    void HandleW1L12Animations(Name type);
    void HandleW1LEndAnimations(Name type);
    void ResetLevel2();
    void ResetLevel3();
    void ResetLevel4();
    void ResetW1L5();
    void ResetLevel6New();
    void ResetLevel7New();
    void ResetLevel8New();
    void ResetLevel9New();
    void ResetW1L10();
    void ResetW1L11();
    void ResetW1L12();
    void ResetW1LEnd();
    void SlantBaseTile(bool slanted);
    void GetOutOfSubmarine();

    void HandleLevel6Animations(Name type);
    void HandleLevel8Animations(Name type);
    void HandleLevel10Animations(Name type);
    void HandleLevel9Animations(Name type);
    void HandleW2L7Animations(Name type);
    void HandleW2L8Animations(Name type);
    void HandleW2L9Animations(Name type);
    void HandleW2L10Animations(Name type);
    void HandleW2L12Animations(Name type);
    void HandleW2L13Animations(Name type);
    void HandleW2L14Animations(Name type);
    void HandleW2L15Animations(Name type);
    void HandleW2L17Animations(Name type);
    void HandleLevel5Animations(Name type);
    void ResetLevel6();
    void ResetLevel8();
    void ResetLevel10();
    void ResetLevel9();
    void ResetW2L7();
    void ResetW2L8();
    void ResetW2L9();
    void ResetW2L10() { Rearm(w2Level10Objects.brickBounceAnim, w2Level10Objects.brickBounceTrigger); }
    void ResetW2L12();
    void ResetW2L13();
    void ResetW2L14();
    void ResetW2L15();
    void ResetW2L16() { w2Level16Objects.w2L16PlatMoveHandler->ResetPlatform(); }
    void ResetW2L17();
    void ResetLevel5();
    void SetLevel10Obstacles(bool shown);
    void ArmStar(bool armed);

    // Empty until SetPlayer. OnFrame and several handlers use it directly.
    engine::Ref<PlayerManager> player;
    // Raised by the "MakeSpikeFollowPlayer" zone, read by OnFrame, and lowered by ResetLevel2.
    bool makeSpikeFollowPlayer = false;
    bool level8MakeSpikeFollowPlayer = false;
    engine::SequenceId w2L17BricksFall = engine::SequenceId::none;
    float timeToWait = 0.15f;  // seconds
};

}  // namespace trap
