// The battle field: a grid of blocks, one world unit to a cell, and all that comes and goes on it during a stage.
#pragma once

#include "games/tank/battle/block_controller.h"
#include "games/tank/editor/level_file.h"

namespace tank {

class FieldController : public Component {
public:
    static inline Ref<FieldController> Instance;

    std::string Name;  // of the loaded level
    /// The template of a kind of block; none for Empty, or for a value that is no kind.
    Template (*GetPrefab)(Block) = nullptr;
    /// Gives the new Area.
    Event<Rect> resized;

    /// Width and height, in cells.
    Int2 size() const { return size_; }
    /// In the world. Cell (x, y) has its centre at (x, y).
    Rect Area() const { return {Vec2{-0.5f}, Vec2{size_} - 0.5f}; }
    bool Contains(Int2 cell) const;
    /// Whether the scene is the level editor's.
    bool EditorMode() const;

    /// None for an empty cell, or for one outside the field.
    Ref<BlockController> GetCell(Int2 cell) const;
    /// There is at most one base, and one tank of each player: a second takes the first away.
    void SetCell(Int2 cell, Block kind);
    /// The first of that kind, column by column from the bottom left.
    Ref<BlockController> FindBlock(Block kind) const;

    void Load(std::string name, bool singlePlayer, const BlockGrid& blocks, const SpawnOrder& spawnEnemies);
    /// Replaces all that is on the field.
    void Lay(const BlockGrid& blocks);
    /// Nothing that goes this way reports its end.
    void Clear();
    bool Save(const std::string& name);

    // Each makes a copy of the template that lasts until the field is cleared, at most.
    Object& AddOtherObject(const Template& prefab, Vec2 position) { return Spawn(prefab, position, otherObjects_); }
    Object& AddEnemy(const Template& prefab, Vec2 position) { return Spawn(prefab, position, enemies_); }

    /// Takes the place of the bonus that is lying on the field.
    void SetBonus(Ref<Object> bonus);
    /// A corner of four cells, away from the base and the players' own cells if there is room for that.
    Vec2 GetBonusRandomPosition() const;

    // What the bonuses do.
    void FreezedEnemies() { timeFreezed_ = Time::Now() + Consts::TimeFreeze; }
    bool AreEnemiesFreezed() const { return timeFreezed_ && Time::Now() <= *timeFreezed_; }
    void ExplosionEnemies();
    void ProtectBase() { Start(KeepBaseProtected()); }

private:
    enum class Ring { metal, brick };

    void OnCreate() override;

    int IndexOf(Int2 cell) const { return cell.x * size_.y + cell.y; }
    Block KindAt(Int2 cell) const;
    bool IsRoomForBonus(Int2 cell) const;
    Sequence KeepBaseProtected();
    void PutRing(Int2 centre, Ring ring);

    Int2 size_{standardFieldSide};
    std::vector<Ref<BlockController>> blocks_;  // column by column
    Ref<Object> otherObjects_;
    Ref<Object> enemies_;
    Ref<Object> bonus_;
    std::optional<double> timeFreezed_;  // game time, until which the enemies stand still
};

}  // namespace tank
