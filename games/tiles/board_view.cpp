/*
 * Keeps one tile object for each inner cell and makes it show what the board holds there. InitMap
 * has to come first, since the other methods reach the objects through the grid it fills. An
 * object stays bound to its cell: after a shift, shownAt_ remembers where each tile was last seen,
 * and the next UpdateMap swaps the pictures and plays the movement from there. Paths, bursts and
 * arrows are separate objects, spawned when needed.
 */
#include "games/tiles/board_view.h"

#include <fmt/core.h>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/line.h"
#include "engine/render/sprite.h"
#include "engine/ui/picking.h"
#include "games/tiles/effects.h"

namespace tiles {

using engine::Color;
using engine::Line;
using engine::Object;
using engine::ObjectAt;
using engine::Ref;
using engine::Rgb;
using engine::Sprite;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Color matchGreen = Rgb(0x7dff5e);
constexpr Color hintRed = Rgb(0xff3b47);
constexpr float matchLineSeconds = 0.2f;
constexpr float hintLineSeconds = 2;
constexpr float dealDelay = 0.012f;  // seconds from one diagonal to the next

/// Tiles further right and lower are nearer.
void SetPositionBlock(Object& block, Point cell) {
    const Vec2 position = GetPositionWorldXY(cell);
    // Depth falls by a tenth of the distance right and down: about -0.21 for cell (1, 1) and -2.43
    // for cell (8, 16).
    block.SetPosition(Vec3{position, (StartX - position.x + position.y - StartY) / 10});
}

// The inverse of GetPositionWorldXY. It rounds because a float result such as 2.9999 would
// otherwise be cut to row 2 instead of 3.
Point CheckXYOfObject(const Object& block) {
    return {static_cast<int>(std::lround((StartY - block.position().y) / BlockH)),
            static_cast<int>(std::lround((block.position().x - StartX) / BlockW))};
}

// Of the arrows that show a shift.
constexpr float arrowSeconds = 1;
constexpr float arrowInset = 0.15f;    // of the way from a ring cell to the board's edge
constexpr float arrowSpacing = 0.24f;  // world units between the arrows of a shift by two

/// A tile that has gone round the edge of the board does not slide back across it.
void ShowArrival(Block& block, Point from, Point to) {
    constexpr int longestShift = 2;  // cells
    // A tile that wraps moves much further than the shift itself: one step left takes column 1 to
    // 16, a distance of 15, and two steps in a column still make 6. Anything above 2 therefore
    // went round the edge.
    if (std::abs(from.x - to.x) > longestShift || std::abs(from.y - to.y) > longestShift) return block.GrowIn(0);
    block.SlideIn(GetPositionWorldXY(from) - GetPositionWorldXY(to));
}

}  // namespace

void BoardView::InitMap() {
    for (const Point cell : innerCells) {
        Object& block = *PoolPlayer->GetPoolObject(tile);
        SetPositionBlock(block, cell);
        block.SetActive(true);
        ObjectAnimal[cell] = block.Get<Block>();
    }
    // A new shownAt_ holds (0, 0) everywhere, which UpdateMap would take for a shift of every
    // tile.
    ForgetShifts();
}

void BoardView::UpdateMap(const Board& board) {
    for (const Point cell : innerCells) {
        Block& block = GetObjectXY(cell);
        if (board[cell] == Board::empty) {
            // A matched tile may still be playing its exit, which must not be started over or cut
            // short here.
            if (!block.IsVanishing()) block.Destroy();
            continue;
        }
        block.SetNormal();
        block.object().SetActive(true);
        // Kind 1 is picture 0. ChangeStyle must have loaded the pictures before, as at() throws
        // for a kind that has none.
        block.object().Get<Sprite>()->image = pictures_.at(board[cell] - 1);
        if (shownAt_[cell] != cell) ShowArrival(block, shownAt_[cell], cell);
    }
    // Only after the loop, which still needs the old places.
    ForgetShifts();
}

void BoardView::Deal(const Board& board) {
    // This comes first because it activates the objects and sets the pictures that then grow in.
    UpdateMap(board);
    for (const Point cell : innerCells) {
        // Cells on one diagonal share a delay: 0.024 seconds for (1, 1), 0.288 for (8, 16).
        if (board[cell] != Board::empty) GetObjectXY(cell).GrowIn(static_cast<float>(cell.x + cell.y) * dealDelay);
    }
}

std::optional<Point> BoardView::CellAt(Vec2 screenPoint) {
    const Ref<Object> touched = ObjectAt(screenPoint);
    if (!touched || touched->tag != Block::tag) return std::nullopt;
    // The cell is worked out from where the object stands, as no lookup from object to cell is
    // kept.
    return CheckXYOfObject(*touched);
}

void BoardView::ShowMatch(const Path& path, int multiplier) {
    DrawLine(path, matchGreen, matchLineSeconds);
    for (const Point cell : {path.back(), path.front()}) {
        Block& block = GetObjectXY(cell);
        block.SetBGBlock(false);
        block.SetState(Block::removed);
        Spawn(burst, GetPositionWorldXY(cell));

        Object& points = *PoolPlayer->GetPoolObject(scoreText);
        points.Get<TextNew>()->SetUpColor(block.object().position(), fmt::format("+{}", multiplier), multiplier);
        points.SetActive(true);
    }
}

void BoardView::ShowHint(const Path& path) {
    DrawLine(path, hintRed, hintLineSeconds);
    for (const Point cell : {path.front(), path.back()}) GetObjectXY(cell).SetState(Block::hinted);
}

void BoardView::NoteShift(const ShiftRule& rule, Point first, Point second) {
    // Turning the remembered places exactly as the board was turned keeps each with its tile.
    // After row 3 goes left by one, shownAt_ at (3, 1) holds (3, 2), and at (3, 16) it holds (3,
    // 1).
    rule.Apply(shownAt_, first, second);

    // Two turns of one line add up, or cancel each other out.
    std::vector<LineShift> lines;
    for (const auto& [shift, tile] : {std::pair(rule.atFirst, first), std::pair(rule.atSecond, second)}) {
        if (shift.times == 0) continue;
        const LineShift line{shift.TurnsRow(), shift.TurnsRow() ? tile.x : tile.y, shift.Steps()};
        const auto same = std::ranges::find_if(
            lines, [&line](const LineShift& other) { return other.isRow == line.isRow && other.line == line.line; });
        if (same == lines.end()) {
            lines.push_back(line);
        } else {
            // Two left turns of row 3 give -2, so two arrows at each end. Left and right give 0,
            // for which ShowShift draws nothing.
            same->steps += line.steps;
        }
    }
    for (const LineShift& line : lines) ShowShift(line);
}

/// An arrow for each step, at both ends of the line, in the ring.
void BoardView::ShowShift(const LineShift& shift) {
    const int sign = shift.steps > 0 ? 1 : -1;
    // Rows are numbered downward while world y grows upward, so a positive step in a column points
    // at -90 degrees.
    const float degrees = shift.isRow ? (sign > 0 ? 0 : 180) : (sign > 0 ? -90 : 90);
    const auto cell = [&shift](int along) { return shift.isRow ? Point{shift.line, along} : Point{along, shift.line}; };
    const int last = shift.isRow ? Cot + 1 : Hang + 1;

    // The first arrow of each end is the furthest out: the ring is at the edge of the screen.
    for (const auto& [ring, edge] : {std::pair(cell(0), cell(1)), std::pair(cell(last), cell(last - 1))}) {
        const Vec2 end = glm::mix(GetPositionWorldXY(ring), GetPositionWorldXY(edge), arrowInset);
        const Vec2 inward = glm::normalize(GetPositionWorldXY(edge) - end);
        for (int i = 0; i < std::abs(shift.steps); ++i) {
            Object& shown = Spawn(arrow, end + inward * (static_cast<float>(i) * arrowSpacing));
            shown.SetLocalRotation(degrees);
            shown.Destroy(arrowSeconds);
        }
    }
}

void BoardView::DrawLine(const Path& path, Color color, float seconds) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        Object& drawn = Spawn(segment);
        // Each line below the segment gets the same two points, but only the first takes the
        // colour. A path of four cells spawns three segments, some of which may have no length.
        for (Line* line : drawn.GetAllBelow<Line>()) {
            line->points = {GetPositionWorldXY(path[i - 1]), GetPositionWorldXY(path[i])};
        }
        drawn.Get<Line>()->color = color;
        drawn.Destroy(seconds);
    }
}

void BoardView::ForgetShifts() {
    for (const Point cell : innerCells) shownAt_[cell] = cell;
}

}  // namespace tiles
