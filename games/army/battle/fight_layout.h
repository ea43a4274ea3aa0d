// Where the fighters are drawn, as against where they stand.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "games/army/battle/c_actor.h"

#include <set>
#include <vector>

namespace army {

/// One who fights hand to hand reaches no further than its arm, and would stand inside a large target's body; those
/// who fight one target, or targets side by side, would stand inside each other's; and units may be placed closer
/// than they are wide. So each frame every fighter is given a place of its own to be drawn at: a unit near where it
/// stands, and one who attacks hand to hand beside its target, each at the nearest place where no more than a share
/// of any body in a fight lies under the bodies and the bars drawn over it. A place is kept from frame to frame while
/// it is about as near as the best, so that nobody shuffles about.
class FightLayout {
public:
    void Arrange(const std::vector<engine::Ref<cActor>>& units, const std::vector<engine::Ref<cActor>>& enemies);

private:
    /// Where one was drawn, and whom it fought from which side.
    struct Kept {
        const cActor* fighter = nullptr;
        const cActor* target = nullptr;
        float out = 1;  // the way along x from its target
        engine::Vec2 centre{0};
    };

    /// Where a unit was drawn, and what it was like then.
    struct Stand {
        const cActor* unit = nullptr;
        engine::Vec2 position{0};
        engine::Vec2 size{0};
        engine::Vec2 centre{0};
    };

    /// Gives each unit a place near where it stands, among the units alone, so that no fight that starts or ends and
    /// no enemy that walks by moves any. Units stay where they are put, so that their places change with the army
    /// alone.
    void PlaceUnits(const std::vector<engine::Ref<cActor>>& units);
    const Kept* Before(const cActor& fighter) const;
    /// The enemies that are given places, in the order they are given them.
    std::vector<const cActor*> InTurn(const std::vector<engine::Ref<cActor>>& enemies,
                                      const std::set<const cActor*>& engaged) const;
    /// The way along x from its target that one who attacks it is drawn.
    float Side(const cActor& enemy) const;

    std::vector<Stand> units_;
    std::vector<Kept> kept_;  // of the enemies in the frame before, in the order they were given their places
};

}  // namespace army
