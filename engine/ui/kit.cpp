/*
 * Assembles the app's widgets from child objects, sprites and texts, and wires their references to
 * one another. Larger pieces are made of smaller ones: a dialog is a dimmer, a panel and a ribbon,
 * and a slider is a bar with a knob and a touch size. What is added later is drawn over what came
 * before, so the order of the calls matters. Images are picked by a name joined from a kind and a
 * tone, which SetTone relies on to restyle a button.
 */
#include "engine/ui/kit.h"

#include "engine/animation/motions.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr float lipHeight = 7;
constexpr float smallestTarget = 64;  // for a finger
constexpr Vec2 iconButtonSize{68, 64};
constexpr float barHeight = 32;
constexpr float barInset = 4;

/// Covers the screen whichever way up it is, and wherever on it the parent is.
constexpr Vec2 everywhere{4000, 4000};

// The kind comes first and the tone's name last, as in "ui/round-lip-" followed by the name.
// SetTone reads the shape back from this form.
Image Toned(const char* kind, const Tone& tone) {
    return std::string("ui/") + kind + "-" + tone.name;
}

// Fills the face, so that the icon and the label sink with it. The button's face must be set
// before the call.
void AddFaceContents(Button& button, const ButtonLook& look) {
    Object& face = button.face->object();
    constexpr float padding = 18;
    if (look.label.empty()) {
        // An icon alone takes 0.7 of the shorter side: on a 68 by 64 button it is 44.8 wide. With
        // neither icon nor label the face stays plain.
        if (look.icon) button.icon = AddIcon(face, "Icon", look.icon, {}, std::min(look.size.x, look.size.y) * 0.7f);
        return;
    }

    // A 260 by 76 button with an icon gives it a side of 50.16 and leaves the label 173.84. The
    // icon starts 18 from the left edge, the label begins where the icon ends, and 18 stay free on
    // the right. Without an icon the side is 0 and the label is centred.
    const float iconSide = look.icon ? std::min(look.size.y * 0.66f, 56.0f) : 0;
    const Vec2 box = look.size - Vec2{2 * padding + iconSide, 12};
    if (look.icon)
        button.icon = AddIcon(face, "Icon", look.icon, {(iconSide - look.size.x) / 2 + padding, 0}, iconSide);
    // White would not show on cream, so that tone gets ink. The tone is told by its middle colour.
    const bool isPale = look.tone.mid == palette::cream.mid;
    button.label = AddText(face, "Label", look.label, {iconSide / 2, 0},
                           (isPale ? InkText : WhiteText)(look.textSize, box, Align::centre));
}

template <class Kind>
Kind& AddButtonOf(Object& parent, std::string name, Vec2 position, const ButtonLook& look) {
    Object& object = parent.AddChild(std::move(name), position);
    // The touch size takes in the lip below the face and is at least 64 each way: a look of 260 by
    // 76 gives 260 by 83, and one of 40 by 40 gives 64 by 64.
    Kind& button = object.Add<Kind>(glm::max(look.size + Vec2{0, lipHeight}, smallestTarget));
    // The lip is added before the face and so lies behind it, with its lowest 7 pixels showing. A
    // face that sinks by the default travel of 5 still leaves 2 of them in sight.
    button.lip =
        AddSprite(object, "Lip", Toned(look.round ? "round-lip" : "lip", look.tone), {0, -lipHeight}, look.size);
    button.face = AddSprite(object, "Face", Toned(look.round ? "round" : "button", look.tone), {}, look.size);
    AddFaceContents(button, look);
    return button;
}

// Shared by the three kinds of list. The items belong under the Content child, which the list
// holds as `content`.
template <class Kind>
Kind& AddListOf(Object& parent, std::string name, Vec2 position, Vec2 size, Axis axis) {
    Object& object = parent.AddChild(std::move(name), position);
    Kind& list = object.Add<Kind>(size, axis);
    list.content = object.AddChild("Content");
    return list;
}

}  // namespace

Camera& AddCamera(Object& parent, float pixelsPerUnit, Vec2 position) {
    return parent.AddChild("Main Camera", position).Add<Camera>(pixelsPerUnit);
}

Object& AddCanvas(Object& parent, std::string name, int order) {
    Object& canvas = parent.AddChild(std::move(name));
    canvas.Add<Canvas>().order = order;
    return canvas;
}

Object& AddWorldCanvas(Object& parent, std::string name, const Camera& camera, int order) {
    Object& canvas = AddCanvas(parent, std::move(name), order);
    canvas.Get<Canvas>()->plane = Placement::Plane::world;
    // Undoes the camera's scale: at 100 pixels to a unit, something 250 design pixels wide spans
    // 2.5 units of the world.
    canvas.SetLocalScale(1 / camera.pixelsPerUnit);
    return canvas;
}

Sprite& AddSprite(Object& parent, std::string name, Image image, Vec2 position, Vec2 size) {
    return parent.AddChild(std::move(name), position).Add<Sprite>(std::move(image), size);
}

Sprite& AddIcon(Object& parent, std::string name, Image image, Vec2 position, float side) {
    Sprite& icon = AddSprite(parent, std::move(name), std::move(image), position, Vec2{side});
    icon.keepShape = true;
    return icon;
}

Text& AddText(Object& parent, std::string name, std::string text, Vec2 position, const TextStyle& style) {
    return parent.AddChild(std::move(name), position).Add<Text>(std::move(text), style);
}

// Buttons.

Button& AddButton(Object& parent, std::string name, Vec2 position, const ButtonLook& look, Action onClick) {
    Button& button = AddButtonOf<Button>(parent, std::move(name), position, look);
    button.clicked.Add(std::move(onClick));
    return button;
}

Button& AddIconButton(Object& parent, std::string name, Vec2 position, Image icon, Action onClick, const Tone& tone) {
    return AddButton(parent, std::move(name), position, {.tone = tone, .size = iconButtonSize, .icon = std::move(icon)},
                     std::move(onClick));
}

// Sets neither face nor lip, so it draws nothing by itself and cannot be given to SetTone.
Button& AddTouchArea(Object& parent, std::string name, Vec2 position, Vec2 size, Action onClick) {
    Button& button = parent.AddChild(std::move(name), position).Add<Button>(size);
    button.clicked.Add(std::move(onClick));
    return button;
}

Toggle& AddChoice(Object& parent, std::string name, Vec2 position, const ButtonLook& look, ToggleGroup& group) {
    constexpr float frameWidth = 6;
    Toggle& choice = AddButtonOf<Toggle>(parent, std::move(name), position, look);
    // Goes 6 beyond the face and lip together on each side. For a look of 260 by 76 it is 272 by
    // 95, and it is centred 3.5 lower because the lip adds its 7 at the bottom only.
    Sprite& frame = AddSprite(choice.object(), "Frame", Toned("button", palette::sun), {0, -lipHeight / 2},
                              look.size + Vec2{0, lipHeight} + 2 * frameWidth);
    // The frame was added last and would hide the button. Moving the lip and then the face to the
    // front puts it behind both and keeps the face over the lip.
    choice.lip->object().MoveToFront();
    choice.face->object().MoveToFront();
    choice.onLook = frame.object();
    choice.group = group;
    return choice;
}

void SetTone(Button& button, const Tone& tone) {
    // The button keeps no record of its shape, so the shape is read from the image name that Toned
    // made. The button needs both a face and a lip.
    const bool isRound = button.face->image.name().starts_with("ui/round");
    button.face->image = Toned(isRound ? "round" : "button", tone);
    button.lip->image = Toned(isRound ? "round-lip" : "lip", tone);
}

// Panels.

Object& AddPanel(Object& parent, std::string name, Vec2 position, Vec2 size, Image image) {
    Object& panel = AddSprite(parent, std::move(name), std::move(image), position, size).object();
    // The widget has the panel's full size, and AddCloseButton reads that size from it to find the
    // corner.
    panel.Add<Widget>(size);
    return panel;
}

Object& AddPlate(Object& parent, std::string name, Vec2 position, Vec2 size) {
    Sprite& plate = AddSprite(parent, std::move(name), "ui/pill", position, size);
    plate.color = palette::ink.WithAlpha(0.8f);
    return plate.object();
}

Text& AddPill(Object& parent, std::string name, Vec2 position, float width, Image icon, std::string text) {
    constexpr float height = 48, iconSide = 44;
    Object& plate = AddPlate(parent, name + "Pill", position, {width, height});
    // The icon starts 6 from the left edge. In a pill 160 wide it reaches from -74 to -30, and the
    // text's box from -28 to 64, which leaves 16 free at the right end.
    AddIcon(plate, "Icon", std::move(icon), {(iconSide - width) / 2 + 6, 0}, iconSide);
    return AddText(plate, std::move(name), std::move(text), {iconSide / 2 - 4, 0},
                   WhiteText(26, {width - iconSide - 24, height}));
}

Object& AddDimmer(Object& parent) {
    Object& dimmer = AddPanel(parent, "Dimmer", {}, everywhere, Image::White());
    dimmer.Get<Sprite>()->color = Rgb(0x140d2b).WithAlpha(0.72f);
    return dimmer;
}

Dialog& AddDialog(Object& parent, std::string name, std::string title, Vec2 size) {
    Object& object = parent.AddChild(std::move(name));
    // Switched off before the Dialog is added, so that Dialog::OnEnable, which uses both the
    // dimmer and the panel, cannot run until they exist.
    object.SetActive(false);
    Dialog& dialog = object.Add<Dialog>();
    // Added before the panel, so that it darkens what is behind the dialog and not the panel
    // itself.
    dialog.dimmer = AddDimmer(object);
    dialog.panel = AddPanel(object, "Panel", {}, size);

    // 60 narrower than the panel at each end, up to 520: a panel of 620 gets a ribbon of 500, and
    // any panel from 640 up gets 520.
    const Vec2 ribbonSize{std::min(size.x - 120, 520.0f), 76};
    Object& ribbon = AddSprite(*dialog.panel, "Ribbon", "ui/ribbon", {0, size.y / 2 - 8}, ribbonSize).object();
    AddText(ribbon, "Title", std::move(title), {0, 7}, WhiteText(34, {ribbonSize.x - 100, 52}));
    return dialog;
}

Button& AddCloseButton(Dialog& dialog, std::string name, Action onClick) {
    const ButtonLook look{.tone = palette::coral, .size = Vec2{smallestTarget}, .icon = "icons/close", .round = true};
    // The button's centre lies 14 in from both edges. On a 640 by 440 panel that is (306, 206), so
    // the button of 64 sticks out by 18 at the top and at the right.
    const Vec2 corner = dialog.panel->Get<Widget>()->size / 2.0f - 14.0f;
    return AddButton(*dialog.panel, std::move(name), corner, look, std::move(onClick));
}

// Values and lists.

Slider& AddBar(Object& parent, std::string name, Vec2 position, float width, const Tone& tone) {
    const Vec2 size{width, barHeight};
    Object& track = AddSprite(parent, std::move(name), "ui/bar-track", position, size).object();
    Slider& slider = track.Add<Slider>();
    // Leaves 4 of the track showing on each side: in a bar 420 wide, the filled part is 412 by 24
    // at its full size.
    slider.bar = AddSprite(track, "Bar", Toned("bar", tone), {}, size - 2 * barInset);
    return slider;
}

Slider& AddSlider(Object& parent, std::string name, Vec2 position, float width, const Tone& tone) {
    Slider& slider = AddBar(parent, std::move(name), position, width, tone);
    // The touch size is wider than the track by 16 at each end and 64 high, so that the knob can
    // be caught at both ends. AddBar sets neither this size nor a knob.
    slider.size = {width + barHeight, smallestTarget};
    slider.knob = AddSprite(slider.object(), "Knob", "ui/knob").object();
    return slider;
}

TextInput& AddTextInput(Object& parent, std::string name, Vec2 position, float width) {
    constexpr float padding = 20;
    constexpr float countWidth = 64;  // "24/24"
    constexpr float gap = 16;         // for the caret
    const Vec2 size{width, smallestTarget};
    Object& field = AddSprite(parent, std::move(name), "ui/field", position, size).object();
    TextInput& input = field.Add<TextInput>(size);
    // The widths add up to the field's: for 400 they are 20 of padding, 280 of label, 16 for the
    // caret, 64 of count and 20 of padding.
    input.label = AddText(field, "Label", "", {padding - width / 2, 0},
                          InkText(28, {width - 2 * padding - gap - countWidth, 38}, Align::left));
    input.count = AddText(field, "Count", "", {width / 2 - padding, 0}, InkText(22, {countWidth, 30}, Align::right));
    Sprite& caret = AddSprite(field, "Caret", Image::White(), {}, {3, 32});
    caret.color = palette::plum.mid;
    input.caret = caret.object();
    return input;
}

ScrollView& AddScrollView(Object& parent, std::string name, Vec2 position, Vec2 size, Axis axis) {
    return AddListOf<ScrollView>(parent, std::move(name), position, size, axis);
}

SnapList& AddSnapList(Object& parent, std::string name, Vec2 position, Vec2 size, Axis axis) {
    return AddListOf<SnapList>(parent, std::move(name), position, size, axis);
}

LongList& AddLongList(Object& parent, std::string name, Vec2 position, Vec2 size, Vec2 pitch, Axis axis) {
    LongList& list = AddListOf<LongList>(parent, std::move(name), position, size, axis);
    list.pitch = pitch;
    return list;
}

std::vector<Ref<Sprite>> AddStarRow(Object& parent, Vec2 position, const std::function<std::string(int)>& nameOf,
                                    const Handler<int>& onRate) {
    constexpr float spacing = 88;
    Object& row = parent.AddChild("Stars", position);
    std::vector<Ref<Sprite>> stars;
    for (int rating = 1; rating <= 5; ++rating) {
        // Ratings 1 to 5 lie at -176, -88, 0, 88 and 176. Each area is as wide as the spacing, so
        // a finger between two stars still hits one of them. The handler is copied into each
        // action, since the caller's may be gone by the time of a press.
        Button& button = AddTouchArea(row, nameOf(rating), {static_cast<float>(rating - 3) * spacing, 0}, Vec2{spacing},
                                      {row, [onRate, rating] { onRate(rating); }});
        // The star doubles as the button's face, and the returned list lets ShowRating change it
        // later.
        button.face = stars.emplace_back(AddSprite(button.object(), "Star", "ui/star-empty"));
    }
    return stars;
}

void ShowRating(const std::vector<Ref<Sprite>>& stars, int rating, Color unrated) {
    // Counts from 0, so a rating of 3 fills stars 0 to 2, which pulse after 0, 0.04 and 0.08 s. A
    // rating of 0 leaves them all hollow, and one above the number of stars fills them all.
    for (int i = 0; i < std::ssize(stars); ++i) {
        stars[i]->image = i < rating ? "ui/star" : "ui/star-empty";
        stars[i]->color = i < rating ? palette::white : unrated;
        if (i < rating) Pulse(stars[i]->object()).After(0.04f * static_cast<float>(i));
    }
}

Text& AddNoticePlate(Object& parent, std::string name) {
    const Vec2 widest{660, 84};
    Object& plate = AddSprite(parent, std::move(name), "ui/panel-dark", {}, widest).object();
    // A touch on it is for it: one that went on to what it hides would press what the player cannot see.
    plate.Add<Widget>(widest);
    NoticePlate& notice = plate.Add<NoticePlate>();
    // The text's box is 612 by 64, which leaves 24 at each end and 10 above and below when the
    // plate has its widest size.
    notice.label = AddText(plate, "Label", "", {}, WhiteText(26, widest - Vec2{48, 20}));
    notice.widest = widest;
    return *notice.label;
}

}  // namespace engine
