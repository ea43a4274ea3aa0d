// The level editor's hand on the field, and the palette that it paints from.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/toggle.h"
#include "games/tank/editor/level_file.h"

namespace tank {

/// Marks a toggle of the palette.
class BlockItem : public engine::Component {
public:
    Block TypeItem;

    explicit BlockItem(Block kind) : TypeItem(kind) {}
};

class PanelItemsController : public engine::Component {
public:
    engine::Ref<engine::ToggleGroup> Group;

    std::optional<Block> GetSelectItem() const;
};

/// The primary button places the palette's kind in the cell under the pointer, and the secondary one empties it.
class FieldEditorController : public engine::Component {
public:
    static inline engine::Ref<FieldEditorController> Instance;

    bool MouseLock = false;  // while a dialog is open
    SpawnOrder OrderSpawnEnemies;
    engine::Ref<engine::Object> MouseCell;
    engine::Ref<PanelItemsController> items;

    /// Back to the starting layout. The spawn order stays.
    void ClearField();

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override { ClearField(); }
    void OnFrame() override;
    void Place(engine::Int2 cell, Block kind);
};

}  // namespace tank
