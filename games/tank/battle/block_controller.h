// Blocks: what stands in the field's cells. The base is the one that the players defend.
#pragma once

#include "engine/animation/clip_player.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "games/tank/kinds.h"

namespace tank {

class BlockController : public engine::Component {
public:
    Block TypeItem;
    engine::Int2 cell{0};
    engine::Ref<engine::ClipPlayer> animator;  // if it has one

    explicit BlockController(Block kind) : TypeItem(kind) {}

    /// In editor mode a block is inert.
    bool EditorMode() const { return editorMode_; }
    void SetEditorMode(bool editorMode);

    /// Where the field has put it.
    engine::Vec2 SpawnPoint() const { return cell; }

protected:
    /// A block that is made of pieces goes with the last of them.
    void OnStart() override;

private:
    int piecesAlive_ = 0;
    bool editorMode_ = false;
};

class BaseController : public BlockController {
public:
    engine::Ref<engine::Object> Whole;
    engine::Ref<engine::Object> Destroyed;
    engine::Template PrefabExplosion;

    using BlockController::BlockController;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace tank
