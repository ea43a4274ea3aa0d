// The cross-promotion icon, sheet and interstitial.
#include <fmt/core.h>

#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/ease.h"
#include "engine/animation/motions.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/platform/input.h"
#include "engine/platform/settings.h"
#include "engine/render/sprite.h"
#include "engine/render/text_layout.h"
#include "engine/render/visual.h"
#include "engine/ui/button.h"
#include "engine/ui/dialog.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "engine/ui/scroll_view.h"
#include "services/promo/inter_my_ads.h"
#include "services/promo/my_native_list_app.h"
#include "services/scenes/scenes.h"

namespace services {

using engine::Action;
using engine::AddButton;
using engine::AddCanvas;
using engine::AddCloseButton;
using engine::AddDialog;
using engine::AddIcon;
using engine::AddPlate;
using engine::AddScrollView;
using engine::AddSprite;
using engine::AddText;
using engine::AddTouchArea;
using engine::Align;
using engine::Axis;
using engine::Button;
using engine::ButtonLook;
using engine::Canvas;
using engine::Clip;
using engine::ClipPlayer;
using engine::Dialog;
using engine::InkText;
using engine::Input;
using engine::Object;
using engine::ScrollView;
using engine::Setting;
using engine::Spin;
using engine::Sprite;
using engine::TonedText;
using engine::Vec2;
using engine::WhiteText;
namespace ease = engine::ease;
namespace palette = engine::palette;

namespace {

// Sorting orders.
constexpr int iconOrder = dialogOrder - 1;
// From the bottom up: the docked icon at 9, dialogs at 10, this sheet at 800, floating messages at
// 900 and the interstitial at 950. Keep that sequence when changing one of them.
constexpr int sheetOrder = 800;
constexpr int interstitialOrder = 950;

/// A button that shows an app's icon, or a gift while there is none. Gives the icon.
Sprite& AddIconFrame(Object& parent, Action onClick) {
    // The gift belongs to the button's look, and the app's icon is a separate, smaller sprite on
    // the same face. At 84 in a button of 100 it leaves a rim of 8 on each side.
    const ButtonLook look{.tone = palette::sun, .size = {100, 100}, .icon = "icons/gift"};
    Object& face = AddButton(parent, "ClickMyads", {}, look, std::move(onClick)).face->object();
    Sprite& icon = AddSprite(face, "AppIcon", {}, {}, {84, 84});
    AddText(face, "Caption", "Game mới", {0, -68}, WhiteText(21));
    return icon;
}

// Grows the icon from 0.4 to full size in 0.4 seconds while it turns from -25 degrees to upright,
// both overshooting a little. The clip finds its target by name, so "ClickMyads" must match the
// button's name in AddIconFrame.
Clip Appear() {
    return Clip("Appear", 0.4f)
        .Scale("ClickMyads", {{0, Vec2{0.4f}}, {0.4f, Vec2{1}, ease::OutBack}})
        .Rotation("ClickMyads", {{0, -25}, {0.4f, 0, ease::OutBack}});
}

// Builds the icon under the MyAds object and hands its parts to MyAds. It begins inactive, so
// nothing shows until it is switched on.
void AddDockedIcon(MyAds& ads) {
    Object& icon = ads.object().AddChild("PromoIcon");
    icon.SetActive(false);
    ads.icon = icon;
    ads._imageIconGame = AddIconFrame(icon, {ads, &MyAds::ClickMyads});
    // The player sits on the icon's root, above the button that the clip names.
    ads.animator = icon.Add<ClipPlayer>(Appear());
    ads._warning = AddPlate(icon, "Warning", {-150, 0}, {184, 64});
    AddText(*ads._warning, "Label", "Cần có kết nối mạng", {}, WhiteText(21, {160, 60}));
}

// Adds one app at the end of the sheet's list. MyAds reaches it through its addEntry function,
// which AddSheet sets.
void AddEntry(MyAds& ads, const ClassMyAds& app) {
    const Vec2 size{700, 104};
    // Counted before the entry is added, so the first gets 0. This holds only while the list's
    // content has no children but entries.
    const int index = ads.ListGame->childCount();
    // The row and its button share one handler, so a press on either goes the same way. The
    // sheet's video and close buttons use that method too.
    const Action touched{ads, &MyAds::CheckTouchDown};
    // Entries lie 112 apart, at 112, 0, -112 and on downwards. Being 104 high, they leave a gap of
    // 8.
    const Vec2 position{0, 112 - 112 * static_cast<float>(index)};

    Object& entry = AddTouchArea(*ads.ListGame, fmt::format("PromoEntry:{}", index), position, size, touched).object();
    entry.Add<Sprite>("ui/field", size);
    AddButton(entry, fmt::format("PromoInstall:{}", index), {272, 4},
              {.size = {124, 60}, .label = "Mở", .textSize = 26}, touched);
    AddSprite(entry, "Icon", {}, {-296, 0}, {80, 80});
    AddText(entry, "Name", app.Name, {-240, 28}, InkText(28, {430, 36}, Align::left));
    AddText(entry, "Description", app._des, {-240, -14}, InkText(20, {430, 46}, Align::left));
}

// Builds the sheet on a canvas of its own, because it needs a higher order than the icon's canvas.
// The list, the video button and the entry builder are then handed to MyAds.
void AddSheet(MyAds& ads) {
    const Action touched{ads, &MyAds::CheckTouchDown};
    Dialog& dialog =
        AddDialog(AddCanvas(ads.object(), "SheetCanvas", sheetOrder), "PromoSheet", "Game khác", {800, 580});
    ScrollView& list = AddScrollView(*dialog.panel, "PromoList", {0, 52}, {720, 340}, Axis::vertical);
    // The first entry's centre at 112 plus this margin makes 170, half the list's height of 340.
    // Change the three together.
    list.endMargin = 58;
    const ButtonLook video{.tone = palette::sky, .size = {320, 72}, .label = "Xem video", .icon = "icons/video"};

    ads.sheet = dialog.object();
    ads.ListGame = list.content;
    // Capturing by reference is enough here, since the function is kept in the very object that it
    // refers to.
    ads.addEntry = [&ads](const ClassMyAds& app) { AddEntry(ads, app); };
    ads.videoButton = AddButton(*dialog.panel, "AdsVideo", {0, -190}, video, touched).object();
    AddCloseButton(dialog, "IconCloseMyAds", touched);
}

}  // namespace

// Puts the icon and the sheet under one MyAds object. The root's canvas gives the icon its order,
// just below that of dialogs.
void BuildPromoRoot(Object& root) {
    root.Add<Canvas>().order = iconOrder;
    MyAds& ads = root.AddChild("MyAds").Add<MyAds>();
    ads.url = Setting("promoList");
    AddDockedIcon(ads);
    AddSheet(ads);
}

// Builds the full-screen ad as a dialog card with blank fields for picture, name and description,
// which InterMyAds gets references to.
void BuildPromoInterstitial(Object& screen) {
    screen.Add<Canvas>().order = interstitialOrder;
    InterMyAds& ad = screen.Add<InterMyAds>();

    Dialog& dialog = AddDialog(screen, "Card", "Game mới", {640, 560});
    // The card is left switched on, so it comes and goes with the screen object that holds it.
    dialog.object().SetActive(true);
    Object& panel = *dialog.panel;
    Sprite& rays = AddSprite(panel, "Rays", "ui/rays", {0, 120}, {320, 320});
    rays.color = palette::sun.mid;
    Spin(rays.object(), -5).InRealTime();  // game time stands still under an ad
    // Lies at the same centre as the app's picture. At 110 against 160 it is covered once there is
    // a picture, and stands in for it until then.
    AddIcon(panel, "Placeholder", "icons/gift", {0, 120}, 110);
    ad._iConGame = AddSprite(panel, "AppIcon", {}, {0, 120}, {160, 160});
    ad._name = AddText(panel, "Name", "", {0, -4}, TonedText(palette::sun, 44, {540, 60}));
    ad._des = AddText(panel, "Description", "", {0, -78}, InkText(26, {540, 76}));
    AddButton(panel, "ClickAds", {0, -180}, {.size = {300, 76}, .label = "Tải ngay", .icon = "icons/download"},
              {ad, &InterMyAds::ClickAds});

    Button& close = AddCloseButton(dialog, "CloseAds", {ad, &InterMyAds::CloseAds});
    close.keys = {Input::backKey};
    // The cross is switched off because the countdown text added next takes its place on the
    // button's face.
    close.icon->SetEnabled(false);
    ad.BtClose = AddText(close.face->object(), "Countdown", "", {}, WhiteText(32));
}

// This copy handles its own clicks and does not go through MyAds. The caller gets the root object,
// to place or hide it as a whole.
Object& AddPromoCopy(Object& parent, Vec2 position) {
    Object& object = parent.AddChild("MyNativeListApp", position);
    MyNativeListApp& copy = object.Add<MyNativeListApp>();
    copy.image = AddIconFrame(object, {copy, &MyNativeListApp::ClickMyads});
    return object;
}

}  // namespace services
