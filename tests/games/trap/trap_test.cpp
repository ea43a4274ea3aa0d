/*
 * Drives the trap player along a written route by pressing and letting go of keys, one frame at a
 * time. Follow splits the route into moves, Move turns each into loops run by While or For, and
 * these advance the game through Step. Keys of a route pass through Hold, whose set held_ mirrors
 * what has been sent, so a loop can ask for the same key in each frame. Follow must set level_
 * before a loop runs, because Over compares the shown level with it and ends the loops on a change
 * or a death. The last functions measure which parts of a level lie under the controls and the
 * HUD.
 */
#include "tests/games/trap/trap_test.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/render/visual.h"
#include "engine/ui/widget.h"
#include "games/trap/level_sets.h"

using namespace engine;
using trap::CurrentControls;

void TrapTest::OpenTrap() {
    Boot();
    // A key left here from an earlier run would count as down already, and Hold would send no
    // press for it.
    held_.clear();
    input.Frames(130);
    input.Tap("EnterMM");
    input.Tap("PlayTrap");
    input.Frames(20);
}

void TrapTest::StartWorld(trap::LevelSet world) {
    input.Tap("OnClick1LifeMode");
    input.Frames(20);
    input.Tap(world == trap::LevelSet::classic ? "SetupGame:classic" : "SetupGame:new");
}

// The level is saved before the world starts. For a level above 0, the one that shows first is
// then won by its own solution, so a broken first route fails here too.
void TrapTest::JumpToLevel(trap::LevelSet world, int level) {
    Prefs::SetInt(world == trap::LevelSet::classic ? "savelevel1" : "savelevelhard1", level);
    StartWorld(world);
    if (level > 0) {
        ASSERT_TRUE(Wins(world));
    }
}

void TrapTest::OpenAt(trap::LevelSet world, int level) {
    OpenTrap();
    Prefs::SetInt("Rate", 1);
    JumpToLevel(world, level);
}

/// The descent counts as begun once it shows, which is a little before the level's number changes.
int TrapTest::ShownLevel() {
    const trap::TrapGameManager& game = Game();
    // With currentLevel at 3 this gives 3 while child 3 of allLevels is active, and 4 once it is
    // switched off.
    return game.allLevels->Child(game.currentLevel).activeSelf() ? game.currentLevel : game.currentLevel + 1;
}

/// Whether an orbiting brick was at that place `slop` seconds ago, or will be in as many seconds if that is negative,
/// judging by how far each has moved since the last frame, which `last` keeps.
static bool IsBrickAt(Vec2 place, float slop, std::map<const Object*, Vec2>& last) {
    bool isThere = false;
    for (const Object* brick :
         FindObjects([](const Object& object) { return object.name == "OrbitingBrick" && object.active(); })) {
        const Vec2 now = brick->position();
        const auto before = last.find(brick);
        const Vec2 velocity = before == last.end() ? Vec2{0} : (now - before->second) / Time::frame;
        // For a brick moving right at 2 units a second, a slop of 0.1 tests the point 0.2 behind
        // it and -0.1 the point 0.2 ahead. A brick seen for the first time has no known velocity
        // and cannot match yet.
        isThere = isThere || (before != last.end() && glm::distance(now - velocity * slop, place) < 0.1f);
        last[brick] = now;
    }
    return isThere;
}

bool TrapTest::Over() const {
    return Player().dead || ShownLevel() != level_;
}

void TrapTest::Hold(const std::string& key, bool down) {
    // insert and erase report whether the set changed, so the key event goes out only when the
    // state of the key does.
    if (down ? held_.insert(key).second : held_.erase(key) > 0) input.Key(key, down);
}

void TrapTest::Step() {
    input.Frames(1);
    if (onFrame) onFrame();
    ++sinceStroke_;
    if (Time::Scale() > 0) return;
    // A copy, since Hold erases from held_ during the loop, and the same keys must be pressed
    // again once the prompt is gone.
    const std::set<std::string> held = held_;
    for (const std::string& key : held) Hold(key, false);  // the rate prompt keeps keys from the controls
    input.Frames(20);
    input.Tap("NoRate");
    for (const std::string& key : held) Hold(key, true);
}

// Asks `going` before each frame, so a condition that also steers sets the keys that frame will
// see. Gives up after 15 seconds' worth of steps, which keeps a stuck route from running forever.
void TrapTest::While(const std::function<bool()>& going) {
    for (int left = 15 * Time::framesPerSecond; left > 0 && !Over() && going(); --left) Step();
}

void TrapTest::For(float seconds, const std::function<void()>& each) {
    const double end = Time::Now() + seconds;
    While([&] {
        // Runs before the clock is checked, so even a length of zero sets the keys once, though no
        // frame follows.
        each();
        return Time::Now() < end;
    });
}

void TrapTest::SteerTo(float x) {
    const float speed = Player().onIce ? Player().iceSpeed : 0;
    // The product keeps the sign of the speed: at 3 units a second it takes off 9 / 12 = 0.75, so
    // the key is let go 0.75 before the mark, and at -3 it adds as much.
    const float left = x - Place().x - speed * std::abs(speed) / 12;  // on ice, allowing for the braking
    Hold("Right", left > 0.03f);
    Hold("Left", left < -0.03f);
}

void TrapTest::KeepHeight(float y) {
    if (Player().currentControls == CurrentControls::submarine) {
        // The threshold depends on whether Up is held, to avoid flickering: for a height of 2 it
        // is pressed below 1.95 and kept until 2.1. Down starts only above 2.2, so the two never
        // overlap.
        Hold("Up", Place().y < y - (held_.contains("Up") ? -0.1f : 0.05f));
        Hold("Down", Place().y > y + 0.2f);
        return;
    }
    // Judges by the height expected in half a second: 1 below the mark but rising at 1.5, the
    // player is only 0.25 off and needs no stroke. As strokes are more than 15 frames apart, the
    // next call lets go of the key.
    const float off = y - Place().y - Player().rb->velocity.y * 0.5f;
    const bool strokes = sinceStroke_ > 15 && std::abs(off) > 0.3f;
    if (strokes) sinceStroke_ = 0;
    Hold("Up", strokes && off > 0);
    Hold("Down", strokes && off < 0);
}

void TrapTest::Move(std::istringstream words, float slop) {
    std::string verb, key;
    float a = 0, b = 0;
    words >> verb;
    verb == "tap" ? words >> key : verb == "hold" ? words >> key >> a : words >> a >> b;
    const float way = a > Place().x ? 1 : -1;
    // Turns seconds into distance along the way of travel: out of water, `run 5` from 3 with a
    // slop of 0.1 ends at 5.22, and from 7 at 4.78.
    const float x = a + way * slop * (Player().currentControls == CurrentControls::underWater ? 1.2f : 2.2f);
    const auto isShort = [&](float mark) { return (mark - Place().x) * way > 0.03f; };
    if (verb == "run") {
        // Aims one unit beyond the mark, so that on ice the allowance for braking does not let go
        // of the key as early.
        While([&] { return SteerTo(x + way), isShort(x); });
    } else if (verb == "jump") {
        Hold("Up", true);
        // Gives the player time to leave the ground; the next loop would end at once if they still
        // counted as grounded.
        For(0.12f, [&] { SteerTo(x); });
        While([&] { return SteerTo(x), !Player().grounded; });
    } else if (verb == "go") {
        While([&] {
            return SteerTo(x), KeepHeight(b), std::abs(x - Place().x) > 0.06f || std::abs(b - Place().y) > 0.3f;
        });
    } else if (verb == "hold") {
        const std::vector<std::string_view> keys = Split(key, '+');
        for (const std::string_view one : keys) Hold(std::string(one), true);
        For(a + slop);
        for (const std::string_view one : keys) Hold(std::string(one), false);
    } else if (verb == "hover") {
        For(b + slop, [&] { SteerTo(Place().x), KeepHeight(a); });
    } else {
        if (verb == "duck" || verb == "tap") Hold(verb == "tap" ? key : "Down", true);
        const float spot = Place().x;
        SteerTo(spot);
        if (verb == "ride") While([&] { return isShort(a + way * slop); });
        std::map<const Object*, Vec2> last;
        if (verb == "meet") While([&] { return !IsBrickAt({a, b}, slop, last); });
        // Off the ice the target is wherever the player is now, so nothing resists being carried;
        // on ice they are steered back to the spot. The floor of 0.05 s keeps a tap with no
        // length, or an early one, from vanishing.
        if (verb != "ride" && verb != "meet")
            For(std::max(a + slop, 0.05f), [&] { SteerTo(Player().onIce ? spot : Place().x); });
    }
    const bool wasJumping = held_.contains("Up");
    Hold("Up", false);
    Hold("Down", false);
    // Plays a frame with Up released, so that a jump right after this move is a new press. Left
    // and Right stay as they are until the next steering or the end of Follow.
    if (wasJumping && !Over()) Step();
}

void TrapTest::Follow(const std::string& route, const Slop& slop) {
    level_ = ShownLevel();
    trail_.clear();
    const double start = Time::Now();
    for (const std::string_view move : Split(route, ';')) {
        if (Over()) break;
        const float off = slop();
        Move(std::istringstream(std::string(move)), off);
        trail_ +=
            fmt::format("{} {:+.3f} ({:.2f}, {:.2f}) {:.2f} s;", move, off, Place().x, Place().y, Time::Now() - start);
    }
    for (const char* key : {"Left", "Right"}) Hold(key, false);
    Step();
}

testing::AssertionResult TrapTest::Wins(trap::LevelSet world, const Slop& slop) {
    const int level = ShownLevel();
    Follow(RoutesOf(world).at(level).solution, slop);
    if (ShownLevel() > level) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "level " << level << (Player().dead ? ", died: " : ", stuck: ") << trail_;
}

void TrapTest::AwaitRestart() {
    ASSERT_TRUE(WaitUntil([] { return !Player().dead; }, 3));
}

std::vector<Cover> TrapTest::Covers() {
    std::vector<Cover> covers;
    for (const Object* part : Game().canvas->Find("GameplayScreen")->Children()) {
        if (!part->active()) continue;
        // A part with none of the three components keeps this size, and HiddenBy then never counts
        // it.
        Vec2 size{0};
        if (const Ref<Widget> widget = part->Get<Widget>()) {
            size = widget->size;
        } else if (const Ref<Sprite> sprite = part->Get<Sprite>()) {
            size = sprite->size;
        } else if (const Ref<Text> text = part->Get<Text>()) {
            size = text->layout().extent;
        }
        covers.push_back({part->name, ToScreen(*part).Bounds(Rect::Around({}, size))});
    }
    return covers;
}

std::optional<Rect> TrapTest::Extent(Object& object, bool onesThatAreOn) {
    std::optional<Rect> extent;
    for (const Collider* collider : object.GetAllBelow<Collider>()) {
        // With onesThatAreOn false, a collider that is switched off still counts as long as its
        // object is active. If none counts, the result is empty.
        if (onesThatAreOn ? !collider->running() : !collider->object().active()) continue;
        const Rect bounds = Camera::View().Bounds(collider->Bounds());
        extent = extent ? extent->Union(bounds) : bounds;
    }
    return extent;
}

std::string TrapTest::HiddenBy(const Rect& area, const std::vector<Cover>& covers) {
    constexpr float sliver = 4;  // design pixels
    std::string names;
    for (const Cover& cover : covers) {
        const Vec2 hidden = area.Intersection(cover.area).size();
        // Both sides must exceed the sliver: an overlap 100 wide and 3 high hides nothing that
        // matters.
        if (hidden.x > sliver && hidden.y > sliver) names += (names.empty() ? "" : ", ") + cover.name;
    }
    return names;
}
