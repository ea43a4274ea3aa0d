#include "games/tiles/board_view.h"

#include "games/tiles/effects.h"

namespace tiles {
namespace {

constexpr Color matchGreen = Rgb(0x7dff5e);
constexpr Color hintRed = Rgb(0xff3b47);
constexpr float matchLineSeconds = 0.2f;
constexpr float hintLineSeconds = 2;
constexpr float dealDelay = 0.012f;  // seconds from one diagonal to the next

/// Tiles further right and lower are nearer.
void SetPositionBlock(Object& block, Point cell) {
    const Vec2 position = GetPositionWorldXY(cell);
    block.SetPosition(Vec3{position, (StartX - position.x + position.y - StartY) / 10});
}

Point CheckXYOfObject(const Object& block) {
    return {static_cast<int>(std::lround((StartY - block.position().y) / BlockH)),
            static_cast<int>(std::lround((block.position().x - StartX) / BlockW))};
}

/// A tile that has gone round the edge of the board does not slide back across it.
void ShowArrival(Block& block, Point from, Point to) {
    constexpr int longestShift = 2;  // cells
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
    ForgetShifts();
}

void BoardView::UpdateMap(const Board& board) {
    for (const Point cell : innerCells) {
        Block& block = GetObjectXY(cell);
        if (board[cell] == Board::empty) {
            if (!block.IsVanishing()) block.Destroy();
            continue;
        }
        block.SetNormal();
        block.object().SetActive(true);
        block.object().Get<Sprite>()->image = pictures_.at(board[cell] - 1);
        if (shownAt_[cell] != cell) ShowArrival(block, shownAt_[cell], cell);
    }
    ForgetShifts();
}

void BoardView::Deal(const Board& board) {
    UpdateMap(board);
    for (const Point cell : innerCells) {
        if (board[cell] != Board::empty) GetObjectXY(cell).GrowIn(static_cast<float>(cell.x + cell.y) * dealDelay);
    }
}

std::optional<Point> BoardView::CellAt(Vec2 screenPoint) {
    const Ref<Object> touched = ObjectAt(screenPoint);
    if (!touched || touched->tag != Block::tag) return std::nullopt;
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

void BoardView::DrawLine(const Path& path, Color color, float seconds) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        Object& drawn = Spawn(segment);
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
