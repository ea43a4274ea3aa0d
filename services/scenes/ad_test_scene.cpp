// The developers' ad test scene: a row of buttons for each source, and a board of the twelve ready marks.
#include <fmt/core.h>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/text_layout.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "engine/ui/picking.h"
#include "services/ads/main_ads.h"
#include "services/scenes/scenes.h"
#include "services/shared/back_to_hub.h"
#include "services/shared/rotate_around_forever.h"

namespace services {

using engine::AddButton;
using engine::AddCamera;
using engine::AddIconButton;
using engine::AddPanel;
using engine::AddSprite;
using engine::AddText;
using engine::AddWorldCanvas;
using engine::Align;
using engine::Camera;
using engine::InkText;
using engine::Input;
using engine::MakePickable;
using engine::Object;
using engine::Sprite;
using engine::TextStyle;
using engine::Tone;
using engine::TonedText;
using engine::Vec2;
using engine::WhiteText;
namespace palette = engine::palette;

namespace {

// One source on the panel: the title to read, and the names of the two buttons that request and
// show its ad. The names are for the button objects; the player sees the same two labels in each
// row.
struct Row {
    const char* title;
    const char* request;
    const char* show;
};

// From top to bottom as on the panel. Seven rows at 70 pixels apart run from 210 down to -210, so
// another row would need more room or a smaller step.
constexpr Row rows[] = {
    {"Mạng 1: toàn màn hình", "RAdmob", "ShowAdmob"},
    {"Mạng 1: video", "RAdmobVideo", "ShowAdmobVideo"},
    {"Mạng 2: mặc định", "ROrvexAds", "SOrvexAds"},
    {"Mạng 2: video thưởng", "OrvexVideo", "ShowOrvexVideo"},
    {"Mạng 3 (không có)", "RFaceBook", "ShowFB"},
    {"Mọi nguồn: toàn màn hình", "ReQuestAllAds", "ShowAllAds"},
    {"Mọi nguồn: video", "ReQuestAllVideo", "ShowAllVideo"},
};

// One line of the board. The mark says which entry of MainAds::marks gets the star, and the name
// is the star object's own.
struct Slot {
    MainAds::Mark mark;
    const char* name;
    const char* caption;
    bool watched;  // the panel keeps it up to date; the others never light
};

// In pairs, one pair a source. Marks are named after their source's show button, where it has one.
constexpr Slot slots[] = {
    {MainAds::admobInterstitial, "ShowAdmobReady", "Mạng 1 · toàn màn hình", true},
    {MainAds::admobVideo, "ShowAdmobVideoReady", "Mạng 1 · video", true},
    {MainAds::orvexDefault, "SOrvexAdsReady", "Mạng 2 · mặc định", true},
    {MainAds::orvexRewarded, "ShowOrvexVideoReady", "Mạng 2 · video thưởng", true},
    {MainAds::thirdInterstitial, "ShowFBReady", "Mạng 3 · toàn màn hình", false},
    {MainAds::thirdVideo, "FBVideoReady", "Mạng 3 · video", false},
    {MainAds::fourthInterstitial, "OtherAdsReady", "Mạng 4 · toàn màn hình", false},
    {MainAds::fourthVideo, "OtherVideoReady", "Mạng 4 · video", false},
    {MainAds::hubRequestInterstitial, "ReQuestAllAdsReady", "Mọi nguồn · tải toàn màn hình", false},
    {MainAds::hubShowInterstitial, "ShowAllAdsReady", "Mọi nguồn · hiện toàn màn hình", false},
    {MainAds::hubRequestVideo, "ReQuestAllVideoReady", "Mọi nguồn · tải video", false},
    {MainAds::hubShowVideo, "ShowAllVideoReady", "Mọi nguồn · hiện video", true},
};

// A line is as high as its caption's box. The gap is added after the second line of a pair, so
// that the two stay together.
constexpr float slotHeight = 40, pairGap = 8;  // design pixels

// Every labelled button of this scene goes through here, so they share one height and text size
// and differ only in width. The name identifies the object, while the label is what is read.
void AddNamedButton(Object& parent, const char* name, Vec2 position, const char* label, const Tone& tone, float width) {
    MakePickable(
        AddButton(parent, name, position, {.tone = tone, .size = {width, 58}, .label = label, .textSize = 24}));
}

// Lays out one source at height y of the panel. The buttons, 140 wide and 150 apart, leave a gap
// of 10 between them.
void AddRow(Object& panel, const Row& row, float y) {
    AddText(panel, "Source", row.title, {-350, y}, InkText(26, {350, 40}, Align::left));
    AddNamedButton(panel, row.request, {150, y}, "Tải", palette::sky, 140);
    AddNamedButton(panel, row.show, {300, y}, "Hiện", palette::leaf, 140);
}

/// A hollow star with its caption. A watched mark is a turning star over it, and the others stay hollow.
void AddSlot(Object& board, MainAds& ads, const Slot& slot, float y) {
    // The holder's name gets a suffix, such as "ShowAdmobReadySlot", which keeps the plain name
    // for the mark itself.
    Object& holder = board.AddChild(fmt::format("{}Slot", slot.name), {-190, y});
    Object& socket = AddSprite(holder, "Socket", "ui/star-empty", {}, Vec2{34}).object();
    TextStyle caption = InkText(22, {360, slotHeight}, Align::left);
    // A greyer caption tells the unwatched lines from those whose star can light.
    if (!slot.watched) caption.fill = palette::slate.dark;
    AddText(holder, "Caption", slot.caption, {32, 0}, caption);

    // The mark is a child of the socket, at its centre and of the same size, so a full star covers
    // the hollow one exactly. An unwatched mark repeats the hollow picture, and so looks alike
    // whether it is shown or hidden.
    Sprite& mark = AddSprite(socket, slot.name, slot.watched ? "ui/star" : "ui/star-empty", {}, Vec2{34});
    // The turning is put on the mark and not on the socket, so the hollow star beneath stays
    // still.
    if (slot.watched) mark.object().Add<RotateAroundForever>();
    // The entry is chosen by the slot's mark and not by its place in the table. Lines may
    // therefore be reordered freely, but a mark used twice would keep only the later object.
    ads.marks[slot.mark] = mark.object();
}

}  // namespace

// Builds the canvas with its heading, then the panel of sources, the lower buttons and the board.
// MainAds has to be there before the board, since AddSlot writes each star into it.
void BuildAdTestScene(Object& scene) {
    Object& canvas = AddWorldCanvas(scene, "Canvas", AddCamera(scene, Camera::defaultPixelsPerUnit));
    AddSprite(canvas, "Sky", "sky/dusk");
    AddText(canvas, "Title", "Thử quảng cáo", {-240, 312}, TonedText(palette::sun, 44));
    // The back key does the same as a press on this button.
    AddIconButton(canvas, "BackMM", {-588, 312}, "icons/home", {canvas, BackToHub}).keys = {Input::backKey};

    MainAds& ads = scene.AddChild("MainAds").Add<MainAds>();
    Object& panel = AddPanel(canvas, "Sources", {-240, 20}, {760, 520});
    float y = 210;
    // std::exchange passes the present height to the row and stores the next one: 210, then 140,
    // and so on to -210.
    for (const Row& row : rows) AddRow(panel, row, std::exchange(y, y - 70));

    AddText(canvas, "LoginCaption", "Đăng nhập", {-545, -292}, WhiteText(24));
    AddNamedButton(canvas, "LD", {-420, -292}, "0", palette::plum, 110);
    AddNamedButton(canvas, "LDShow", {-205, -292}, "Bảng thành tích", palette::plum, 250);
    AddNamedButton(canvas, "TestMyads", {40, -292}, "Cảnh thử", palette::plum, 200);

    Object& board = AddPanel(canvas, "ReadyBoard", {390, -30}, {460, 620});
    AddText(board, "Heading", "Sẵn sàng", {0, 268}, InkText(30));
    y = 222;
    // std::ssize gives a signed count, which compares cleanly with the int index that the pair
    // test below needs.
    for (int i = 0; i < std::ssize(slots); ++i) {
        AddSlot(board, ads, slots[i], y);
        // An odd index ends a pair and adds the gap: the lines lie at 222, 182, 134, 94 and so on,
        // and the twelfth at -258.
        y -= slotHeight + (i % 2 == 1 ? pairGap : 0);
    }
}

}  // namespace services
