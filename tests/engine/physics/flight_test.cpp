// Flight in three dimensions: falling, rays and triggers.
#include "engine/physics/flight.h"

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "tests/support/run_test.h"

namespace engine {
namespace {

using FlightTest = RunTest;

// With a length of 0 the volume is a ball; otherwise it is a capsule whose length leaves out the
// round ends.
Object& AddVolume(Vec3 position, float radius, float length = 0) {
    return Spawn([=](Object& object) { object.Add<Volume>(radius, length); }, position);
}

TEST_F(FlightTest, ARayMeetsTheNearestVolumeWithinItsLength) {
    Launch();
    const Ref<Volume> far = AddVolume({0, 0, 20}, 2).Get<Volume>();
    const Ref<Volume> capsule = AddVolume({0, 0, 10}, 1, 8).Get<Volume>();
    // Turned to lie along y, the capsule reaches 8 / 2 + 1 = 5 from its centre, hence the hit at
    // 4.9 and the miss at 5.1. A ray at x 1.5 passes its radius of 1 but meets the ball of radius
    // 2 behind it.
    capsule->object().SetRotation(90);
    const auto cast = [](Vec2 from, float length) { return Flight::Raycast({from, 0}, {0, 0, 1}, length); };

    EXPECT_EQ(cast({0, 0}, 100), capsule);
    EXPECT_EQ(cast({0, 4.9f}, 100), capsule);
    EXPECT_EQ(cast({1.5f, 0}, 100), far);
    EXPECT_FALSE(cast({0, 5.1f}, 100));
    // The near side of the capsule is at z 10 - 1 = 9, just out of reach.
    EXPECT_FALSE(cast({0, 0}, 8.9f));
}

TEST_F(FlightTest, ATriggerHearsOnceOfABodyThatFallsThroughIt) {
    Launch();
    Flight::SetGravity({0, -100, 0});
    Volume& floor = *AddVolume({0, -50, 0}, 9, 200).Get<Volume>();
    floor.trigger = true;
    int entries = 0;
    floor.entered.Add(floor, [&entries](Volume&) { ++entries; });
    AddVolume({70, 0, 0}, 1).Add<FlightBody>();

    // The surfaces meet after a fall of 50 - 9 - 1 = 40, which at 100 per second squared takes
    // about 0.89 s. One second later the body is out below, having been inside for many frames but
    // counted once.
    Wait(0.85f);
    EXPECT_EQ(entries, 0);
    Wait(1);
    EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace engine
