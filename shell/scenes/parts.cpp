/*
 * Builds the landscape, faces, pills and dialogs that several screens have in common. A scene
 * builder passes in a parent and, for dialogs, the actions to run. The function hangs new children
 * on that parent and gives back the part that the caller will want to change later, often to store
 * it in a controller. Nothing is remembered here between calls, so whatever happens after building
 * goes through those references and actions. The smaller pieces make up the larger ones: the dusk
 * canvas gets its backdrop here, and the notice dialog is a message dialog with one button.
 */
#include "shell/scenes/parts.h"

#include <fmt/core.h>

#include "engine/animation/motions.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/particles.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/dialog.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "services/messages/my_tip_view.h"
#include "shell/dialogs.h"

namespace shell {

using engine::Action;
using engine::AddButton;
using engine::AddCanvas;
using engine::AddCloseButton;
using engine::AddDialog;
using engine::AddIcon;
using engine::AddPill;
using engine::AddSprite;
using engine::AddStarRow;
using engine::AddText;
using engine::Bob;
using engine::Breathe;
using engine::Button;
using engine::ButtonLook;
using engine::Dialog;
using engine::Handler;
using engine::Image;
using engine::InkText;
using engine::Object;
using engine::Particles;
using engine::ParticleStyle;
using engine::Screen;
using engine::Sprite;
using engine::Sway;
using engine::Text;
using engine::TonedText;
using engine::Vec2;
using engine::WhiteText;
using services::MyTipView;
namespace palette = engine::palette;

namespace {

constexpr const char* notInThisVersion = "Tính năng này chưa có trong phiên bản hiện tại.";

// Prewarming by the longest life starts the emitter in its steady state, with particles of every
// age already in view. For the sky lanterns that is 26 seconds. Without it, at 0.3 a second, the
// first lantern would take over three seconds to appear.
void AddDrift(Object& backdrop, const ParticleStyle& style, Vec2 position) {
    backdrop.AddChild("Drift", position).Add<Particles>(style).Prewarm(style.life.y);
}

// With no speed the sparks stay where they are born, and only fade and go. About 5 x 1.8 = 9 are
// alive at a time.
ParticleStyle Twinkles() {
    return {.image = "ui/spark",
            .rate = 5,
            .area = {1280, 340},
            .speed = {0, 0},
            .life = {1.2f, 2.4f},
            .size = {8, 18},
            .endScale = 1,
            .fadeIn = 0.5f};
}

// Slow and long-lived: a lantern covers between 12 x 18 = 216 and 20 x 26 = 520 units before it
// goes, shrinking to half its size on the way. About 0.3 x 22, or six to seven, are in the air at
// once.
ParticleStyle SkyLanterns() {
    return {.image = "dusk/sky-lantern",
            .rate = 0.3f,
            .area = {1280, 60},
            .direction = 82,
            .spread = 14,
            .speed = {12, 20},
            .life = {18, 26},
            .size = {30, 54},
            .endScale = 0.5f,
            .fadeIn = 0.1f};
}

/// A button of the ruby dialog, with a word under it.
Button& AddOffer(Object& panel, const char* name, float x, const ButtonLook& look, Action onClick) {
    Button& button = AddButton(panel, name, {x, -68}, look, std::move(onClick));
    // This listener comes on top of the action given to AddButton, so a click runs the caller's
    // handler and also shows the tip.
    button.clicked.Add(button, [] { MyTipView::ShowTips(notInThisVersion); });
    // In the colour that opening the dialog gives the share button's tag.
    AddText(button.face->object(), "Tag", "Chưa mở", {0, -62}, WhiteText(21)).color =
        RubyDialog::XEM_VIDEO_ICON_TEXT_ACTIVE_COLOR;
    return button;
}

}  // namespace

Object& AddDuskCanvas(Object& scene, bool portrait) {
    Object& canvas = AddCanvas(scene);
    AddDuskBackdrop(canvas, portrait ? Screen::Size() : Screen::landscapeSize);
    return canvas;
}

// Children are added from far to near, and that order is the layering: the lanterns come after the
// far peaks and before the near ones, so they seem to rise from the valley between. Only the
// height of the size is used. Positions count from the centre, so at a height of 720 the ground
// lies at y = -360 and the twinkles centre on y = 180.
Object& AddDuskBackdrop(Object& parent, Vec2 size) {
    const Vec2 ground{0, -size.y / 2};
    Object& backdrop = parent.AddChild("Backdrop");

    // The sky is scaled by height alone. A landscape screen gives a factor of 1, and one twice as
    // high gives 2.
    AddSprite(backdrop, "Sky", "sky/dusk").object().SetLocalScale(size.y / Screen::landscapeSize.y);
    AddDrift(backdrop, Twinkles(), {0, size.y / 4});
    Bob(AddSprite(backdrop, "Cloud", "dusk/cloud", {-430, 10}).object(), {60, 0}, 40);
    Bob(AddSprite(backdrop, "Cloud", "dusk/cloud", {400, 70}).object(), {80, 0}, 55);
    AddSprite(backdrop, "FarPeaks", "dusk/peaks-far", ground);
    AddDrift(backdrop, SkyLanterns(), ground + Vec2{0, 180});
    AddSprite(backdrop, "NearPeaks", "dusk/peaks-near", ground);
    AddSprite(backdrop, "Village", "dusk/village", ground);
    return backdrop;
}

// The bobbing and swaying act on the holder, so face and glow move as one, and a caller can still
// pulse or resize the returned sprite without disturbing them. The sprite comes without an image,
// which the caller has to supply. A glow of 0 or less leaves the glow out.
Sprite& AddFace(Object& parent, Vec2 position, float glow) {
    Object& holder = parent.AddChild("FaceHolder", position);
    if (glow > 0) AddSprite(holder, "Glow", "ui/glow", {}, Vec2{glow}).color = palette::sun.light.WithAlpha(0.55f);
    Bob(holder, {0, 5}, 3);
    Sway(holder, 4, 4.4f);
    return AddSprite(holder, "FaceLogo", {});
}

// Everything below the name follows from the size. At 112 the motto sits 89.6 lower, in letters of
// about 32.
void AddTitle(Object& canvas, Vec2 position, float size) {
    Object& title = canvas.AddChild("Title", position);
    AddText(title, "Name", "Castorwynde", {}, TonedText(palette::sun, size));
    AddText(title, "Motto", "Đố mẹo hại não, cười cả ngày", {0, -size * 0.8f}, WhiteText(size * 0.29f));
    Bob(title, {0, 3}, 5);
}

// Filters by prefix, so "think" keeps "faces/think1" and drops the happy faces. The rest stay in
// the order in which they were listed. If nothing matches, the result is empty, and a caller that
// picks from it must allow for that.
std::vector<Image> Faces(std::string_view kind) {
    std::vector<Image> faces = Image::AllOf("faces");
    std::erase_if(faces, [kind](const Image& face) { return !face.name().starts_with(fmt::format("faces/{}", kind)); });
    return faces;
}

Text& AddPillWithRoomToPulse(Object& canvas, std::string name, Vec2 position, float width, Image icon) {
    Text& count = AddPill(canvas, std::move(name), position, width, std::move(icon));
    // At the peak of a 1.7 pulse the letters reach 22 x 1.7 = 37.4. A larger size here or a
    // stronger pulse in a caller would use up the room.
    count.style.size = 22;  // a line of it, 1.7 times as high, fits the pill
    return count;
}

Dialog& AddMessageDialog(Object& canvas, std::string name, std::string title, Image face, std::string message) {
    Dialog& dialog = AddDialog(canvas, std::move(name), std::move(title), {680, 380});
    AddIcon(*dialog.panel, "Face", std::move(face), {-224, 44}, 120);
    // The text box spans x from -140 to 280 and the face from -284 to -164, which leaves 24
    // between them. The box ends at y = -36, above the row of buttons at -100.
    AddText(*dialog.panel, "Message", std::move(message), {70, 44}, InkText(30, {420, 160}));
    return dialog;
}

void AddAnswers(Dialog& dialog, const char* leftName, const char* leftLabel, Action left, const char* rightName,
                const char* rightLabel, Action right) {
    AddButton(*dialog.panel, leftName, {-146, -100}, {.tone = palette::coral, .label = leftLabel}, std::move(left));
    AddButton(*dialog.panel, rightName, {146, -100}, {.label = rightLabel}, std::move(right));
}

// The button only runs the given action, so closing the dialog is up to that action. The plain
// object is returned because that is what OpenOnClick takes.
Object& AddNoticeDialog(Object& canvas, Action close) {
    Dialog& dialog = AddMessageDialog(canvas, "NoticeDialog", "Thông báo", "faces/builder", notInThisVersion);
    AddButton(*dialog.panel, "OnNoticeDialogCloseClick", {0, -100}, {.label = "Đã hiểu"}, std::move(close));
    return dialog.object();
}

void OpenOnClick(Button& button, Object& dialog) {
    // The dialog is captured by reference, so it must still exist whenever the button is clicked.
    // The button's own action stays in place beside this listener.
    button.clicked.Add(dialog, [&dialog] { dialog.SetActive(true); });
}

RubyDialog& AddRubyDialog(Object& canvas, Action close, Action video, const char* shareName, Action share) {
    Dialog& dialog = AddDialog(canvas, "AddRubyDialog", "Kho ruby", {680, 380});
    Object& panel = *dialog.panel;
    RubyDialog& rubies = dialog.object().Add<RubyDialog>();

    Breathe(AddIcon(panel, "Ruby", "icons/ruby", {-224, 56}, 110).object(), 0.05f, 2);
    rubies.addRubyDialogCurrentRubyText = AddText(panel, "CurrentRubyText", "", {64, 82}, InkText(38, {430, 56}));
    AddText(panel, "Hint", "Mỗi câu đúng được thêm 1 ruby.", {64, 30}, InkText(24));

    rubies.addRubyDialog_VideoAds_Button =
        AddOffer(panel, "OnAddRubyDialogVideoAdsClick", -146,
                 {.tone = palette::plum, .label = "Xem video", .icon = "icons/video"}, std::move(video));
    Button& shareButton = AddOffer(panel, shareName, 146,
                                   {.tone = palette::sky, .label = "Chia sẻ", .icon = "icons/share"}, std::move(share));
    rubies.addRubyDialog_FbShare_Button = shareButton;
    // Relies on AddOffer naming its label "Tag" and putting it on the button's face. If either
    // changes there, Find has nothing to return and this line breaks.
    rubies.addRubyDialogFbShareIconText = shareButton.face->object().Find("Tag")->Get<Text>();
    AddCloseButton(dialog, "OnAddRubyDialogCloseClick", std::move(close));
    return rubies;
}

RateDialog& AddRateDialog(Object& canvas, const RateDialog::Wording& wording, Handler<int> rate, Action close) {
    Dialog& dialog = AddDialog(canvas, "RateDialog", "Đánh giá", {680, 380});
    RateDialog& rating = dialog.object().Add<RateDialog>();
    // Makes the object name for each star from its number: 3 gives "OnRateDialogStar3Click".
    const auto starName = [](int stars) { return fmt::format("OnRateDialogStar{}Click", stars); };

    AddText(*dialog.panel, "Prompt", "Bạn chấm trò chơi mấy sao?", {0, 92}, InkText(34));
    rating.wording = wording;
    rating.stars = AddStarRow(*dialog.panel, {0, 4}, starName, rate);
    rating.rateDialogResponseText = AddText(*dialog.panel, "ResponseText", "", {0, -100}, InkText(26, {580, 80}));

    // The hint shares its spot with the response text, which starts out empty, so the two must not
    // be shown together. Hand and line hang on one object, so that a single switch hides both.
    Object& hint = dialog.panel->AddChild("Hint", {0, -100});
    Bob(AddIcon(hint, "Hand", "icons/hand", {-214, 4}, 60).object(), {0, 8}, 1.2f);
    Text& line = AddText(hint, "Line", "Chạm vào sao để chấm điểm nhé!", {34, 0}, InkText(28, {440, 40}));
    line.style.fill = softInk;
    rating.hint = hint;
    AddCloseButton(dialog, "OnRateDialogCloseClick", std::move(close));
    return rating;
}

}  // namespace shell
