// 2D physics: contacts, queries and the way bodies move.
#include "engine/physics/physics.h"

#include <random>

#include "engine/core/component.h"
#include "engine/core/layer.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "tests/support/run_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float skin = 0.021f;  // solid shapes come to rest up to this far apart

/// Writes its contacts into the journal.
class Feeler : public Component {
public:
    // Runs after the journal line is written, for trigger entries and solid hits alike. A hook
    // that destroys the object or throws therefore still leaves its line in the journal.
    std::function<void(Collider&)> onEnter = [](Collider&) {};
    // The normal of the latest solid hit. Trigger entries carry none and leave it unchanged.
    Vec2 normal{0};

private:
    // Writes the feeler's own name first, as in "hero hits floor". The tests compare whole lines
    // in order, so changing the wording or the order of the calls breaks them.
    void Say(const char* verb, Collider& other) { Log("{} {} {}", object().name, verb, other.object().name); }
    void OnTriggerEnter(Collider& other) override {
        Say("enters", other);
        onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { Say("leaves", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Say("hits", collision.other);
        // Stored before the hook runs, because the hook may destroy this very object.
        normal = collision.normal;
        onEnter(collision.other);
    }
    void OnCollisionExit(const Collision& collision) override { Say("quits", collision.other); }
};

// Spawns a collider without a body, which serves as static scenery until Embody() gives it one.
// The position is the centre: a unit box at y -1 has its top at -0.5.
BoxCollider& Box(const std::string& name, Vec2 position, Vec2 size = Vec2{1}) {
    Object& box = Spawn([size](Object& object) { object.Add<BoxCollider>(size); }, position);
    box.name = name;
    return *box.Get<BoxCollider>();
}

/// Gives the collider's object a body that stays upright, and a feeler.
Body& Embody(Collider& collider, BodyType type = BodyType::dynamic) {
    collider.object().Add<Feeler>();
    Body& body = collider.object().Add<Body>(type);
    body.fixedRotation = true;
    return body;
}

// A box that moves only as it is told and reports overlaps instead of being stopped by them.
BoxCollider& Sensor(const std::string& name, Vec2 position) {
    BoxCollider& sensor = Box(name, position);
    sensor.trigger = true;
    Embody(sensor, BodyType::kinematic);
    return sensor;
}

// Adds no feeler, so whatever a ball touches leaves no line in the journal.
Body& Ball(Vec2 position, float radius) {
    const auto build = [radius](Object& ball) {
        ball.Add<CircleCollider>(radius);
        ball.Add<Body>();
    };
    return *Spawn(build, position).Get<Body>();
}

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* collider : colliders) names.push_back(collider->object().name);
    return names;
}

class PhysicsTest : public RunTest {
protected:
    // The world has to be running before a test spawns its first box.
    PhysicsTest() { Launch(); }

    /// What the feelers have felt, after a few more steps.
    std::vector<std::string> Felt() {
        // Taking the log also empties it, so each call returns only what was felt since the last
        // one. That is what lets a test expect nothing at all after a change.
        Frames(3);
        return Take("log");
    }
};

TEST_F(PhysicsTest, AKinematicTriggerMeetsStaticCollidersAndTriggersButNotWhatItMerelyTouches) {
    // A disabled feeler still hears its contacts, which is why the wall's own two lines are
    // expected below.
    Box("wall", {2, 0}).object().Add<Feeler>().SetEnabled(false);
    Box("zone", {5, 0}).trigger = true;
    // Spans y 0.5 to 1.5, so its lower edge runs exactly along the top of the bullet's path.
    // Touching without overlapping must not count as an entry.
    Box("verge", {3, 1}, {10, 1}).trigger = true;
    // Lies in the bullet's path but is scaled to nothing, so it must give no contact.
    Box("shrunk", {5, -0.2f}, {0.1f, 0.1f}).object().SetLocalScale(0);
    Sensor("bullet", {0, 0}).object().Get<Body>()->velocity = {4, 0};
    // At 4 units a second the bullet covers 8 units, which takes its rear edge to about 7.5, past
    // the end of the zone at 5.5.
    Wait(2);
    EXPECT_THAT(Felt(), ElementsAre("bullet enters wall", "wall enters bullet", "bullet leaves wall",
                                    "wall leaves bullet", "bullet enters zone", "bullet leaves zone"));
}

TEST_F(PhysicsTest, FlippingOrResizingIsNoNewEntryAndDisablingIsAnExit) {
    BoxCollider& floor = Box("floor", {0, -1}, {10, 1});
    Box("zone", {0, 0.5f}).trigger = true;
    // Starts with its lower side at -0.4, which is 0.1 above the floor's top, and already inside
    // the zone that spans y 0 to 1. Hence the entry is felt before the landing.
    BoxCollider& hero = Box("hero", {0, 0.1f});
    Embody(hero);
    Wait(1);
    EXPECT_THAT(Felt(), ElementsAre("hero enters zone", "hero hits floor"));
    EXPECT_EQ(hero.object().Get<Feeler>()->normal, Vec2(0, 1));

    // Mirroring the hero or reshaping its collider must keep the contacts it has: no exit followed
    // by a fresh entry.
    hero.object().SetLocalScale({-1, 1});
    EXPECT_THAT(Felt(), IsEmpty());
    hero.SetSize({0.5f, 1});
    hero.SetOffset({0.1f, 0});
    EXPECT_THAT(Felt(), IsEmpty());
    // The mirrored scale turns the offset round as well: 0.1 times -1 puts the centre at -0.1.
    EXPECT_NEAR(hero.Bounds().centre().x, -0.1f, 1e-3);

    floor.SetEnabled(false);
    // Read with no frame in between: disabling a collider reports the exit at once and does not
    // wait for the next step.
    EXPECT_THAT(Take("log"), ElementsAre("hero quits floor"));
    Wait(1);
    EXPECT_THAT(Felt(), ElementsAre("hero leaves zone"));
}

TEST_F(PhysicsTest, AChildColliderAndItsBodyBothHearUntilTheyPart) {
    Box("wall", {3, 0});
    Object& tank = Sensor("tank", {0, 0}).object();
    // Spans x 0 to 6, so it reaches the wall while the tank, which ends at 0.5, does not. As a
    // child it counts as part of the tank's body, so the tank hears of the wall through it, and
    // the two do not enter each other.
    BoxCollider& probe = Box("probe", {3, 0}, {6, 1});
    probe.trigger = true;
    probe.object().Add<Feeler>();
    probe.object().SetParent(tank);
    EXPECT_THAT(Felt(), ElementsAre("probe enters wall", "tank enters wall"));

    // Once it has a parent of its own again, the probe is a separate static trigger. It leaves the
    // wall, since two static colliders make no contact, and it now meets the tank it overlaps. The
    // tank gets no exit of its own for the wall.
    probe.object().SetParent(*tank.parent());
    EXPECT_THAT(Felt(), ElementsAre("probe leaves wall", "tank enters probe", "probe enters tank"));
}

TEST_F(PhysicsTest, LayersAndPairsCanBeIgnored) {
    const Layer ghosts("Ghosts");
    // Nothing but the mist is put on this layer. The crate stays on the default one and so falls
    // through the mist.
    Physics::IgnoreLayers(ghosts, Layer());
    BoxCollider& shelf = Box("shelf", {0, -1});
    Box("mist", {0, -3}).object().SetLayer(ghosts);
    Box("floor", {0, -5});
    BoxCollider& crate = Box("crate", {0, 0});
    Embody(crate);
    // Ignores just this pair. The crate starts right on top of the shelf and must drop past it and
    // the mist to the floor at -5.
    Physics::IgnoreCollision(crate, shelf);
    Wait(2);
    EXPECT_THAT(Felt(), ElementsAre("crate hits floor"));

    // Disabling and enabling a collider ends the ignoring of its pairs, so the crate lands on the
    // shelf when it is put back above it.
    shelf.SetEnabled(false);
    shelf.SetEnabled(true);
    crate.object().SetPosition(Vec2{0, 0});
    EXPECT_THAT(Felt(), ElementsAre("crate quits floor", "crate hits shelf"));

    // A change from solid to trigger ends the solid contact and starts a new one as a trigger. The
    // crate merely touches the shelf at first, so it needs the short wait to sink into it.
    shelf.trigger = true;
    Wait(0.2f);
    EXPECT_THAT(Felt(), ElementsAre("crate quits shelf", "crate enters shelf"));
}

TEST_F(PhysicsTest, AHookMayDestroyEitherSideOrThrow) {
    Box("first", {0, 0}).object().Add<Feeler>();
    Box("second", {0, 0}).object().Add<Feeler>();
    Object& bullet = Sensor("bullet", {0, 0}).object();
    // The bullet destroys itself in its first entry. The first box must still hear both the entry
    // and the exit, and the second box, which lies in the same place, must hear nothing.
    bullet.Get<Feeler>()->onEnter = [&](Collider&) { bullet.DestroyNow(); };
    EXPECT_THAT(Felt(), ElementsAre("bullet enters first", "first enters bullet", "first leaves bullet"));

    Box("brick", {5, 0});
    // The hook destroys the other side and then throws. The exit must still be reported, and the
    // exception must end up as a logged error without stopping the run.
    Embody(Box("hammer", {5, 1})).object().Get<Feeler>()->onEnter = [](Collider& other) {
        other.object().DestroyNow();
        throw std::runtime_error("ouch");
    };
    EXPECT_THAT(Felt(), ElementsAre("hammer hits brick", "hammer quits brick"));
    ExpectError("ouch");
}

TEST_F(PhysicsTest, ARunnerAndABallCrossFiftySeamsAtAnEvenSpeed) {
    constexpr float speed = 2.2f;
    for (const bool byTransform : {true, false}) {
        // Each way of moving gets a fresh world, so nothing is left over from the round before.
        Launch();
        // The tiles' tops lie at y 0 and their last edge at 17.76. Without friction nothing but a
        // seam could slow the ball or the runner.
        for (int i = 0; i <= 55; ++i) Box("tile", {0.32f * i, -0.16f}, Vec2{0.32f}).friction = 0;
        Body& runner = Embody(Box("runner", {0, 2}, {0.3f, 0.5f}));
        Body& ball = Ball({0.5f, 1}, 0.15f);
        // Both must have landed before the resting height is taken, as every later frame is
        // measured against it.
        Wait(1.5f);
        const float rest = runner.object().position().y;
        EXPECT_NEAR(rest, 0.25f, skin);

        ball.velocity.x = speed;
        if (!byTransform) runner.velocity.x = speed;
        // With 60 frames a second, 450 frames at 2.2 make 16.5 units, which is more than fifty
        // tiles of 0.32. The ball starts at 0.5 and ends near 17, still on the tiles.
        for (int frame = 1; frame <= 450; ++frame) {
            if (byTransform) runner.object().Translate({speed * Time::frame, 0});
            Frames(1);
            // Moved by its transform, the runner must be where it was put. Moved by velocity it
            // may be one physics step off: 0.02 s at 2.2 is 0.044.
            ASSERT_NEAR(runner.object().position().x, speed * Time::frame * frame, byTransform ? 0.002f : 0.045f);
            // A seam that caught the runner would show here as a small hop.
            ASSERT_NEAR(runner.object().position().y, rest, 0.001f);
        }
        EXPECT_NEAR(ball.velocity.x, speed, 0.001f);
    }
}

TEST_F(PhysicsTest, ARunnerPressedIntoATiledWallSlidesDownItAndStaysOutside) {
    // The wall's face is at x 0 and its tiles begin below the floor's top, so no gap is left in
    // the corner.
    for (int i = -1; i < 20; ++i) Box("wall", {0.16f, 0.16f + 0.32f * i}, Vec2{0.32f});
    Box("floor", {-1, -0.5f}, {2, 1});
    Object& runner = Embody(Box("runner", {-0.2f, 5}, {0.3f, 0.5f})).object();
    for (int frame = 0; frame < 66; ++frame) {
        // Each push is about 0.037, and the runner starts 0.05 from the wall. From the second
        // frame on, the pushes drive it into the tiles while it falls.
        runner.Translate({2.2f * Time::frame, 0});
        Frames(1);
    }
    Frames(3);
    // Half the runner's width of 0.3 puts its centre at -0.15 when it stands just outside the
    // wall.
    EXPECT_NEAR(runner.position().x, -0.15f, skin);
    EXPECT_NEAR(runner.position().y, 0.25f, skin);
}

TEST_F(PhysicsTest, ARiderGoesWithItsPlatformAndFallsWhenThatIsTakenAway) {
    for (const bool byVelocity : {false, true}) {
        Launch();
        Object& platform = Box("platform", {0, -1}, {3, 1}).object();
        Body& drive = platform.Add<Body>(BodyType::kinematic);
        Object& rider = Embody(Box("rider", {0, 0.1f})).object();
        // The rider becomes a child of whatever it lands on, and so is carried along from then on.
        rider.Get<Feeler>()->onEnter = [&](Collider& other) { rider.SetParent(other.object()); };
        Wait(1);
        if (byVelocity) drive.velocity = {0.6f, -0.06f};
        for (int frame = 0; frame < 120; ++frame) {
            if (!byVelocity) platform.Translate({0.01f, -0.01f});
            Frames(1);
        }
        // Both ways cover the same distance: 120 frames of 0.01, or 2 s at 0.6, make 1.2.
        EXPECT_NEAR(platform.position().x, 1.2f, 0.02f);
        EXPECT_NEAR(rider.localPosition().x, 0, 0.06f);
        // A single line shows that the rider never lost contact, although the platform was sinking
        // under it.
        EXPECT_THAT(Felt(), ElementsAre("rider hits platform"));

        // Must come before the platform is moved away, or the rider would go with it as its child.
        rider.SetParent(*platform.parent());
        platform.Translate({10, 0});
        EXPECT_THAT(Felt(), ElementsAre("rider quits platform"));
        EXPECT_LT(rider.Get<Body>()->velocity.y, -0.3f);
    }
}

TEST_F(PhysicsTest, ASlowBallKeepsItsSpeedAndADroppedOneComesToRest) {
    // An open chain that makes a floor at y 0 and a wall at x 1.
    Spawn([](Object& walls) { walls.Add<EdgeCollider>(std::vector<Vec2>{{-5, 0}, {1, 0}, {1, 5}}).bounce = 0.5f; });
    Body& dropped = Ball({-2, 1}, 0.025f);
    Body& slow = Ball({0.5f, 2}, 0.1f);
    slow.object().Get<Collider>()->bounce = 1;
    slow.gravityScale = 0;
    slow.mass = 2;
    // With a mass of 2 the impulse adds 0.1 to the speed. The force lasts a single step of 0.02 s
    // and adds 10 * 0.02 / 2, another 0.1.
    slow.AddImpulse({0.2f, 0});
    slow.AddForce({10, 0});
    Wait(4);
    // The ball meets the wall after 0.4 units, which takes 2 s, and comes back at full speed. The
    // ball's bounce of 1 prevails over the wall's 0.5.
    EXPECT_NEAR(slow.velocity.x, -0.2f, 1e-4);
    // In spite of the floor's bounce the dropped ball must come to a full stop, not go on
    // trembling.
    EXPECT_NEAR(dropped.velocity.y, 0, 1e-4);
    EXPECT_NEAR(dropped.object().position().y, 0.025f, skin);
}

TEST_F(PhysicsTest, QueriesAreExactAndSeeThisMomentNearestFirst) {
    Object& far = Box("far", {0, 0}).object();
    BoxCollider& near = Box("near", {5, 0});
    near.trigger = true;
    EXPECT_EQ(Physics::OverlapPoint({0, 0}), far.Get<Collider>());
    // No frame runs between the move and the query, so a query must see changes at once. A lower z
    // counts as nearer and puts this box first.
    near.object().SetPosition(Vec3{0, 0, -1});
    // The point is the shared corner of both boxes: for a point, the edge belongs to the shape.
    EXPECT_THAT(Names(Physics::OverlapPointAll({0.5f, 0.5f})), ElementsAre("near", "far"));
    far.SetLayer(Layer("Walls"));
    EXPECT_THAT(Names(Physics::OverlapPointAll({0, 0}, {far.layer()})), ElementsAre("far"));
    near.SetEnabled(false);

    // The far box ends at x 0.5. An area or a circle that begins exactly there only touches it and
    // finds nothing, unlike a point on the edge.
    for (const auto& [x, overlaps] : {std::pair{0.495f, true}, {0.5f, false}, {0.505f, false}}) {
        EXPECT_EQ(Physics::OverlapArea({{x, -1}, {2, 1}}).size(), overlaps) << x;
        EXPECT_EQ(Physics::OverlapCircle({x + 1, 0}, 1).size(), overlaps) << x;
    }
    // Turned by 45 degrees, the box reaches 0.707 along the axes, so 0.7 is inside. The area's
    // nearest corner at (0.4, 0.4) is outside the slanted side, though within the bounds, so
    // testing bounds alone would fail here.
    far.SetRotation(45);
    EXPECT_TRUE(Physics::OverlapPoint({0.7f, 0}));
    EXPECT_THAT(Physics::OverlapArea({{0.4f, 0.4f}, {1, 1}}), IsEmpty());
}

TEST_F(PhysicsTest, ARayGivesTheFirstHitOnEveryKindOfShape) {
    const std::vector<Vec2> ramp{{0, 0}, {0, 1}, {1, 0}};
    Box("box", {0, 0});
    Box("below", {0, -1});
    Ball({2, 0}, 0.5f);
    // Mirrored, the ramp covers x 4 to 5 and rises to the right. At 4.75 it is 0.75 high, so a ray
    // from y 2 travels 1.25 and meets a normal of 135 degrees.
    Spawn([&](Object& object) { object.Add<PolygonCollider>(ramp); }, Vec2{5, 0}).SetLocalScale({-1, 1});
    Spawn([&](Object& object) { object.Add<EdgeCollider>(ramp); }, Vec2{6, 0});

    // Origin, expected distance and angle of the normal. The second ray starts inside the box: it
    // hits at distance 0, with a normal that points back along the ray.
    const std::tuple<Vec2, float, float> cases[] = {
        {{0, 2}, 1.5f, 90}, {{0, 0.4f}, 0, 90}, {{2, 2}, 1.5f, 90}, {{4.75f, 2}, 1.25f, 135}, {{6.75f, 2}, 1.75f, 45}};
    for (const auto& [origin, distance, normalAngle] : cases) {
        // The direction has length 3, yet the distances are expected in world units, so its length
        // must not scale the result.
        const std::optional<RayHit> hit = Physics::Raycast(origin, {0, -3}, 10);
        ASSERT_TRUE(hit) << origin.x;
        EXPECT_NEAR(hit->distance, distance, 1e-4);
        EXPECT_NEAR(AngleOf(hit->normal), normalAngle, 0.01);
        // A ray that ends 0.005 short of the surface must miss, so shapes have no margin around
        // them for queries.
        EXPECT_FALSE(Physics::Raycast(origin, {0, -1}, distance - 0.005f));
    }
    EXPECT_FALSE(Physics::Raycast({0.505f, 2}, {0, -1}, 10));
    EXPECT_FALSE(Physics::Raycast({0, 0.505f}, {0, 1}, 10));

    // The last corner is a dent. Such a polygon is reported as an error, and the test goes on.
    Spawn([](Object& dart) { dart.Add<PolygonCollider>(std::vector<Vec2>{{0, 0}, {2, 1}, {0, 2}, {1, 1}}); });
    ExpectError("convex");
}

TEST_F(PhysicsTest, APileThatIsMeddledWithAtRandomRunsTheSameTwice) {
    const auto run = [this] {
        Launch();
        // A fixed seed gives both runs the same meddling, so a difference can only come from the
        // engine.
        std::mt19937 dice(7);
        Box("floor", {0, -1}, {50, 1});
        std::vector<Object*> pile;
        for (int i = 0; i < 20; ++i) {
            Body& body = Embody(Box(std::to_string(i), {0.05f * i, 0.6f * i}, {0.5f, 0.05f + 0.02f * i}));
            body.fixedRotation = false;
            pile.push_back(&body.object());
        }
        for (int frame = 0; frame < 600; ++frame) {
            // Each roll is a statement of its own, which fixes the order in which the dice are
            // used.
            Object& one = *pile[dice() % pile.size()];
            Object& other = *pile[dice() % pile.size()];
            switch (dice() % 6) {
                // Covers a width of nothing, a sliver, a mirrored box and a plain one.
                case 0: one.SetLocalScale({std::array{0.0f, 0.01f, -1.0f, 1.0f}[dice() % 4], 1}); break;
                case 1: one.SetActive(dice() % 4 != 0); break;
                case 2: one.Get<Body>()->SetEnabled(dice() % 4 != 0); break;
                // The remainders 0 to 4 become 0, 1, 2, 0, 1, so the value is always one of the
                // first three types.
                case 3: one.Get<Body>()->type = static_cast<BodyType>(dice() % 5 % 3); break;
                case 4: one.Get<Collider>()->trigger = dice() % 4 == 0; break;
                // An object must not become a child of its own descendant. In that case it goes to
                // the scene, as it also does on half of the other rolls.
                default: one.SetParent(other.IsWithin(one) || dice() % 2 ? RunState<World>().scene() : other);
            }
            Frames(1);
        }
        for (const Object* one : pile) Log("{} {}", one->position().x, one->position().y);
        return Take("log");
    };
    const std::vector<std::string> first = run();
    // The positions give only 20 lines, so more than 100 proves that contacts were logged too and
    // that the comparison is not an empty one.
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(first, run());
}

}  // namespace
}  // namespace engine
