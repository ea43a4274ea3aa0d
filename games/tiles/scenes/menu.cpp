// The menu and the tutorial.
#include <fmt/core.h>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/platform/input.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/dialog.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "engine/ui/widget.h"
#include "games/tiles/scenes/parts.h"
#include "services/scenes/scenes.h"

namespace tiles {

using engine::AddPanel;
using engine::Align;
using engine::ButtonLook;
using engine::Dialog;
using engine::Image;
using engine::InkText;
using engine::Input;
using engine::Object;
using engine::Screen;
using engine::Sprite;
using engine::TonedText;
using engine::Vec2;
using engine::WhiteText;
using engine::Widget;
using services::AddPromoCopy;
namespace palette = engine::palette;

namespace {

// The size of one board cell in canvas pixels. Example boards are written in cells and multiplied
// by this.
constexpr Vec2 cellSize{BlockW * pixelsPerUnit, BlockH* pixelsPerUnit};

/// A small board, in cells from its middle, with a pair at the ends of a path.
struct Example {
    const char* caption;
    // The picture shown at both the first and the last point of the path.
    const char* pair;
    // Ends and corners in drawing order, so a path of n lines has n + 1 points.
    std::vector<Vec2> path;
    // Tiles that are not part of the pair: picture name and cell.
    std::vector<std::pair<const char*, Vec2>> others;
};

// Each board has three columns, x from -1 to 1, and two rows, y at 0.5 and -0.5. In the last one
// the crab fills the cell between the penguins, so the path climbs a row, crosses and comes down:
// four points, three lines.
std::vector<Example> Examples() {
    return {
        {"1 line", "panda", {{-1, 0.5f}, {1, 0.5f}}, {{"frog", {-1, -0.5f}}, {"pig", {0, -0.5f}}, {"owl", {1, -0.5f}}}},
        {"2 lines", "fox", {{-1, 0.5f}, {1, 0.5f}, {1, -0.5f}}, {{"bee", {-1, -0.5f}}, {"whale", {0, -0.5f}}}},
        {"3 lines", "penguin", {{-1, -0.5f}, {-1, 0.5f}, {1, 0.5f}, {1, -0.5f}}, {{"crab", {0, -0.5f}}}},
    };
}

// Takes the animals from the first picture set, so its folder must hold every name used in this
// file.
Image Animal(const char* name) {
    return fmt::format("{}/{}", pictureSets[0].folder, name);
}

void AddExample(Object& panel, const Example& example, float x) {
    Object& plate = AddPlate(panel, "Example", {x, 6}, {250, 176});
    plate.Get<Sprite>()->color = palette::sky.dark;
    // The example is const, so its points are copied before they are scaled from cells to pixels.
    std::vector<Vec2> points = example.path;
    for (Vec2& point : points) point *= cellSize;
    AddShowPath(plate, points);
    for (const auto& [name, cell] : example.others) AddShowTile(plate, Animal(name), cell * cellSize);
    // These ends are already in pixels, while the cells of the other tiles are scaled as they are
    // added. The pair is shown as chosen and breathes, which sets it apart from the rest.
    for (const Vec2 end : {points.front(), points.back()}) {
        Breathe(AddShowTile(plate, Animal(example.pair), end, true), 0.04f, 1.2f);
    }
    AddText(plate, "Caption", example.caption, {0, -108}, InkText(26));
}

// Both parts are placed from x: a tip at -300 has its icon at -408 and its text at -364.
void AddTip(Object& panel, Image icon, std::string text, float x) {
    AddIcon(panel, "Icon", std::move(icon), {x - 108, 6}, 64);
    AddText(panel, "Tip", std::move(text), {x - 64, 6}, InkText(23, {200, 110}, Align::left));
}

/// The name, between two tiles that a path joins over it.
void AddTitle(Object& canvas) {
    constexpr float tileScale = 1.3f;
    constexpr Vec2 corner{290, 72};
    Object& title = canvas.AddChild("Logo", {0, 160});
    Object& pair = title.AddChild("Pair");
    // Only the pair is scaled, not the name. A corner at {290, 72} ends up at {377, 93.6} within
    // the title.
    pair.SetLocalScale(tileScale);
    AddShowPath(pair, {{-corner.x, 0}, {-corner.x, corner.y}, corner, {corner.x, 0}});
    for (const float x : {-corner.x, corner.x}) Sway(AddShowTile(pair, Animal("octopus"), {x, 0}, true), 6, 2.6f);
    AddText(title, "Name", "Coral Pairs", {}, TonedText(palette::sun, 112));
    // Moves the name, tiles and path together, on top of the sway that each tile has of its own.
    Bob(title, {0, 4}, 5);
}

}  // namespace

Menu& AddMenu(Object& canvas, PlayGame& game) {
    Menu& menu = canvas.Add<Menu>();
    canvas.AddChild("Cover").Add<Widget>(Screen::landscapeSize);  // keeps touches from the board and the icons
    AddTitle(canvas);
    // Starts empty. Menu::Show writes the caption, and replaces the label of the play button below
    // as well.
    menu.caption =
        AddText(AddPlate(canvas, "CaptionPlate", {0, 40}, {360, 52}), "Caption", "", {}, WhiteText(30, {320, 48}));

    const ButtonLook play{.size = {380, 104}, .label = "New Game", .icon = "icons/play", .textSize = 44};
    menu.ButtonPlay = AddButton(canvas, "ButtonPlay", {0, -76}, play, {game, &PlayGame::ButtonPlay});
    menu.ButtonPlay->keys = {"Return", "Space"};
    AddIconButton(canvas, "BackMMAllGame", {-586, 314}, "icons/home", {game, &PlayGame::BackMMAllGame}).keys = {
        Input::backKey};
    // Kept so that Menu::Show can turn the promo on or off each time the menu opens.
    menu.MyAds = AddPromoCopy(canvas, {556, -250});
    return menu;
}

Object& AddTutorial(Object& canvas) {
    Dialog& dialog = AddDialog(canvas, "BGPopUpTuto", "How to play", {960, 310});
    dialog.dimmer->Get<Sprite>()->color.a = 0.3f;
    // Raises the panel to leave room for the tips. They are its children, so their y of -376 comes
    // to 164 - 376 = -212 beside the panel's own 164.
    dialog.panel->SetLocalPosition(Vec2{0, 164});
    float x = -290;
    // std::exchange hands over the old x and stores the next, which puts the three examples at
    // -290, 0 and 290.
    for (const Example& example : Examples()) AddExample(*dialog.panel, example, std::exchange(x, x + 290));

    Object& tips = AddPanel(*dialog.panel, "Tips", {0, -376}, {960, 170});
    AddTip(tips, "tiles/pieces/clock", "Clear the board in time. Quick pairs score more.", -300);
    AddTip(tips, "tiles/pieces/bulb", "A hint costs a heart. Each level won gives one.", 0);
    AddTip(tips, "tiles/pieces/disk", "Saving in the middle of a level costs a heart too.", 300);
    return dialog.object();
}

}  // namespace tiles
