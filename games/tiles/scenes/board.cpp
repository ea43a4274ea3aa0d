// The tiles, the tray under them, and what a match throws up.
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/ease.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/pool.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/line.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/tiles/scenes/parts.h"

namespace tiles {

using engine::Animator;
using engine::BoxCollider;
using engine::Camera;
using engine::Clip;
using engine::ClipPlayer;
using engine::Color;
using engine::Image;
using engine::Key;
using engine::Line;
using engine::Object;
using engine::ObjectPool;
using engine::Particles;
using engine::ParticleStyle;
using engine::Rect;
using engine::Rgb;
using engine::Sprite;
using engine::Text;
using engine::Vec2;
using engine::WhiteText;
namespace ease = engine::ease;
namespace palette = engine::palette;

namespace {

constexpr const char* plainTile = "tiles/pieces/tile";
constexpr const char* chosenTile = "tiles/pieces/tile-chosen";
// World units. The edge is 0.045 wider than the path on either side, which leaves a thin outline.
constexpr float pathWidth = 0.1f;
constexpr float pathEdgeWidth = 0.19f;

// The tile swells to 1.2 for 0.12 s, then shrinks and turns away. Its collider is off from the
// first moment, so a tile on its way out cannot be picked. The event must stay at the clip's end,
// since an earlier one would cut the motion short.
Clip Removed() {
    return Clip("Removed", 0.35f)
        .Scale("", {{0, Vec2{1}}, {0.12f, Vec2{1.2f}, ease::Out}, {0.35f, Vec2{0.1f}, ease::In}})
        .Rotation("", {{0.12f, 0}, {0.35f, -70, ease::In}})
        .Tint("Background", {{0, Rgb(0xb6ff9c)}})
        .ColliderOn("", {{0, false}})
        .Event(0.35f, "Destroy");
}

// Rocks the tile for two seconds with a key every 0.2 s: 7 degrees at 0.2, -7 at 0.4, and so on to
// 7 at 1.8. The last key, added after the loop, brings it back to 0, so the tile is upright when
// the event calls SetNormal.
Clip Hinted() {
    constexpr int swings = 10;
    constexpr float seconds = 2;
    std::vector<Key<float>> rocking{{0, 0}};
    for (int i = 1; i < swings; ++i) {
        rocking.push_back({seconds * static_cast<float>(i) / swings, i % 2 ? 7.0f : -7.0f, ease::InOut});
    }
    rocking.push_back({seconds, 0, ease::InOut});
    return Clip("Hinted", seconds).Rotation("", rocking).Active("Halo", {{0, true}}).Event(seconds, "SetNormal");
}

// Makes one tile for the pool. The picture's sprite is on the tile itself and the background on a
// child, so the order values, not the nesting, settle what lies in front.
void BuildTile(Object& tile) {
    tile.name = "Tile";
    tile.tag = Block::tag;
    tile.Add<Sprite>().order = order::picture;
    tile.Add<BoxCollider>(Vec2{BlockW, BlockH}).trigger = true;

    Block& block = tile.Add<Block>();
    block.plainBackground = plainTile;
    block.chosenBackground = chosenTile;
    block.background = AddSprite(tile, "Background", plainTile);
    block.background->order = order::tile;
    Sprite& halo = AddSprite(tile, "Halo", "tiles/pieces/halo");
    halo.order = order::effects;
    // Hidden until the Hinted clip turns it on.
    halo.object().SetActive(false);

    Animator& animator = tile.Add<Animator>();
    animator.Add(Clip("Normal", 0)).Add(Removed()).Add(Hinted());
    // These names must match the events in the clips: Removed sends "Destroy" at 0.35 s and Hinted
    // sends "SetNormal" at 2 s. The transitions below pick the clip by comparing "state" with
    // Block's values.
    animator.On("SetNormal", {block, &Block::SetNormal}).On("Destroy", {block, &Block::Destroy});
    animator.transitions = {{.to = "Normal", .when = "state", .is = Block::normal},
                            {.to = "Removed", .when = "state", .is = Block::removed},
                            {.to = "Hinted", .when = "state", .is = Block::hinted}};
}

// The text starts empty and is filled in by its user. It stays at size 0 for 0.1 s, springs to
// full size by 0.35 s, and fades between 0.7 and 1 s.
void BuildScoreText(Object& text) {
    text.name = "TextNew";
    text.Add<Text>("", WhiteText(38)).order = order::effects;
    text.Add<TextNew>();
    const Clip show = Clip("Show", 1)
                          .Scale("", {{0.1f, Vec2{0}}, {0.35f, Vec2{1}, ease::OutBack}})
                          .Tint("", {{0.7f, palette::white}, {1, palette::white.WithAlpha(0)}});
    // Enabling the object plays the clip, so a text taken from the pool again needs no separate
    // start.
    text.Add<ClipPlayer>(show).playOnEnable = true;
}

// The points are left to the caller, which can set them through the returned line.
Line& AddStroke(Object& object, float width, Color color, int order) {
    Line& line = object.Add<Line>();
    line.width = width;
    line.color = color;
    line.order = order;
    return line;
}

void BuildSegment(Object& segment) {
    segment.name = "Line";
    AddStroke(segment, pathWidth, {}, order::path);
    // A wider ink stroke on a child makes the outline. The two orders keep it apart from the
    // coloured stroke.
    AddStroke(segment.AddChild("Edge"), pathEdgeWidth, palette::ink, order::pathEdge);
}

void AddOneBurst(Object& object, const ParticleStyle& style) {
    Particles& particles = object.Add<Particles>(style);
    particles.order = order::effects;
    // The object goes away by itself after its single burst, so every burst needs a new one.
    particles.destroyWhenDone = true;
}

void BuildBurst(Object& burst) {
    burst.name = "Burst";
    AddOneBurst(burst, {.image = "ui/spark",
                        .colors = {palette::white, palette::sun.light, palette::leaf.light},
                        .burst = 12,
                        .speed = {140, 320},
                        .life = {0.35f, 0.6f},
                        .size = {16, 30},
                        .spin = {-200, 200},
                        .drag = 4});
}

/// Comes up at a match, and nudges forward as the line turns.
void BuildArrow(Object& arrow) {
    // The clip moves the child along the parent's x axis, so turning the parent turns the nudge
    // with it. The nudge runs from 0.45 to 0.7 s, around the moment 0.5 s after a match when the
    // shifted line is shown.
    constexpr float size = 0.5f;  // world units
    arrow.name = "ShiftArrow";
    Sprite& sprite = AddSprite(arrow, "Arrow", "icons/arrow", {}, Vec2{size});
    sprite.color = palette::sun.light;
    sprite.order = order::effects;
    const Clip show = Clip("Show", 1)
                          .Scale("Arrow", {{0, Vec2{0}}, {0.15f, Vec2{1}, ease::OutBack}})
                          .Position("Arrow", {{0.45f, Vec2{0}}, {0.7f, Vec2{0.12f, 0}, ease::InOut}})
                          .Tint("Arrow", {{0.7f, palette::sun.light}, {1, palette::sun.light.WithAlpha(0)}});
    arrow.Add<ClipPlayer>(show).playOnEnable = true;
}

}  // namespace

BoardView& AddBoard(Object& scene) {
    Object& board = scene.AddChild("Board");
    // Spans the border cells around the playable ones, from 0 to Hang + 1 and Cot + 1, so the tray
    // follows a change of board size. The sprite is then made 0.4 narrower and 0.5 lower.
    const Rect ring = Rect::Between(GetPositionWorldXY({0, 0}), GetPositionWorldXY({Hang + 1, Cot + 1}));
    AddSprite(board, "Tray", "tiles/pieces/tray", ring.centre(), ring.size() - Vec2{0.4f, 0.5f}).order = order::tray;

    BoardView& view = board.Add<BoardView>();
    view.PoolPlayer = board.AddChild("PoolPlayer").Add<ObjectPool>();
    // The tile builder has place 0 in this list and the score text place 1. The three templates
    // below are only stored here, and no object is made from them yet.
    view.PoolPlayer->Pool = {BuildTile, BuildScoreText};
    view.segment = BuildSegment;
    view.burst = BuildBurst;
    view.arrow = BuildArrow;
    return view;
}

void BuildConfetti(Object& confetti) {
    confetti.name = "Confetti";
    confetti.SetPosition(Camera::ScreenToWorld({0, -300}));
    // All 140 pieces start together in a strip 700 wide. Drag and gravity slow them and pull them
    // down, and the last is gone after 2.6 seconds.
    AddOneBurst(confetti, {.image = "ui/confetti",
                           .colors = {palette::sun.light, palette::coral.mid, palette::leaf.light, palette::plum.light},
                           .burst = 140,
                           .area = {700, 40},
                           .spread = 70,
                           .speed = {450, 1100},
                           .life = {1.6f, 2.6f},
                           .size = {16, 28},
                           .spin = {-400, 400},
                           .endScale = 0.8f,
                           .gravity = 520,
                           .drag = 1.4f});
}

// Only looks like a tile: it has the same backgrounds, but no Block, collider or animator, so it
// takes no part in play.
Object& AddShowTile(Object& parent, Image picture, Vec2 position, bool chosen) {
    Object& tile = AddSprite(parent, "ShowTile", chosen ? chosenTile : plainTile, position).object();
    AddIcon(tile, "Picture", std::move(picture), {}, 51);
    return tile;
}

void AddShowPath(Object& parent, std::vector<Vec2> points) {
    Object& path = parent.AddChild("ShowPath");
    // Widths are in world units for the board and are scaled to pixels here. The points are copied
    // into the edge first and moved into the inner stroke last; the other way round the edge would
    // get an emptied list.
    AddStroke(path, pathEdgeWidth * pixelsPerUnit, palette::ink, order::pathEdge).points = points;
    AddStroke(path, pathWidth * pixelsPerUnit, palette::leaf.light, order::path).points = std::move(points);
}

}  // namespace tiles
