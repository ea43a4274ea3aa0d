// The templates of the blocks.
#include "engine/animation/motions.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/painter.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/palette.h"
#include "games/tank/battle/destruction.h"
#include "games/tank/battle/layers.h"
#include "games/tank/battle/spawn_point_enemies.h"
#include "games/tank/scenes/parts.h"

namespace tank {

using engine::Blend;
using engine::BoxCollider;
using engine::Breathe;
using engine::Object;
using engine::Particles;
using engine::ParticleStyle;
using engine::Sprite;
using engine::Template;
using engine::Vec2;
namespace palette = engine::palette;

namespace {

// Half a cell, to match cellQuarters: pieces centred at -0.25 and 0.25 reach from -0.5 to 0 and
// from 0 to 0.5, which fills the cell without a gap or an overlap.
constexpr Vec2 pieceSize{0.5f};

/// Gives the patch of rubble that the piece stands on.
Object& AddPieceBody(Object& piece, std::string_view picture) {
    piece.Add<Sprite>(FieldArt(picture)).order = orders::wall;
    piece.Add<BoxCollider>(pieceSize);
    return AddFieldSprite(piece, "rubble", orders::rubble).object();
}

void BuildMetalPiece(Object& piece) {
    AddPieceBody(piece, "metal");
    piece.Add<DestructionWall>();
}

void BuildBrickPiece(Object& piece) {
    Object& outside = AddPieceBody(piece, "brick");
    outside.name = "Outside";
    // The rubble has a collider of its own in the low layer, which SetUpLayers makes the bullets
    // of both sides ignore, so shots reach the brick itself and not this patch.
    outside.SetLayer(Layers().low);
    outside.Add<BoxCollider>(pieceSize);

    Destruction& brick = piece.Add<Destruction>();
    // In the order top, right, bottom, left, like the Brick kinds that follow BrickFull.
    brick.halves = {FieldArt("brick-top"), FieldArt("brick-right"), FieldArt("brick-bottom"), FieldArt("brick-left")};
    brick.BrickOne1 = FieldArt("brick-bit1");
    brick.BrickOne2 = FieldArt("brick-bit2");
    brick.Outside = outside;
    brick.crumbs = BuildCrumbs;
}

void BuildWall(Object& wall, Block kind) {
    const BlockInfo& info = InfoOf(kind);
    wall.Add<BlockController>(kind);
    for (const Quarter& quarter : cellQuarters) {
        // BrickRight has the quarters 0b01'01, which match the bits 0b01'00 and 0b00'01, so it
        // gets pieces at (0.25, 0.25) and (0.25, -0.25).
        if ((info.quarters & quarter.bit) == 0) continue;
        // A wall whose picture is anything but "brick" is built as metal, so a new material needs
        // a choice of its own here.
        wall.AddChild("Piece", info.picture == "brick" ? BuildBrickPiece : BuildMetalPiece, {quarter.x, quarter.y});
    }
}

// Adds no collider, so forest and ice block nothing; BuildWater adds one itself and uses the
// returned controller to attach its animation.
BlockController& BuildTerrain(Object& block, Block kind, int order) {
    block.Add<Sprite>(FieldArt(InfoOf(kind).picture)).order = order;
    return block.Add<BlockController>(kind);
}

void BuildWater(Object& water) {
    BuildTerrain(water, Block::Water, orders::floor).animator = AddRunningClip(water, FrameLoop("", "water", 4, 1.4f));
    AddFieldSprite(water, "bank", orders::bank);
    // In the low layer bullets fly over the water, although its collider fills the whole cell.
    water.SetLayer(Layers().low);
    water.Add<BoxCollider>(Vec2{1});
}

/// A great lantern on a stone stand.
void BuildBase(Object& object) {
    object.tag = tags::base;
    object.Add<BoxCollider>(Vec2{1});
    BaseController& base = object.Add<BaseController>(Block::Base);
    base.PrefabExplosion = BuildLargeExplosion;

    // The base has two looks, each a child object. The halo hangs under the whole one and the
    // smoke under the ruined one, so switching the two objects switches their effects as well.
    base.Whole = AddFieldSprite(object, "base", orders::wall).object();
    Sprite& light = AddFieldSprite(*base.Whole, "halo", orders::tank);
    light.blend = Blend::additive;
    light.color = palette::sun.mid.WithAlpha(0.4f);
    light.size = Vec2{2.6f};
    Breathe(light.object(), 0.12f, 2.2f);

    base.Destroyed = AddFieldSprite(object, "base-ruined", orders::wall).object();
    // Inactive from the start, and its smoke with it.
    base.Destroyed->SetActive(false);
    const ParticleStyle smoke{.image = FieldArt("puff"),
                              .colors = {palette::slate.mid},
                              .rate = 7,
                              .area = {20, 8},
                              .spread = 30,
                              .speed = {25, 45},
                              .life = {1, 1.6f},
                              .endScale = 2,
                              .fadeIn = 0.2f};
    base.Destroyed->Add<Particles>(smoke).order = orders::wall;
}

void BuildSpawnPoint(Object& object) {
    object.Add<Sprite>(FieldArt("gate")).order = orders::floor;
    SpawnPointEnemies& point = object.Add<SpawnPointEnemies>(Block::EnemyRespawn);
    point.PrefabSpawn = BuildSpawnFlash;
    for (int type = 0; type < enemyTypeCount; ++type) {
        // The type is captured by value because the template runs later, when the loop is over.
        // The index doubles as the EnemyType, so the two must keep the same numbering.
        point.enemies[type] = [type](Object& tank) { BuildEnemyTank(tank, static_cast<EnemyType>(type)); };
    }
}

}  // namespace

// Gives a function that builds the block later, on the object it is handed. Empty gives a null
// template, and so does a value that is no kind, since InfoOf treats it as Empty, without
// quarters, and the switch has no case for it.
Template BlockTemplate(Block kind) {
    // Walls are told by their quarters, so the 18 brick and metal kinds need no cases below.
    if (InfoOf(kind).quarters != 0) return [kind](Object& wall) { BuildWall(wall, kind); };
    switch (kind) {
        case Block::Forest: return [](Object& forest) { BuildTerrain(forest, Block::Forest, orders::forest); };
        case Block::Ice: return [](Object& ice) { BuildTerrain(ice, Block::Ice, orders::floor); };
        case Block::Water: return BuildWater;
        case Block::Base: return BuildBase;
        case Block::Player1:
        case Block::Player2: return [kind](Object& tank) { BuildPlayerTank(tank, kind); };
        case Block::EnemyRespawn: return BuildSpawnPoint;
        default: return nullptr;
    }
}

}  // namespace tank
