// The figures above the board and the icons beside it. They leave the ring round the board free for the paths.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "engine/ui/picking.h"
#include "games/tiles/scenes/parts.h"

namespace tiles {

using engine::AddIcon;
using engine::Button;
using engine::MakePickable;
using engine::Object;
using engine::Tone;
using engine::Vec2;
using engine::WhiteText;
namespace palette = engine::palette;

namespace {

constexpr float topRow = 326;
constexpr float rail = 588;  // from the middle to either column of icons

struct IconSlot {
    const char* name;
    const char* picture;
    Tone tone;
    Vec2 position;
    // Marks the slots that AddIcons gives a small heart as a price tag. It only affects the looks
    // here.
    bool costsHeart = false;
};

// Rows are 102 apart in both columns. The right one starts at 10, because the combo dial takes the
// space above it. AddIcons finds "IconSound" by its name, so that name must stay the same in both
// places.
constexpr IconSlot iconSlots[] = {
    {"Pause", "icons/pause", palette::plum, {-rail, 214}},
    {"Help", "tiles/pieces/bulb", palette::sun, {-rail, 112}, true},
    {"Load", "tiles/pieces/disk", palette::sky, {-rail, 10}, true},
    {"IconNew", "icons/replay", palette::leaf, {-rail, -92}},
    {"IconSound", "icons/sound-on", palette::plum, {rail, 10}},
    {"Leaderboard", "icons/trophy", palette::plum, {rail, -92}},
    {"Rating", "icons/star", palette::plum, {rail, -194}},
};

// Positions of the parts are relative to the dial, so moving the dial moves them all. The needle's
// object carries the TimeBonus that the Hud keeps.
void AddComboDial(Object& canvas, Hud& hud) {
    Object& dial = AddSprite(canvas, "Dial", "tiles/pieces/dial", {rail, 182}).object();
    hud.dial = AddSprite(dial, "TimeBonus", "tiles/pieces/needle").object().Add<TimeBonus>();
    AddText(dial, "Label", "COMBO", {0, 64}, WhiteText(21));
    AddText(dial, "Times", "×", {-12, -2}, WhiteText(22));
    hud.BonusText = AddText(dial, "BonusText", "", {7, 0}, TonedText(palette::sun, 36));
    hud.CDText = AddText(dial, "CDText", "", {0, -70}, WhiteText(32));
}

}  // namespace

// The Hud component sits on the canvas itself and keeps references to the figures made here.
// Level, score, bonus and countdown texts start empty, to be filled through those references.
Hud& AddHud(Object& canvas) {
    Hud& hud = canvas.Add<Hud>();
    hud.HeartText = AddPill(canvas, "HeartText", {-560, topRow}, 132, "icons/heart");
    hud.LevelText = AddText(canvas, "LevelText", "", {-392, topRow}, WhiteText(32, {176, 48}));
    hud.TimeEnd = AddBar(canvas, "TimeEnd", {30, topRow}, 580);
    AddSprite(canvas, "Clock", "tiles/pieces/clock", {-264, topRow});
    hud.ScoreText = AddText(canvas, "ScoreText", "", {484, topRow}, TonedText(palette::sun, 34, {280, 48}));
    AddComboDial(canvas, hud);
    return hud;
}

// Builds one button for each slot. The handler argument is left empty, unlike the menu's home
// button, which names a method of PlayGame.
void AddIcons(Object& canvas, IconTouch& touch, Hud& hud) {
    for (const IconSlot& slot : iconSlots) {
        Button& button = AddIconButton(canvas, slot.name, slot.position, slot.picture, {}, slot.tone);
        MakePickable(button);
        // Button and badge are stored as a pair, so that the Hud can reach both. With the present
        // table these are Help and Load.
        if (slot.costsHeart)
            hud.heartIcons.emplace_back(button, AddIcon(button.face->object(), "Cost", "icons/heart", {27, -25}, 28));
    }
    // Has to come after the loop, which creates the button that is looked up. IconTouch gets the
    // picture inside the button, not the button, along with the on and off images in that order.
    touch.IconSound = canvas.Find("IconSound")->Get<Button>()->icon;
    touch.SpriteSound = {"icons/sound-on", "icons/sound-off"};
}

}  // namespace tiles
