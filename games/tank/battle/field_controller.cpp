/*
 * Keeps the grid of blocks and what lies over it, from loading and saving levels to the bonus and
 * the walls round the base. Lay clears the field and fills it again through SetCell, which keeps
 * the grid and the block objects in step. Enemies and other objects hang under two parents that
 * Clear makes anew, so they go when the field is cleared. Load hands the spawn order to the editor
 * or to the battle's spawner, whichever scene is running.
 */
#include "games/tank/battle/field_controller.h"

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "games/tank/battle/enemy_controller.h"
#include "games/tank/battle/spawn_point_enemies.h"
#include "games/tank/consts.h"
#include "games/tank/editor/field_editor_controller.h"
#include "games/tank/editor/tank_level_manager.h"

namespace tank {

using engine::Int2;
using engine::Object;
using engine::Random;
using engine::Ref;
using engine::Seconds;
using engine::Sequence;
using engine::Template;
using engine::Vec2;

namespace {

/// A cell round the base, and the walls for it whose wall part faces the base.
struct RingCell {
    Int2 offset;
    Block metal;
    Block brick;
};

// Clockwise from the cell above the base. That cell, at (0, 1), gets a bottom wall because its
// lower part faces the base.
constexpr RingCell ringCells[] = {
    {{0, 1}, Block::MetalBottom, Block::BrickBottom}, {{1, 1}, Block::MetalLeftBottom, Block::BrickLeftBottom},
    {{1, 0}, Block::MetalLeft, Block::BrickLeft},     {{1, -1}, Block::MetalLeftTop, Block::BrickLeftTop},
    {{0, -1}, Block::MetalTop, Block::BrickTop},      {{-1, -1}, Block::MetalRightTop, Block::BrickRightTop},
    {{-1, 0}, Block::MetalRight, Block::BrickRight},  {{-1, 1}, Block::MetalRightBottom, Block::BrickRightBottom},
};

bool IsUnique(Block kind) {
    return kind == Block::Base || kind == Block::Player1 || kind == Block::Player2;
}

void Remove(Ref<BlockController> block) {
    // The grid's entry is not reset: its readers rely on a reference to a destroyed block testing
    // as none.
    if (block) block->object().DestroyNow();
}

}  // namespace

void FieldController::OnCreate() {
    Instance = this;
    // Gives the field its cells and the parents for spawned objects before any level is loaded.
    Lay(BlockGrid(size_.x, size_.y));
}

bool FieldController::EditorMode() const {
    return static_cast<bool>(FieldEditorController::Instance);
}

// Cells.

bool FieldController::Contains(Int2 cell) const {
    return cell.x >= 0 && cell.x < size_.x && cell.y >= 0 && cell.y < size_.y;
}

Ref<BlockController> FieldController::GetCell(Int2 cell) const {
    return Contains(cell) ? blocks_[IndexOf(cell)] : nullptr;
}

Block FieldController::KindAt(Int2 cell) const {
    const Ref<BlockController> block = GetCell(cell);
    return block ? block->TypeItem : Block::Empty;
}

void FieldController::SetCell(Int2 cell, Block kind) {
    if (!Contains(cell)) return;
    // The unique block may already stand in this very cell; the next removal then finds nothing.
    if (IsUnique(kind)) Remove(FindBlock(kind));
    Remove(GetCell(cell));
    const Template prefab = GetPrefab(kind);
    // Empty has no template, so setting it just clears the cell.
    if (!prefab) return;

    BlockController& block = *object().AddChild(InfoOf(kind).name, prefab, cell).Get<BlockController>();
    block.cell = cell;
    block.SetEditorMode(EditorMode());
    blocks_[IndexOf(cell)] = block;
}

Ref<BlockController> FieldController::FindBlock(Block kind) const {
    const auto found =
        std::ranges::find_if(blocks_, [kind](const auto& block) { return block && block->TypeItem == kind; });
    return found == blocks_.end() ? nullptr : *found;
}

// Levels.

void FieldController::Load(std::string name, bool singlePlayer, const BlockGrid& blocks,
                           const SpawnOrder& spawnEnemies) {
    Name = std::move(name);
    Lay(blocks);
    if (EditorMode()) {
        FieldEditorController::Instance->OrderSpawnEnemies = spawnEnemies;
        return;
    }
    SpawnPointEnemiesManager::Instance->SetOrderSpawnEnemies(spawnEnemies);
    // Must follow Lay, which puts the second tank in. The editor has returned by now, and so keeps
    // that tank for saving.
    if (singlePlayer) Remove(FindBlock(Block::Player2));
}

void FieldController::Lay(const BlockGrid& blocks) {
    Clear();
    // The size must be set before the first SetCell, whose bounds check and index use it: with a
    // height of 13, cell (2, 5) is entry 2 * 13 + 5 = 31.
    size_ = {blocks.Width, blocks.Height};
    blocks_.assign(blocks.cells.size(), nullptr);
    for (int x = 0; x < size_.x; ++x) {
        for (int y = 0; y < size_.y; ++y) SetCell({x, y}, blocks.At(x, y));
    }
    resized.Raise(Area());
}

void FieldController::Clear() {
    timeFreezed_.reset();
    // A running KeepBaseProtected would otherwise go on to put its walls into the next level.
    StopSequences();
    object().DestroyChildrenNow();
    // The old parents went with the other children, and AddOtherObject and AddEnemy need new ones.
    otherObjects_ = object().AddChild("OtherObjects");
    enemies_ = object().AddChild("Enemies");
}

bool FieldController::Save(const std::string& name) {
    Name = name;
    BlockGrid grid(size_.x, size_.y);
    for (const Ref<BlockController>& block : blocks_) {
        if (block) grid.At(block->cell.x, block->cell.y) = block->TypeItem;
    }
    // The spawn order is read from the editor, so saving needs the editor's scene.
    return TankLevelManager::Instance->Save(name, grid, FieldEditorController::Instance->OrderSpawnEnemies);
}

// Bonuses.

void FieldController::SetBonus(Ref<Object> bonus) {
    // Passing the same bonus again leaves it alone, and passing none just removes the one that
    // lies there.
    if (bonus_ && bonus_ != bonus) bonus_->Destroy();
    bonus_ = bonus;
}

/// For one at the cell's upper right corner.
bool FieldController::IsRoomForBonus(Int2 cell) const {
    // The four cells that meet at the corner, and one more all round: for cell (4, 4), 3 to 6 on
    // both axes. Cells outside the field count as Empty and rule nothing out.
    for (int x = cell.x - 1; x <= cell.x + 2; ++x) {
        for (int y = cell.y - 1; y <= cell.y + 2; ++y) {
            if (IsUnique(KindAt({x, y}))) return false;
        }
    }
    return true;
}

Vec2 FieldController::GetBonusRandomPosition() const {
    std::vector<Vec2> places;
    // Stops one short on each axis, since a corner needs neighbours to the right and above: 13 by
    // 13 cells have 12 * 12 = 144 corners.
    for (int x = 0; x < size_.x - 1; ++x) {
        for (int y = 0; y < size_.y - 1; ++y) {
            if (IsRoomForBonus({x, y})) places.push_back(Vec2{x, y} + 0.5f);
        }
    }
    return places.empty() ? Area().centre() : Random().Pick(places);
}

void FieldController::ExplosionEnemies() {
    // No points are shown, and with no bullet involved no player is credited.
    for (EnemyController* enemy : enemies_->GetAllBelow<EnemyController>()) enemy->Explosion(false);
}

Sequence FieldController::KeepBaseProtected() {
    constexpr int blinks = 3;  // of a second each, as a warning
    const Ref<BlockController> base = FindBlock(Block::Base);
    if (!base) co_return;
    const Int2 centre = base->cell;

    PutRing(centre, Ring::metal);
    // The metal stands for all but the last 3 seconds. Six half seconds follow, brick at 0, 2 and
    // 4 and metal at 1, 3 and 5, so the final brick comes when TimeShovel is up.
    co_await Seconds(Consts::TimeShovel - blinks);
    for (int half = 0; half < 2 * blinks; ++half) {
        PutRing(centre, half % 2 == 0 ? Ring::brick : Ring::metal);
        co_await Seconds(0.5f);
    }
    // Walls that were shot away before the protection began come back whole as well.
    PutRing(centre, Ring::brick);
}

void FieldController::PutRing(Int2 centre, Ring ring) {
    for (const RingCell& wall : ringCells) {
        // A player's tank and a spawn point are blocks too, and the stage could not go on without them.
        const Block present = KindAt(centre + wall.offset);
        if (IsUnique(present) || present == Block::EnemyRespawn) continue;
        // With the base in the bottom row, the three offsets that have -1 for y fall outside the
        // field, where SetCell does nothing.
        SetCell(centre + wall.offset, ring == Ring::metal ? wall.metal : wall.brick);
    }
}

}  // namespace tank
