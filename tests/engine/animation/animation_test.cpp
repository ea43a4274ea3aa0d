// Clips, animators and tweens.
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "tests/support/run_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class AnimationTest : public RunTest {
protected:
    AnimationTest() { Launch(); }

    // Ties the handler to its owner and logs the frame in which it is called, so that a test can
    // check both the order and the exact moment.
    static Action Say(Referable& owner, const char* word) {
        return {owner, [word] { Log("{} {}", word, Time::FrameCount()); }};
    }
};

TEST_F(AnimationTest, AClipPosesItsTargetsAndMissesNoEventHoweverFast) {
    Object& trap = Spawn([](Object& object) {
        object.AddChild("Spike").Add<BoxCollider>(Vec2{1});
        object
            .Add<ClipPlayer>(Clip("Rise", 1)
                                 .Looping()
                                 .Position("Spike", {{0, {0, 0}}, {1, {0, 4}}})
                                 .ColliderOn("Spike", {{0, false}, {0.5f, true}})
                                 .Event(1, "Top"))
            .On("Top", Say(object, "top"));
    });
    ClipPlayer& player = *trap.Get<ClipPlayer>();
    player.Play();
    Wait(0.25f);
    EXPECT_FALSE(Physics::OverlapPoint({0, 1}));
    Wait(0.5f);
    EXPECT_TRUE(Physics::OverlapPoint({0, 3}));

    // At 120 times the speed, one frame of 1/60 s covers 2 s of the clip. Going from 0.75 to 2.75
    // passes the end at 1 and at 2, so the event is due twice in frame 46, the first after the 45
    // already waited.
    player.speed = 120;
    Frames(1);
    EXPECT_THAT(Take("log"), ElementsAre("top 46", "top 46"));

    // Sampling after a stop poses the clip at its beginning, and the frames that follow must not
    // move the spike again.
    player.Stop();
    player.Sample();
    Frames(5);
    EXPECT_EQ(trap.Child(0).position().y, 0);
}

// The last pose of Burn switches the fuse off, and its OnDisable calls Play on the same player
// while that pose is still being applied. The player must not then end Burst along with Burn. Both
// clips take 1 s together, so at 1.1 s the scale has reached 3.
TEST_F(AnimationTest, AClipThatAHookStartsFromTheLastPoseOfAnotherPlaysOn) {
    struct Fuse : Component {
        void OnDisable() override { object().GetAbove<ClipPlayer>()->Play("Burst"); }
    };
    Object& bomb = Spawn([](Object& object) {
        object.AddChild("Fuse").Add<Fuse>();
        object.Add<ClipPlayer>(Clip("Burn", 0.5f).Active("Fuse", {{0, true}, {0.5f, false}}))
            .Add(Clip("Burst", 0.5f).Scale("", {{0, Vec2{1}}, {0.5f, Vec2{3}}}))
            .Play();
    });
    Wait(1.1f);
    EXPECT_EQ(bomb.scale().x, 3);
}

TEST_F(AnimationTest, AnAnimatorFollowsItsParametersAndUndoesTheStateThatItLeaves) {
    Object& hero = Spawn([](Object& object) {
        Animator& animator = object.Add<Animator>();
        animator.Add(Clip("Idle", 1).Looping())
            .Add(Clip("Run", 1).Looping().Rotation("", {{0, 10}}))
            .Add(Clip("Hurt", 0.5f).Scale("", {{0, Vec2{2}}}));
        // A transition without a from applies in whatever state the animator is, so a hit can
        // interrupt both Idle and Run.
        animator.transitions = {{.to = "Hurt", .when = "hit"},
                                {.from = "Hurt", .to = "Idle", .atEnd = true},
                                {.from = "Idle", .to = "Run", .when = "running"}};
    });
    Animator& animator = *hero.Get<Animator>();
    animator.SetBool("running", true);
    Frames(1);
    EXPECT_EQ(hero.rotation(), 10);

    animator.SetTrigger("hit");
    Wait(0.4f);
    // Hurt has no rotation of its own, so the 10 degrees of Run must be gone and not left over.
    EXPECT_EQ(std::pair(hero.rotation(), hero.scale().x), std::pair(0.0f, 2.0f));
    // Now 0.6 s after the hit, Hurt has ended at 0.5 s. The animator has passed through Idle back
    // to Run, as "running" is still true, and the scale is 1 again.
    Wait(0.2f);
    EXPECT_EQ(std::pair(hero.rotation(), hero.scale().x), std::pair(10.0f, 1.0f));

    // Only a hit leads out of Run, so clearing the parameter would not bring Idle back. Switching
    // the object off and on restarts the animator from its first state.
    animator.SetBool("running", false);
    hero.SetActive(false);
    hero.SetActive(true);
    Frames(1);
    EXPECT_EQ(animator.current(), "Idle");
}

TEST_F(AnimationTest, ATweenEndsExactlyAndKeepsToItsClock) {
    Object& card = Spawn([](Object&) {});
    // The easing overshoots and the target has no exact binary form, so the equality below holds
    // only if the last frame sets the target itself.
    MoveTo(card, {0.1f, 0.7f}, 0.5f).Eased(ease::OutBack).Then(Say(card, "moved"));
    // The scaling runs in real time and ends while game time stands still. The turn that it starts
    // runs in game time and so waits for the scale to come back.
    ScaleTo(card, Vec2{3}, 0.5f).InRealTime().Then({card, [&card] { RotateBy(card, 90, 0.1f); }});

    Time::SetScale(0);
    Wait(1);
    EXPECT_EQ(card.scale().x, 3);
    EXPECT_EQ(card.position().x, 0);

    Time::SetScale(1);
    Wait(1);
    EXPECT_EQ(Vec2(card.position()), Vec2(0.1f, 0.7f));
    EXPECT_EQ(card.rotation(), 90);
    // The first 60 frames do not count for the move. Its 0.5 s are the 30 frames after them, which
    // gives frame 90.
    EXPECT_THAT(Take("log"), ElementsAre("moved 90"));
}

}  // namespace
}  // namespace engine
