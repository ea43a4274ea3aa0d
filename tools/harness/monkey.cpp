// The harness's monkey: a player who does anything, in any order, too fast.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "tools/harness/harness.h"

namespace harness {

using engine::FindObjects;
using engine::Input;
using engine::InputEvent;
using engine::KeyDown;
using engine::KeyUp;
using engine::Object;
using engine::Rng;
using engine::Screen;
using engine::Time;
using engine::TouchDown;
using engine::TouchUp;
using engine::Typing;
using engine::Ui;
using engine::Vec2;
using engine::WheelTurn;
using engine::Widget;

namespace {

// A name that stands twice, such as Left, gives Pick two places to land on.
constexpr std::array keys{"Left", "Right", "Up", "Down", "Space", "Left",   "Right",     "Up",
                          "W",    "A",     "S",  "D",    "P",     "Return", "Backspace", Input::secondaryButton};
// Text that is awkward to show or store: accents, a path, an unclosed tag, and a lone 0xFF byte,
// which is never valid UTF-8.
constexpr std::array words{"a", "Mèo ", "../", "7", "<color=#", "\xff"};

Vec2 AnyPoint(Rng& random) {
    return Screen::Bounds().At({random.Float(0, 1), random.Float(0, 1)});
}

/// Where something that reacts can be touched, if a few tries find such a place.
Vec2 Aim(Rng& random) {
    const std::vector<Object*> targets = FindObjects(IsClickable);
    // The tries are bounded because every target may be covered or off the screen. With no targets
    // the loop is skipped before Pick sees an empty list.
    for (int tries = 0; tries < 12 && !targets.empty(); ++tries) {
        const Object& target = *random.Pick(targets);
        const Vec2 point = TouchPoint(target);
        // The topmost widget there must be the target's own. A target without a widget passes only
        // where no widget covers it.
        if (Screen::Bounds().Contains(point) && Ui::WidgetAt(point) == target.Get<Widget>()) return point;
    }
    return AnyPoint(random);
}

void Hold(Harness& harness, Rng& random, InputEvent down, InputEvent up) {
    Input::Feed(std::move(down));
    harness.Frames(random.Int(1, 30));
    if (random.Chance(0.3f)) harness.TapAt(Aim(random));
    // No frame runs after this. The frames that Monkey runs after each move follow the release.
    Input::Feed(std::move(up));
}

// The weights below add up to 100, so each reads as a percentage. Lambdas without captures convert
// to plain function pointers, which keeps the table constexpr.
struct Move {
    int weight;
    void (*make)(Harness&, Rng&);
};

constexpr Move moves[] = {
    {50, [](Harness& h, Rng& r) { h.TapAt(Aim(r)); }},
    {8, [](Harness& h, Rng& r) { h.TapAt(AnyPoint(r)); }},
    {14,
     [](Harness& h, Rng& r) {
         // Both points are drawn in statements of their own, since the order in which arguments
         // are evaluated is unspecified and the seed must give the same drag.
         const Vec2 from = r.Chance(0.5f) ? Aim(r) : AnyPoint(r);
         const Vec2 to = AnyPoint(r);
         h.Drag(from, to, r.Float(0.03f, 0.4f));
     }},
    {8,
     [](Harness& h, Rng& r) {
         Hold(h, r, TouchDown{1, Aim(r)}, TouchUp{1});
     }},
    {12,
     [](Harness& h, Rng& r) {
         // Picked once, so that the key released is the key pressed.
         const char* key = r.Pick(keys);
         Hold(h, r, KeyDown{key}, KeyUp{key});
     }},
    {2, [](Harness& h, Rng&) { h.PressKey(Input::backKey); }},
    {2, [](Harness&, Rng& r) { Input::Feed(Typing{r.Pick(words)}); }},
    {2, [](Harness&, Rng& r) { Input::Feed(WheelTurn{r.Int(-2, 3)}); }},
    {2, [](Harness& h, Rng& r) { h.Wait(r.Float(1, 4)); }},
};

const Move& PickMove(Rng& random) {
    int total = 0;
    for (const Move& move : moves) total += move.weight;
    const Move* move = moves;
    // Walks the table, taking off each weight passed: a roll of 60 becomes 10, then 2, which is
    // below 14 and so picks the drag. The roll must stay below the total, or the walk would leave
    // the table.
    for (int roll = random.Int(0, total); roll >= move->weight; ++move) roll -= move->weight;
    return *move;
}

}  // namespace

void Harness::Monkey(float seconds) {
    Rng random = Rng(options.seed + Time::FrameCount()).Fork();
    // The time is checked only between moves, so the last one may run past the end.
    for (const double end = Time::FrameClock() + seconds; Time::FrameClock() < end;) {
        PickMove(random).make(*this, random);
        Frames(random.Int(1, 15));
    }
}

}  // namespace harness
