// The screens that follow a stage: the tally, game over, and a new high score.
#include <fmt/core.h>

#include "engine/animation/motions.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/render/text_layout.h"
#include "engine/render/visual.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/tank/gui/end_screens.h"
#include "games/tank/gui/score_gui_controller.h"
#include "games/tank/scenes/parts.h"
#include "services/shared/back_to_hub.h"

namespace tank {

using engine::AddDimmer;
using engine::AddIcon;
using engine::AddIconButton;
using engine::AddPill;
using engine::AddSprite;
using engine::AddText;
using engine::Align;
using engine::Bob;
using engine::Breathe;
using engine::CanvasGroup;
using engine::InkText;
using engine::Object;
using engine::Particles;
using engine::ParticleStyle;
using engine::Spin;
using engine::Sprite;
using engine::TonedText;
using engine::Vec2;
using engine::WhiteText;
using services::BackToHub;
namespace palette = engine::palette;

namespace {

// The heading is one row step, 72, above the first row of RowY, and the total is 84 below the
// fourth. A change to RowY has to be carried over here by hand.
constexpr float headingY = 176, totalY = -196;

// Rows step down by 72 from 104: kinds 0 to 3 lie at 104, 32, -40 and -112. The pictures and both
// columns take their height from here, which keeps them in line.
float RowY(int kind) {
    return 104 - 72 * static_cast<float>(kind);
}

/// `side` is 1 for a column to the right of the enemies' pictures, and -1 for one to their left.
ScoreGUIController::Score AddColumn(Object& board, Block player, float side) {
    const std::string name = InfoOf(player).name;
    Object& parent = board.AddChild(name + "Column");
    // Multiplying by `side` mirrors the column about the pictures at x 0: the counts are at 110 or
    // -110, the points around 290 or -290. The small offsets added to pointsX below are not
    // mirrored, so that the number comes before its unit in both columns.
    const float tanksX = 110 * side, pointsX = 290 * side;
    ScoreGUIController::Score column{.UIParent = parent};
    column.UIScore = AddPill(parent, name + "Score", {220 * side, headingY}, 290, FieldArt(InfoOf(player).picture));
    for (int kind = 0; kind < enemyTypeCount; ++kind) {
        const float y = RowY(kind);
        AddText(parent, "Times", "×", {62 * side, y}, InkText(28));
        AddText(parent, "Unit", "PTS", {pointsX + 32, y - 4}, InkText(20, {}, Align::left));
        // Counts and points start as empty texts, kept by kind for the controller. The object
        // names count from 1, so kind 0 ends in "Tanks1".
        column.UIEnemyTanks[kind] =
            AddText(parent, fmt::format("{}Tanks{}", name, kind + 1), "", {tanksX, y}, InkText(38));
        column.UIEnemyPTS[kind] = AddText(parent, fmt::format("{}Points{}", name, kind + 1), "", {pointsX + 22, y},
                                          TonedText(palette::sun, 38, {130, 56}, Align::right));
    }
    column.UITotalTanks = AddText(parent, name + "Total", "", {tanksX, totalY}, TonedText(palette::leaf, 44));
    // Keeps the parent of the object that AddPill hands back, so UIBonus stands for that parent
    // with all below it, not for the returned object alone.
    column.UIBonus =
        AddPill(parent, name + "Bonus", {pointsX - 10, totalY}, 180, "icons/star", "+1000").object().parent();
    return column;
}

void AddTally(Object& scene, int order) {
    Object& canvas = AddScreen(scene, "Tally", order);
    // The controller comes before the rest, because the button's handler and the texts below are
    // bound to it.
    ScoreGUIController& tally = canvas.Add<ScoreGUIController>();
    AddIconButton(canvas, "BackMM", {-582, 308}, "icons/home", {tally, BackToHub});
    tally.HiScoreText = AddPill(canvas, "HiScore", {500, 310}, 230, "icons/trophy");

    Sprite& board = AddSprite(canvas, "Board", "ui/panel", {0, -26});
    Object& ribbon = AddSprite(canvas, "Ribbon", "ui/ribbon", {0, 238}, {420, 76}).object();
    tally.UIStage = AddText(ribbon, "TallyStage", "", {0, 7}, WhiteText(36));
    Object& table = board.object().AddChild("Table");
    // With one column the board is 200 + 330 = 530 wide and the table moves left by 165, half a
    // column, so that the pictures and the right column are centred together. With two, the board
    // is 860 wide and the table is back at 0. Both captures refer to objects in the scene, not to
    // locals of this function, so they still hold when the handler runs later.
    tally.columnsChanged.Add(board, [&board, &table](int columns) {
        constexpr float columnWidth = 330;
        board.size = {200 + columnWidth * static_cast<float>(columns), 540};
        table.SetLocalPosition(Vec2{columns == 1 ? -columnWidth / 2 : 0, 0});
    });
    for (int kind = 0; kind < enemyTypeCount; ++kind) {
        AddIcon(table, "Enemy", EnemyPicture(static_cast<EnemyType>(kind)), {0, RowY(kind)}, 62);
    }
    AddText(table, "Total", "TOTAL", {0, totalY}, InkText(28));
    // Player 1 comes first and gets the right side, the one that the shift for a single column
    // makes room for.
    tally.columns = {AddColumn(table, Block::Player1, 1), AddColumn(table, Block::Player2, -1)};
    AddClickSounds(canvas);
}

// There is no button and no callback here: TankGameManager::EndGame shows the screen, waits
// finalScreenTime and hides it.
void AddFinalScreen(Object& scene, int order) {
    Object& canvas = AddScreen(scene, "FinalScreen", order);
    canvas.Add<FinalScreenController>();
    AddDimmer(canvas);
    // Speed times life gives the drift of a puff, from 40 * 2 = 80 to 70 * 3 = 210 units, while it
    // grows to twice its size.
    const ParticleStyle smoke{.image = FieldArt("puff"),
                              .colors = {palette::slate.mid, palette::slate.dark},
                              .rate = 5,
                              .area = {70, 10},
                              .direction = 80,
                              .spread = 24,
                              .speed = {40, 70},
                              .life = {2, 3},
                              .size = {36, 60},
                              .endScale = 2,
                              .fadeIn = 0.2f};
    canvas.AddChild("Smoke", {0, -120}).Add<Particles>(smoke);
    AddSprite(canvas, "Ruin", GuiArt("lantern-out"), {0, -256});
    Bob(AddText(canvas, "Caption", "GAME OVER", {0, 170}, TonedText(palette::coral, 124)).object(), {0, 5}, 3);
}

void AddHiScoreScreen(Object& scene, int order) {
    Object& canvas = AddScreen(scene, "HiScoreScreen", order);
    HiScoreGUIController& screen = canvas.Add<HiScoreGUIController>();
    Sprite& rays = AddSprite(canvas, "Rays", "ui/rays", {0, 180}, Vec2{760});
    rays.color = palette::sun.light.WithAlpha(0.6f);
    Spin(rays.object(), 24);
    Breathe(AddSprite(canvas, "Trophy", GuiArt("trophy"), {0, 190}).object(), 0.04f, 1.4f);

    Object& lettering = canvas.AddChild("Lettering");
    AddText(lettering, "HiScoreText", "NEW HIGH SCORE", {0, 20}, WhiteText(76));
    // The group sits on the parent of both the heading and the digits, so one flash takes in the
    // two together.
    screen.flashing = lettering.Add<CanvasGroup>();
    screen.FinishColor = palette::sun.light;
    screen.SpeedFlashColor = 4;  // a faster flicker hurts the eyes
    screen.ParentNumbers = lettering.AddChild("Numbers", {0, -110});
    // The index is the digit itself, so Numbers[7] is tank/gui/Number7.
    for (int digit = 0; digit < 10; ++digit) screen.Numbers[digit] = GuiArt(fmt::format("Number{}", digit));

    const ParticleStyle confetti{
        .image = "ui/confetti",
        .colors = {palette::sun.light, palette::coral.mid, palette::sky.light, palette::leaf.light},
        .rate = 36,
        .area = {1280, 0},
        .direction = -90,
        .spread = 40,
        .speed = {160, 300},
        .life = {2.4f, 3.4f},
        .spin = {-300, 300},
        .endScale = 1};
    canvas.AddChild("Confetti", {0, 370}).Add<Particles>(confetti);
}

}  // namespace

// All three canvases get the same sorting order. That works because EndGame hides each of them
// before it shows the next.
void AddResultScreens(Object& scene, int order) {
    AddTally(scene, order);
    AddFinalScreen(scene, order);
    AddHiScoreScreen(scene, order);
}

}  // namespace tank
