// The one UI kit of the whole app. Each function adds a child to `parent`, which is a canvas or lies on one, at a
// position in design pixels. AddSprite and AddText work in the world too, with positions in its units.
#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/dialog.h"
#include "engine/ui/notice_plate.h"
#include "engine/ui/palette.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"

namespace engine {

Camera& AddCamera(Object& parent, float pixelsPerUnit, Vec2 position = {});
/// A canvas over the whole screen. Of two, the higher order is in front.
Object& AddCanvas(Object& parent, std::string name = "Canvas", int order = 0);
/// A canvas in the world, whose design pixels have their true size under that camera. Colliders work on it.
Object& AddWorldCanvas(Object& parent, std::string name, const Camera& camera, int order = 0);

Sprite& AddSprite(Object& parent, std::string name, Image image, Vec2 position = {}, Vec2 size = {});
/// The image, as large as fits in a square of that side.
Sprite& AddIcon(Object& parent, std::string name, Image image, Vec2 position, float side);
Text& AddText(Object& parent, std::string name, std::string text, Vec2 position, const TextStyle& style);

struct ButtonLook {
    Tone tone = palette::leaf;
    Vec2 size{260, 76};
    std::string label;
    Image icon;  // left of the label, or alone in the middle
    float textSize = 30;
    bool round = false;
};

Button& AddButton(Object& parent, std::string name, Vec2 position, const ButtonLook& look, Action onClick = {});
/// A small square button.
Button& AddIconButton(Object& parent, std::string name, Vec2 position, Image icon, Action onClick = {},
                      const Tone& tone = palette::plum);
/// An unseen button, for a picture or for the whole screen.
Button& AddTouchArea(Object& parent, std::string name, Vec2 position, Vec2 size, Action onClick = {});
/// A button that is framed while it is the one of its group that is on.
Toggle& AddChoice(Object& parent, std::string name, Vec2 position, const ButtonLook& look, ToggleGroup& group);
/// Gives a button of the kit another colour.
void SetTone(Button& button, const Tone& tone);

/// A cream panel. Touches do not pass through it.
Object& AddPanel(Object& parent, std::string name, Vec2 position, Vec2 size, Image image = "ui/panel");
/// A dark, translucent plate to set white text on.
Object& AddPlate(Object& parent, std::string name, Vec2 position, Vec2 size);
/// A plate with an icon and a count. Gives the count's text.
Text& AddPill(Object& parent, std::string name, Vec2 position, float width, Image icon, std::string text = "");
/// Darkens the whole screen, and keeps touches from all that is under it.
Object& AddDimmer(Object& parent);
/// It starts hidden: activate its object to show it.
Dialog& AddDialog(Object& parent, std::string name, std::string title, Vec2 size);
/// The cross at a dialog's top right corner.
Button& AddCloseButton(Dialog& dialog, std::string name, Action onClick);

Slider& AddBar(Object& parent, std::string name, Vec2 position, float width, const Tone& tone = palette::leaf);
Slider& AddSlider(Object& parent, std::string name, Vec2 position, float width, const Tone& tone = palette::sky);
TextInput& AddTextInput(Object& parent, std::string name, Vec2 position, float width);
ScrollView& AddScrollView(Object& parent, std::string name, Vec2 position, Vec2 size, Axis axis);
SnapList& AddSnapList(Object& parent, std::string name, Vec2 position, Vec2 size, Axis axis = Axis::horizontal);
/// `pitch` is from an item to the next one beside it, and from a row to the next.
LongList& AddLongList(Object& parent, std::string name, Vec2 position, Vec2 size, Vec2 pitch,
                      Axis axis = Axis::vertical);

/// Five stars to press. `nameOf` names each button, and `onRate` hears of a press; both count from 1.
std::vector<Ref<Sprite>> AddStarRow(Object& parent, Vec2 position, const std::function<std::string(int)>& nameOf,
                                    const Handler<int>& onRate);
/// The first `rating` stars shine, and the others are hollow and take the tint `unrated`.
void ShowRating(const std::vector<Ref<Sprite>>& stars, int rating, Color unrated = {});

/// The plate of a notice, at the bottom of the screen or where it hides nothing that matters. Touches do not pass
/// through it. Gives its text.
Text& AddNoticePlate(Object& parent, std::string name);

}  // namespace engine
