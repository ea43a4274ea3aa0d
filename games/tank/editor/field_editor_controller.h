// The level editor's hand on the field, and the palette that it paints from.
#pragma once

#include "games/tank/common.h"
#include "games/tank/editor/level_file.h"

namespace tank {

/// Marks a toggle of the palette.
class BlockItem : public Component {
public:
    Block TypeItem;

    explicit BlockItem(Block kind) : TypeItem(kind) {}
};

class PanelItemsController : public Component {
public:
    Ref<ToggleGroup> Group;

    std::optional<Block> GetSelectItem() const;
};

/// The primary button places the palette's kind in the cell under the pointer, and the secondary one empties it.
class FieldEditorController : public Component {
public:
    static inline Ref<FieldEditorController> Instance;

    bool MouseLock = false;  // while a dialog is open
    SpawnOrder OrderSpawnEnemies;
    Ref<Object> MouseCell;
    Ref<PanelItemsController> items;

    /// Back to the starting layout. The spawn order stays.
    void ClearField();

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override { ClearField(); }
    void OnFrame() override;
    void Place(Int2 cell, Block kind);
};

}  // namespace tank
