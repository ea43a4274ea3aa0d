/*
 * Paints the field with the pointer, one cell at a time. Each frame OnFrame finds the cell under
 * the pointer, moves the marker there and turns button presses into calls of Place, with the kind
 * taken from the palette's selected toggle. The layout is held by FieldController::Instance, so
 * ClearField and Place write there and keep no copy here.
 */
#include "games/tank/editor/field_editor_controller.h"

#include "engine/animation/motions.h"
#include "engine/audio/audio.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "games/tank/battle/direction.h"
#include "games/tank/battle/field_controller.h"

namespace tank {

using engine::Camera;
using engine::Input;
using engine::Int2;
using engine::PlaySound;
using engine::Pulse;
using engine::Rect;
using engine::Ref;
using engine::Toggle;
using engine::Ui;
using engine::Vec2;

namespace {

struct PlacedBlock {
    int x, y;
    Block kind;
};

// Cells that are not listed keep the grid's initial kind. The highest index is 12, so
// standardFieldSide must be at least 13, as BlockGrid::At checks no bounds.
constexpr PlacedBlock DEFAULT_FIELD[] = {
    {0, 12, Block::EnemyRespawn}, {6, 12, Block::EnemyRespawn},    {12, 12, Block::EnemyRespawn},
    {4, 0, Block::Player1},       {8, 0, Block::Player2},          {6, 0, Block::Base},
    {5, 0, Block::BrickRight},    {5, 1, Block::BrickRightBottom}, {6, 1, Block::BrickBottom},
    {7, 0, Block::BrickLeft},     {7, 1, Block::BrickLeftBottom},
};

/// None under a notice, or anything else of the interface over the field.
std::optional<Int2> CellUnderPointer() {
    if (Ui::WidgetAt(Input::Pointer())) return std::nullopt;
    const Vec2 point = Camera::ScreenToWorld(Input::Pointer());
    const Rect area = FieldController::Instance->Area();
    // The strict tests leave out the right and top edges, where the column or row would be one
    // past the last.
    const bool isInside = area.Contains(point) && point.x < area.max.x && point.y < area.max.y;
    return isInside ? std::optional(CellAt(point)) : std::nullopt;
}

}  // namespace

std::optional<Block> PanelItemsController::GetSelectItem() const {
    const Ref<Toggle> toggle = Group->current();
    // With no toggle selected, or one without a BlockItem, the result is empty.
    const Ref<BlockItem> item = toggle ? toggle->object().Get<BlockItem>() : nullptr;
    return item ? std::optional(item->TypeItem) : std::nullopt;
}

void FieldEditorController::ClearField() {
    BlockGrid grid(standardFieldSide, standardFieldSide);
    for (const PlacedBlock& block : DEFAULT_FIELD) grid.At(block.x, block.y) = block.kind;
    FieldController::Instance->Lay(grid);
}

void FieldEditorController::OnFrame() {
    const std::optional<Int2> cell = MouseLock ? std::nullopt : CellUnderPointer();
    MouseCell->SetActive(cell.has_value());
    if (!cell) return;
    MouseCell->SetPosition(Vec2{*cell});
    // If both buttons are pressed in one frame, both calls run and the cell ends up empty.
    if (const std::optional<Block> kind = items->GetSelectItem(); kind && Input::Pressed()) Place(*cell, *kind);
    if (Input::Pressed(Input::secondaryButton)) Place(*cell, Block::Empty);
}

void FieldEditorController::Place(Int2 cell, Block kind) {
    FieldController::Instance->SetCell(cell, kind);
    PlaySound(kind == Block::Empty ? "tank/brick" : "tank/place");
    Pulse(*MouseCell);
}

}  // namespace tank
