/*
 * Builds a playable level from a text map. The constructor cuts the map into rows, bottom row
 * first, and fills a switched-off root with backdrop, terrain, decoration, hazards, the start and
 * the bounds. All of these steps look the map up through At and CellsOf, and turn a cell into a
 * place with origin_, the middle of the bottom left tile. The scene then calls the other public
 * methods to add loose pieces, slabs, zones, hidden spikes, darts, signs and ferries. The rows are
 * views into the map's text, so that text has to outlive the level.
 */
#include "games/trap/scenes/level.h"

#include <fmt/core.h>

#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/ease.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "engine/render/line.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/trap/tags.h"

namespace trap {

using engine::AddText;
using engine::AngleOf;
using engine::BoxCollider;
using engine::Clip;
using engine::ClipPlayer;
using engine::Color;
using engine::DecorRandom;
using engine::Image;
using engine::InkText;
using engine::Int2;
using engine::Key;
using engine::Line;
using engine::Object;
using engine::Parse;
using engine::Rect;
using engine::Split;
using engine::Trim;
using engine::UnitVector;
using engine::Vec2;
namespace ease = engine::ease;
namespace palette = engine::palette;

namespace {

constexpr int columns = 27;
constexpr std::string_view anyGround = "#123456789";
constexpr float standingHeight = 0.176f;  // from the ground to the character's middle

// Puts the last line of the text at index 0, so that a row's index grows upwards as y does.
std::vector<std::string_view> ReadRows(std::string_view map) {
    std::vector<std::string_view> rows;
    for (const std::string_view untrimmed : Split(Trim(map), '\n')) {
        const std::string_view line = Trim(untrimmed);
        // The opening bar is at 0 and the 27 marks at 1 to 27, so the closing bar has to be at 28.
        // A line without a bar fails here too.
        if (line.rfind('|') != columns + 1)
            throw std::logic_error(fmt::format("the map's row {} is not {} wide", line, columns));
        // Inserting at the front turns the order round. With "3" after the closing bar the row
        // goes in three times, and without a number once.
        rows.insert(rows.begin(), Parse<int>(Trim(line.substr(columns + 2))).value_or(1), line.substr(1, columns));
    }
    return rows;
}

Image Material(const char* name) {
    return std::string("trap/terrain/") + name;
}

}  // namespace

// With the default bottom and a tile of 0.3, origin_ is (-3.9, -2.1): 13 columns left of the
// middle one, and half a tile above the lower edge.
Level::Level(const Stage& stage, const Theme& theme, std::string_view map, float bottom)
    : root(stage.world.AddChild(fmt::format("Level{}", stage.world.childCount() + 1))),
      stage_(stage),
      theme_(theme),
      rows_(ReadRows(map)),
      origin_{-(columns / 2) * tile, bottom + tile / 2} {
    root.SetActive(false);
    // Start() returns child 0, so this has to be added before anything else. It stays where it is
    // created unless the map has an S.
    root.AddChild("StartPoint");
    AddBackdrop(root, theme);
    for (const auto& [mark, material] : {std::pair{'#', theme.ground}, std::pair{'=', theme.brick}}) {
        Object& terrain = root.AddChild(mark == '#' ? "Ground" : "Bricks");
        AddMosaic(terrain, material, CellsOf({&mark, 1}), {&mark, 1});
        AddSolids(terrain, mark);
    }
    AddPlants();
    AddRelics();
    AddMarkedThings();
    AddBounds();
}

/// What is beside or under the map is like its edge.
char Level::At(Int2 cell) const {
    // A map lower than the screen has open air above it. One that fills the screen goes on upwards
    // as its top row, so a ceiling there has no upper edge.
    constexpr int screenRows = 15;
    const int count = static_cast<int>(rows_.size());
    if (cell.y >= count && count < screenRows) return ' ';
    return rows_[std::clamp(cell.y, 0, count - 1)][std::clamp(cell.x, 0, columns - 1)];
}

// Goes from the bottom row up and from left to right in each row. AddSolids relies on this order.
std::vector<Int2> Level::CellsOf(std::string_view marks) const {
    std::vector<Int2> cells;
    for (int y = 0; y < std::ssize(rows_); ++y) {
        for (int x = 0; x < columns; ++x) {
            if (marks.find(rows_[y][x]) != marks.npos) cells.emplace_back(x, y);
        }
    }
    return cells;
}

// The marks in `joined` count as the same ground when a cell's surroundings are looked at. At
// answers beyond the map as well, so ground at the sides runs on out of the screen.
Mosaic& Level::AddMosaic(Object& object, const char* material, const std::vector<Int2>& cells,
                         std::string_view joined) {
    Mosaic& mosaic = object.Add<Mosaic>();
    mosaic.Lay(Material(material), cells, origin_, [&](Int2 cell) { return joined.find(At(cell)) != joined.npos; });
    return mosaic;
}

/// Covers the marked tiles with few boxes: a run along a row, and the like runs above it, make one.
void Level::AddSolids(Object& object, char mark) {
    object.tag = tags::wall;
    std::vector<Rect> boxes;  // in cells
    for (const Int2 cell : CellsOf({&mark, 1})) {
        // Only the leftmost cell of a run goes on. Column 0 is let through first, because At would
        // give the cell itself as its left neighbour and the run would be lost.
        if (cell.x > 0 && At(cell - Int2{1, 0}) == mark) continue;
        // The bound is needed, as At repeats the last column for ever and the loop would not end.
        Int2 end = cell;
        while (end.x < columns - 1 && At(end + Int2{1, 0}) == mark) ++end.x;
        // Finds a box with the same left and right ends whose top is the row just below. If
        // columns 3 to 7 are marked in rows 0 and 1, the second run only raises the first box's
        // top to 1.
        const auto below = std::ranges::find_if(boxes, [&](const Rect& box) {
            return box.min.x == cell.x && box.max == Vec2{end.x, end.y - 1};
        });
        if (below == boxes.end()) {
            boxes.push_back({cell, end});
        } else {
            below->max = end;
        }
    }
    // The corners are cell middles, so a tile is added to the size: cells 3 to 7 differ by 4 but
    // are 5 tiles wide, with the centre at column 5.
    for (const Rect& box : boxes) object.Add<BoxCollider>((box.size() + 1.0f) * tile, origin_ + box.centre() * tile);
}

void Level::AddPlants() {
    Mosaic& plants = root.AddChild("Plants").Add<Mosaic>();
    plants.order = order::decor;
    for (const Int2 cell : CellsOf("#")) {
        // Plants grow only where the cell above is open, on about three in ten of such tiles.
        if (At(cell + Int2{0, 1}) != ' ' || !DecorRandom().Chance(0.3f)) continue;
        // The bool is the index: the second plant is taken three times in ten, otherwise the
        // first.
        const char* plant = theme_.plants[DecorRandom().Chance(0.3f)];
        plants.Put(Material(plant), CentreOf(cell) + Vec2{0, tile / 2 - 0.02f});
    }
}

void Level::AddRelics() {
    Mosaic& relics = root.AddChild("Relics").Add<Mosaic>();
    relics.color = Color{}.WithAlpha(0.45f);  // or they would look like things to collect
    for (const Int2 cell : CellsOf("#")) {
        const auto isGround = [&](Int2 step) { return At(cell + step) == '#'; };
        // Only the four sides count, not the corners. Outside the map At repeats the edge, so the
        // bottom row can be buried too.
        const bool isBuried = isGround({0, 1}) && isGround({0, -1}) && isGround({1, 0}) && isGround({-1, 0});
        if (isBuried && DecorRandom().Chance(0.07f)) relics.Put(Material(theme_.relic), CentreOf(cell));
    }
}

void Level::AddMarkedThings() {
    constexpr std::pair<char, Facing> spikeMarks[] = {
        {'^', Facing::up}, {'v', Facing::down}, {'<', Facing::left}, {'>', Facing::right}};
    for (const auto& [mark, facing] : spikeMarks) {
        // Facing is a turn away from up, so 90 is added to get a direction: up gives 90 degrees
        // and right gives 0. The foot lies half a tile back from the cell's middle against that
        // direction, on the surface behind the spike.
        const Vec2 way = UnitVector(static_cast<float>(facing) + 90);
        for (const Int2 cell : CellsOf({&mark, 1})) AddSpikes(root, CentreOf(cell) - way * (tile / 2), 1, facing);
    }
    const Vec2 toFoot{0, -tile / 2};
    // The saw's centre is on the tile's lower edge, so only its upper half stands out of the
    // ground.
    for (const Int2 cell : CellsOf("*")) AddSaw(root, CentreOf(cell) + toFoot);
    for (const Int2 cell : CellsOf("F")) AddFlag(root, CentreOf(cell) + toFoot);
    // With more than one S the last one found, the highest, wins.
    for (const Int2 cell : CellsOf("S")) Start().SetLocalPosition(CentreOf(cell) + toFoot + Vec2{0, standingHeight});
}

/// Unseen walls at the sides, and death below.
void Level::AddBounds() {
    // A little inside the screen's edges, as the character is drawn a little wider than its body, and a body held
    // against a wall sinks into it by a pixel or two, and one sliding on ice by up to eight.
    constexpr float inner = 3.85f;
    Object& walls = root.AddChild("Bounds");
    for (const float side : {-1.0f, 1.0f}) walls.Add<BoxCollider>(Vec2{1, 90}, Vec2{(inner + 0.5f) * side, 0});
    // Its top is 0.9 below the middle of the bottom row, so a falling body is out of the map
    // before it dies.
    AddArea(root, "Abyss", tags::obstacle, {0, origin_.y - 1.4f}, {12, 1});
}

// The constructor lays no tiles for digits, so a digit in the map is a hole until this is called
// for it. Call it once for each digit, as a second call would lay a second piece in the same
// place.
Object& Level::Piece(char digit) {
    const std::vector<Int2> cells = CellsOf({&digit, 1});
    Object& piece = root.AddChild("LooseGround");
    AddMosaic(piece, theme_.ground, cells, {&digit, 1}).order = order::terrain - 1;
    AddSolids(piece, digit);

    // The cover takes in the piece and the ground that touches its sides, since the edges drawn on
    // both would give the joint away. It joins all ground marks, and so shows no seam.
    std::vector<Int2> covered = CellsOf(anyGround);
    std::erase_if(covered, [&cells](Int2 cell) {
        return std::ranges::none_of(
            cells, [cell](Int2 own) { return std::abs(own.x - cell.x) + std::abs(own.y - cell.y) <= 1; });
    });
    Object& cover = root.AddChild("Disguise");
    AddMosaic(cover, theme_.ground, covered, anyGround).order = order::terrain + 1;
    cover.Add<Disguise>().piece = piece;
    return piece;
}

Object& Level::Slab(Object& parent, std::string name, Vec2 centre, Int2 tiles) {
    Object& slab = parent.AddChild(std::move(name), centre);
    std::vector<Int2> cells;
    // Counts along a row and then up: 2 by 2 tiles give (0,0), (1,0), (0,1), (1,1).
    for (int i = 0; i < tiles.x * tiles.y; ++i) cells.emplace_back(i % tiles.x, i / tiles.x);
    // Starts half the slab's span back, so that it is centred on the object: two tiles lie at
    // -0.15 and 0.15.
    slab.Add<Mosaic>().Lay(Material(theme_.brick), cells, -Vec2{tiles - 1} * (tile / 2), [tiles](Int2 cell) {
        return Rect{{}, tiles - 1}.Contains(cell);
    });
    slab.Add<BoxCollider>(Vec2{tiles} * tile);
    return slab;
}

Object& Level::Zone(std::string name, Vec2 centre, Vec2 size) {
    return AddArea(root, std::move(name), tags::gameTrigger, centre, size);
}

Object& Level::Gate(std::string name, float x, float bottom, float top) {
    return Zone(std::move(name), {x, (bottom + top) / 2}, {0.1f, top - bottom});
}

ClipPlayer& Level::HiddenSpike(Object& parent, Vec2 surface, Facing facing, Thrust thrust) {
    Object& holder = parent.AddChild("HiddenSpike", surface);
    holder.SetLocalRotation(static_cast<float>(facing));
    Object& moving = holder.AddChild("Moving");
    AddSpikes(moving, {0, -tile + 0.01f}, thrust.count);
    // A spike that comes out further than a tile would leave a gap behind it. For a reach of 0.9
    // the shaft is 0.6 long, and when out it fills the space from the surface to the spike's foot.
    if (const float length = thrust.reach - tile; length > 0) {
        const Vec2 centre{0, -tile - length / 2 + 0.02f};
        AddPicture(moving, "shaft", centre, order::hazard - 1, {0.15f, length + 0.04f});
        AddArea(moving, "Shaft", tags::obstacle, centre, {0.1f, length});
    }

    // A longer reach takes longer. With the default reach of 0.3 and no delay the spike is out
    // after 0.074 seconds; with a hold of 1 it starts back at 1.074 and is in at 1.324.
    const float out = thrust.delay + 0.05f + thrust.reach * 0.08f;
    const float back = out + thrust.hold + 0.25f;
    std::vector<Key<Vec2>> way{{thrust.delay, {}}, {out, {0, thrust.reach}, ease::Out}};
    std::vector<Key<bool>> shown{{0, false}, {thrust.delay + 0.01f, true}};
    // Without these keys the last ones hold, so the spike stays out and deadly.
    if (thrust.hold > 0) {
        way.insert(way.end(), {{out + thrust.hold, {0, thrust.reach}}, {back, {}, ease::In}});
        shown.push_back({back, false});
    }
    // The spikes are off until the clip turns them on, or they could kill through the surface. The
    // holder stays on to play the clip, which finds its child by the name "Moving".
    moving.SetActive(false);
    return AddClip(holder,
                   Clip("Thrust", back).Position("Moving", way).Active("Moving", shown).Event(thrust.delay, "spike"));
}

ClipPlayer& Level::Dart(Vec2 from, Vec2 to, float speed) {
    Object& holder = root.AddChild("DartHolder");
    Object& dart = AddArea(holder, "Dart", tags::obstacle, from, {0.34f, 0.12f});
    dart.SetLocalRotation(AngleOf(to - from));
    AddPicture(dart, "dart");
    // The dart exists only in flight: the clip turns it on just after the start, and off again on
    // arrival.
    dart.SetActive(false);
    const float seconds = glm::distance(from, to) / speed;
    return AddClip(holder, Clip("Fly", seconds)
                               .Position("Dart", {{0, from}, {seconds, to}})
                               .Active("Dart", {{0, false}, {0.01f, true}, {seconds, false}})
                               .Event(0, "whoosh"));
}

void Level::Sign(Vec2 foot, std::string text) {
    Object& sign = AddPicture(root, "sign", foot, order::decor + 1).object();
    AddText(sign, "Words", std::move(text), {0, 0.57f}, InkText(21, {156, 58})).order = order::decor + 1;
}

W2L15PlatMoveHandler& Level::Ferry(Vec2 start, std::vector<Vec2> route, float speed, int tiles) {
    Line& rail = root.AddChild("Rail").Add<Line>();
    rail.points = route;
    // The route does not contain the start, but the rail has to be drawn from there. The rail
    // takes its copy before the route is moved into the ferry below.
    rail.points.insert(rail.points.begin(), start);
    rail.width = 0.04f;
    rail.color = palette::sun.dark;
    rail.order = order::decor;

    auto& ferry = Slab("Ferry", start, {tiles, 1}).Add<W2L15PlatMoveHandler>();
    AddPicture(ferry.object(), "hub");
    ferry.startPos = start;
    ferry.pointsL15 = std::move(route);
    ferry.moveSpeed = speed;
    ferry.defaultParent = stage_.playerHome;
    return ferry;
}

}  // namespace trap
