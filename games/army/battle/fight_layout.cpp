#include "games/army/battle/fight_layout.h"

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "games/army/battle/hero_cam.h"
#include "games/army/battle/rules.h"

namespace army {

using engine::Int2;
using engine::Rect;
using engine::Ref;
using engine::Vec2;

namespace {

// The most of a body in a fight, by the box round it, that may lie under other bodies and bars.
constexpr float mostCovered = 0.3f;
// How much nearer than its place of the frame before, in widths and heights of its body, a place must be for one
// to leave it.
constexpr float keeping = 0.6f;
// How far above and below the field a body may be drawn, in world units.
constexpr float acrossField = 0.5f;

/// A place to be drawn at: how far from its anchor, in widths of the body away from its target and heights of it
/// across the lane, and how far that is.
struct Step {
    Vec2 offset;
    float cost = 0;
};

std::vector<Step> Steps(Int2 low, Int2 high, Vec2 pitch) {
    std::vector<Step> steps;
    for (int column = low.x; column <= high.x; ++column) {
        for (int row = low.y; row <= high.y; ++row) {
            const Vec2 offset = Vec2{Int2{column, row}} * pitch;
            steps.push_back({offset, std::abs(offset.x) + std::abs(offset.y)});
        }
    }
    std::ranges::stable_sort(steps, {}, &Step::cost);
    return steps;
}

/// One who attacks: beside its target, or in columns further out and rows across the lane.
const std::vector<Step>& AttackerSteps() {
    static const std::vector<Step> steps = Steps({0, -4}, {8, 4}, {0.55f, 0.5f});
    return steps;
}

/// A unit: no further than half its body from where it stands.
const std::vector<Step>& UnitSteps() {
    static const std::vector<Step> steps = Steps({-2, -2}, {2, 2}, {0.25f, 0.25f});
    return steps;
}

cActor::Overhead Moved(cActor::Overhead parts, Vec2 by) {
    for (Rect& part : parts) part = {part.min + by, part.max + by};
    return parts;
}

float Area(const Rect& rect) {
    const Vec2 size = rect.size();
    return size.x * size.y;
}

float Overlap(const Rect& one, const Rect& other) {
    return one.Overlaps(other) ? Area(one.Intersection(other)) : 0;
}

float Overlap(const cActor::Overhead& parts, const Rect& other) {
    float sum = 0;
    for (const Rect& part : parts) sum += Overlap(part, other);
    return sum;
}

/// A fighter where it is to be drawn.
struct Drawn {
    const cActor* fighter = nullptr;
    Vec2 centre{0};
    Rect body;
    Rect reach;                 // of its arms, as it strikes
    cActor::Overhead overhead;  // drawn over every body
    bool engaged = false;
    float covered = 0;  // of the body's area, under others
};

/// What a fighter's drawing takes up, from its middle: looked up once for all the places it may be given.
struct Shape {
    Vec2 size;
    float reach = 0;
    cActor::Overhead overhead;
};

Shape ShapeOf(const cActor& fighter) {
    return {fighter.DrawnSize(), fighter.DrawnReach(), fighter.OverheadParts()};
}

Drawn DrawnAt(const cActor& fighter, const Shape& shape, Vec2 centre, bool engaged) {
    return {&fighter,
            centre,
            Rect::Around(centre, shape.size),
            Rect::Around(centre, Vec2{2 * shape.reach, shape.size.y}),
            Moved(shape.overhead, centre),
            engaged};
}

/// Where one may be drawn: the anchor that its steps go from, the way along x away from its target, and the steps.
struct Spot {
    Vec2 anchor;
    float out = 1;
    const std::vector<Step>& steps;
};

/// Whether a body drawn there is seen whole, and stands on the field.
bool Fits(const Shape& shape, Vec2 centre) {
    return centre.x + shape.reach <= HeroCam::RestingEdge() && centre.y >= field.min.y - acrossField &&
           centre.y <= field.max.y + acrossField;
}

/// Whether the one body is drawn over the other. Of two at the same height, either may be.
bool DrawnOver(const Drawn& one, const Drawn& other) {
    if (one.engaged != other.engaged) return one.engaged;
    return one.body.centre().y <= other.body.centre().y;
}

/// How much of the one lies under the other.
float Covering(const Drawn& over, const Drawn& under) {
    return (DrawnOver(over, under) ? Overlap(over.reach, under.body) : 0) + Overlap(over.overhead, under.body);
}

/// The fighters given their places so far, and the bars of those who are drawn where they stand.
class Placing {
public:
    Placing() = default;
    explicit Placing(std::vector<cActor::Overhead> bars) : bars_(std::move(bars)) {}

    /// The largest share of a body that would lie under others with that one added.
    float Worst(const Drawn& added) const {
        float mine = 0;
        for (const cActor::Overhead& bar : bars_) mine += Overlap(bar, added.body);
        float worst = 0;
        for (const Drawn& other : placed_) {
            mine += Covering(other, added);
            // Only those it lies over count: one already under others must not keep the newcomer from a clear place.
            const float over = Covering(added, other);
            if (over > 0) worst = std::max(worst, (other.covered + over) / Area(other.body));
        }
        return std::max(worst, mine / Area(added.body));
    }

    void Add(Drawn added) {
        for (const cActor::Overhead& bar : bars_) added.covered += Overlap(bar, added.body);
        for (Drawn& other : placed_) {
            added.covered += Covering(other, added);
            other.covered += Covering(added, other);
        }
        placed_.push_back(added);
    }

    /// The fighter at the nearest of the spot's places where no body lies too far under others, or where the one most
    /// under others lies least; or at `before`, its place of the frame before, while that is about as near and as
    /// clear.
    Drawn ClearPlace(const cActor& fighter, const Spot& spot, bool engaged, std::optional<Vec2> before) const {
        const Shape shape = ShapeOf(fighter);
        const Vec2 size = shape.size;
        std::optional<Vec2> best;
        Vec2 leastCovered = spot.anchor;
        float least = std::numeric_limits<float>::infinity();
        for (const Step& step : spot.steps) {
            const Vec2 centre = spot.anchor + step.offset * size * Vec2{spot.out, 1};
            if (!Fits(shape, centre)) continue;
            const float worst = Worst(DrawnAt(fighter, shape, centre, engaged));
            if (worst <= mostCovered) {
                best = centre;
                break;
            }
            if (worst < least) std::tie(least, leastCovered) = std::tie(worst, centre);
        }
        const Vec2 chosen = best.value_or(leastCovered);
        const auto cost = [&](Vec2 centre) { return glm::dot(glm::abs((centre - spot.anchor) / size), Vec2{1}); };
        const bool keeps = before && Fits(shape, *before) && cost(*before) <= cost(chosen) + keeping &&
                           Worst(DrawnAt(fighter, shape, *before, engaged)) <= (best ? mostCovered : least);
        return DrawnAt(fighter, shape, keeps ? *before : chosen, engaged);
    }

    const Drawn* Find(const cActor* fighter) const {
        const auto found = std::ranges::find(placed_, fighter, &Drawn::fighter);
        return found == placed_.end() ? nullptr : &*found;
    }

private:
    std::vector<cActor::Overhead> bars_;
    std::vector<Drawn> placed_;
};

/// Who strikes hand to hand, and whom they strike.
std::set<const cActor*> Engaged(const std::vector<Ref<cActor>>& units, const std::vector<Ref<cActor>>& enemies) {
    std::set<const cActor*> engaged;
    for (const auto* side : {&units, &enemies}) {
        for (const Ref<cActor>& fighter : *side) {
            if (!fighter->StrikesHandToHand()) continue;
            engaged.insert(fighter.get());
            engaged.insert(fighter->target().get());
        }
    }
    return engaged;
}

}  // namespace

const FightLayout::Kept* FightLayout::Before(const cActor& fighter) const {
    const auto found = std::ranges::find(kept_, &fighter, &Kept::fighter);
    return found == kept_.end() ? nullptr : &*found;
}

std::vector<const cActor*> FightLayout::InTurn(const std::vector<Ref<cActor>>& enemies,
                                               const std::set<const cActor*>& engaged) const {
    // Those who are struck and strike nobody hand to hand, where they stand; then the bosses and then the others who
    // attack, beside their targets: those who had a place in the frame before in the order they had it, so that a
    // newcomer takes a place that is left and pushes nobody out of theirs. Who neither fights hand to hand nor is
    // struck is drawn where it stands, behind every fight.
    const auto group = [](const cActor& enemy) { return !enemy.FightsHandToHand() ? 0 : enemy.isBoss() ? 1 : 2; };
    std::vector<std::tuple<int, std::size_t, const cActor*>> order;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const cActor& enemy = *enemies[i];
        if (!enemy.FightsHandToHand() && !engaged.contains(&enemy)) continue;
        const Kept* before = Before(enemy);
        const std::size_t rank = before ? static_cast<std::size_t>(before - kept_.data()) : kept_.size() + i;
        order.emplace_back(group(enemy), rank, &enemy);
    }
    std::ranges::sort(order);
    std::vector<const cActor*> inTurn;
    for (const auto& [group, rank, enemy] : order) inTurn.push_back(enemy);
    return inTurn;
}

float FightLayout::Side(const cActor& enemy) const {
    // It keeps to the side it came from while it fights the same target.
    const Kept* before = Before(enemy);
    if (before && before->target == enemy.target().get()) return before->out;
    const float gap = enemy.position().x - enemy.target()->position().x;
    return gap == 0 ? -static_cast<float>(enemy.side()) : std::copysign(1.0f, gap);
}

void FightLayout::PlaceUnits(const std::vector<Ref<cActor>>& units) {
    const bool same = std::ranges::equal(units, units_, [](const Ref<cActor>& unit, const Stand& stand) {
        return unit.get() == stand.unit && unit->position() == stand.position && unit->DrawnSize() == stand.size;
    });
    if (same) return;
    Placing placing;
    std::vector<Stand> placed;
    for (const Ref<cActor>& unit : units) {
        const auto before = std::ranges::find(units_, unit.get(), &Stand::unit);
        const Drawn drawn = placing.ClearPlace(*unit, {unit->position(), 1, UnitSteps()}, false,
                                               before != units_.end() ? std::optional(before->centre) : std::nullopt);
        placing.Add(drawn);
        placed.push_back({unit.get(), unit->position(), unit->DrawnSize(), drawn.centre});
    }
    units_ = std::move(placed);
}

void FightLayout::Arrange(const std::vector<Ref<cActor>>& units, const std::vector<Ref<cActor>>& enemies) {
    const std::set<const cActor*> engaged = Engaged(units, enemies);
    const std::vector<const cActor*> inTurn = InTurn(enemies, engaged);
    std::vector<cActor::Overhead> bars;
    for (const Ref<cActor>& enemy : enemies) {
        if (std::ranges::count(inTurn, enemy.get()) == 0)
            bars.push_back(Moved(enemy->OverheadParts(), enemy->position()));
    }
    Placing placing(std::move(bars));
    std::vector<Kept> kept;
    const auto place = [&](const cActor& fighter, const Spot& spot, bool isEngaged) {
        const Kept* before = Before(fighter);
        const Drawn drawn =
            placing.ClearPlace(fighter, spot, isEngaged, before ? std::optional(before->centre) : std::nullopt);
        kept.push_back({&fighter, fighter.target().get(), spot.out, drawn.centre});
        placing.Add(drawn);
    };

    PlaceUnits(units);
    for (const Stand& stand : units_)
        placing.Add(DrawnAt(*stand.unit, ShapeOf(*stand.unit), stand.centre, engaged.contains(stand.unit)));

    static const std::vector<Step> here{{Vec2{0}, 0}};
    for (const cActor* enemy : inTurn) {
        const Drawn* target = enemy->FightsHandToHand() ? placing.Find(enemy->target().get()) : nullptr;
        if (!target) {
            place(*enemy, {enemy->position(), 1, here}, engaged.contains(enemy));
            continue;
        }
        const float out = Side(*enemy);
        const float apart = (enemy->DrawnSize().x + target->body.size().x) / 2;  // the two bodies touch
        place(*enemy, {target->body.centre() + Vec2{out * apart, 0}, out, AttackerSteps()}, engaged.contains(enemy));
    }
    kept_ = std::move(kept);

    for (const auto* side : {&units, &enemies}) {
        for (const Ref<cActor>& fighter : *side) {
            const Drawn* drawn = placing.Find(fighter.get());
            fighter->DrawAside(drawn ? drawn->body.centre() - fighter->position() : Vec2{0}, drawn && drawn->engaged);
        }
    }
}

}  // namespace army
