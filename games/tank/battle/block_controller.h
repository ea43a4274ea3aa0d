// Blocks: what stands in the field's cells. The base is the one that the players defend.
#pragma once

#include "games/tank/common.h"

namespace tank {

class BlockController : public Component {
public:
    Block TypeItem;
    Int2 cell{0};
    Ref<ClipPlayer> animator;  // if it has one

    explicit BlockController(Block kind) : TypeItem(kind) {}

    /// In editor mode a block is inert.
    bool EditorMode() const { return editorMode_; }
    void SetEditorMode(bool editorMode);

    /// Where the field has put it.
    Vec2 SpawnPoint() const { return cell; }

protected:
    /// A block that is made of pieces goes with the last of them.
    void OnStart() override;

private:
    int piecesAlive_ = 0;
    bool editorMode_ = false;
};

class BaseController : public BlockController {
public:
    Ref<Object> Whole;
    Ref<Object> Destroyed;
    Template PrefabExplosion;

    using BlockController::BlockController;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tank
