// The battle field: a grid of blocks, one world unit to a cell, and all that comes and goes on it during a stage.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"
#include "games/tank/battle/block_controller.h"
#include "games/tank/consts.h"
#include "games/tank/editor/level_file.h"

namespace tank {

class FieldController : public engine::Component {
public:
    static inline engine::Ref<FieldController> Instance;

    std::string Name;  // of the loaded level
    /// The template of a kind of block; none for Empty, or for a value that is no kind.
    engine::Template (*GetPrefab)(Block) = nullptr;
    /// Gives the new Area.
    engine::Event<engine::Rect> resized;

    /// Width and height, in cells.
    engine::Int2 size() const { return size_; }
    /// In the world. Cell (x, y) has its centre at (x, y).
    engine::Rect Area() const { return {engine::Vec2{-0.5f}, engine::Vec2{size_} - 0.5f}; }
    bool Contains(engine::Int2 cell) const;
    /// Whether the scene is the level editor's.
    bool EditorMode() const;

    /// None for an empty cell, or for one outside the field.
    engine::Ref<BlockController> GetCell(engine::Int2 cell) const;
    /// There is at most one base, and one tank of each player: a second takes the first away.
    void SetCell(engine::Int2 cell, Block kind);
    /// The first of that kind, column by column from the bottom left.
    engine::Ref<BlockController> FindBlock(Block kind) const;

    void Load(std::string name, bool singlePlayer, const BlockGrid& blocks, const SpawnOrder& spawnEnemies);
    /// Replaces all that is on the field.
    void Lay(const BlockGrid& blocks);
    /// Nothing that goes this way reports its end.
    void Clear();
    bool Save(const std::string& name);

    // Each makes a copy of the template that lasts until the field is cleared, at most.
    engine::Object& AddOtherObject(const engine::Template& prefab, engine::Vec2 position) {
        return engine::Spawn(prefab, position, otherObjects_);
    }
    engine::Object& AddEnemy(const engine::Template& prefab, engine::Vec2 position) {
        return engine::Spawn(prefab, position, enemies_);
    }

    /// Takes the place of the bonus that is lying on the field.
    void SetBonus(engine::Ref<engine::Object> bonus);
    /// A corner of four cells, away from the base and the players' own cells if there is room for that.
    engine::Vec2 GetBonusRandomPosition() const;

    // What the bonuses do.
    void FreezedEnemies() { timeFreezed_ = engine::Time::Now() + Consts::TimeFreeze; }
    bool AreEnemiesFreezed() const { return timeFreezed_ && engine::Time::Now() <= *timeFreezed_; }
    void ExplosionEnemies();
    void ProtectBase() { Start(KeepBaseProtected()); }

private:
    enum class Ring { metal, brick };

    void OnCreate() override;

    int IndexOf(engine::Int2 cell) const { return cell.x * size_.y + cell.y; }
    Block KindAt(engine::Int2 cell) const;
    bool IsRoomForBonus(engine::Int2 cell) const;
    engine::Sequence KeepBaseProtected();
    void PutRing(engine::Int2 centre, Ring ring);

    engine::Int2 size_{standardFieldSide};
    std::vector<engine::Ref<BlockController>> blocks_;  // column by column
    engine::Ref<engine::Object> otherObjects_;
    engine::Ref<engine::Object> enemies_;
    engine::Ref<engine::Object> bonus_;
    std::optional<double> timeFreezed_;  // game time, until which the enemies stand still
};

}  // namespace tank
