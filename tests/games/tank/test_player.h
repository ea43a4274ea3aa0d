// A simple player: one finger on the pad and one on the fire button.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "games/tank/battle/field_controller.h"
#include "games/tank/battle/layers.h"
#include "games/tank/battle/movement.h"
#include "games/tank/tank_game_manager.h"
#include "tools/harness/sight.h"

namespace tank {

class TestPlayer {
public:
    /// Sets its fingers for the next frame. False once the stage is won or lost.
    bool Play() {
        const TankGameManager& game = TankGameManager::getInstance();
        const bool goesOn = game.phase() == TankGameManager::Phase::battle && !game.isGameOver();
        const Plan plan = goesOn ? MakePlan(FieldController::Instance->FindBlock(Block::Player1)->object()) : Plan{};
        constexpr const char* padButtons[] = {"MoveUp", "MoveRight", "MoveDown", "MoveLeft"};
        Press(0, plan.way ? padButtons[static_cast<int>(*plan.way)] : "");
        Press(1, plan.fire ? "FireNow" : "");
        return goesOn;
    }

private:
    struct Plan {
        std::optional<Direction> way;
        bool fire = false;
    };

    static constexpr std::array ways{Direction::Top, Direction::Right, Direction::Bottom, Direction::Left};

    static bool IsOpen(engine::Int2 cell) {
        const engine::Ref<BlockController> block = FieldController::Instance->GetCell(cell);
        const Block kind = block ? block->TypeItem : Block::Empty;
        return FieldController::Instance->Contains(cell) && InfoOf(kind).quarters == 0 && kind != Block::Water &&
               kind != Block::Base;
    }

    /// Places on the lattice are counted in half cells.
    static engine::Int2 PlaceOf(const engine::Object& tank) { return CellAt(tank.position() * 2.0f); }
    static bool Fits(engine::Int2 place) {
        const engine::Int2 low = place >> 1, high = (place + 1) >> 1;
        return IsOpen(low) && IsOpen(high) && IsOpen({low.x, high.y}) && IsOpen({high.x, low.y});
    }

    /// Whether an enemy, or an enemy's bullet, is the first thing that either edge of a shot would meet.
    static bool SeesFoe(engine::Vec2 from, Direction way) {
        const engine::LayerMask seen{engine::Layer(), Layers().enemy, Layers().enemyBullet};
        return std::ranges::any_of(std::array{-0.25f, 0.25f}, [&](float aside) {
            const engine::Vec2 origin = RoundPosition(from, way) + engine::Perpendicular(VectorOf(way)) * aside;
            const std::optional<engine::RayHit> hit =
                engine::Physics::Raycast(origin, VectorOf(way), standardFieldSide, seen);
            return hit && hit->collider->object().layer() != engine::Layer();
        });
    }

    /// The first step of the shortest way to an enemy that has come into the lower half of the field.
    static std::optional<Direction> WayToEnemy(engine::Int2 start) {
        std::vector<engine::Int2> seen;
        for (const engine::Object* enemy : engine::FindAllTagged(tags::enemy)) {
            if (PlaceOf(*enemy).y < standardFieldSide) seen.push_back(PlaceOf(*enemy));
        }
        for (std::size_t next = 0; next < seen.size(); ++next) {
            for (const Direction way : ways) {
                const engine::Int2 place = seen[next] - engine::Int2{VectorOf(way)};
                if (place == start) return way;
                if (Fits(place) && std::ranges::find(seen, place) == seen.end()) seen.push_back(place);
            }
        }
        return std::nullopt;
    }

    static Plan MakePlan(const engine::Object& tank) {
        if (SeesFoe(tank.position(), tank.Get<Movement>()->CurrentDirection)) return {.fire = true};
        for (const Direction way : ways) {
            if (SeesFoe(tank.position(), way)) return {way};
        }
        return {WayToEnemy(PlaceOf(tank))};
    }

    void Press(int finger, const std::string& button) {
        const std::string before = std::exchange(held_[finger], button);
        if (before == button) return;
        if (!before.empty()) engine::Input::Feed(engine::TouchUp{finger});
        if (!button.empty())
            engine::Input::Feed(engine::TouchDown{finger, harness::TouchPoint(*engine::FindNamed(button))});
    }

    std::array<std::string, 2> held_;
};

}  // namespace tank
