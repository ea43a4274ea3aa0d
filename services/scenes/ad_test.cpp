// The developers' ad test scene: a row for each source, with its two buttons and its ready mark.
#include "services/ads/main_ads.h"
#include "services/kit/back_to_hub.h"
#include "services/kit/rotate_around_forever.h"
#include "services/scenes/scenes.h"

namespace services {
namespace {

// `request` and `show` are the object names of the row's two buttons, not their labels.
struct Row {
    const char* title;
    const char* request;
    const char* show;
    // A pointer to the member of MainAds that receives this row's mark; null where a source has
    // none.
    Ref<Object> MainAds::*mark;
};

// The order here is the order on the panel, from top to bottom.
constexpr Row rows[] = {
    {"Mạng 1: toàn màn hình", "RAdmob", "ShowAdmob", &MainAds::admobInterstitialMark},
    {"Mạng 1: video", "RAdmobVideo", "ShowAdmobVideo", &MainAds::admobVideoMark},
    {"Mạng 2: toàn màn hình", "ROrvexAds", "SOrvexAds", &MainAds::orvexInterstitialMark},
    {"Mạng 2: video", "OrvexVideo", "ShowOrvexVideo", &MainAds::orvexVideoMark},
    {"Mạng khác (không dùng)", "RFaceBook", "ShowFB", nullptr},
    {"Mọi nguồn: toàn màn hình", "ReQuestAllAds", "ShowAllAds", nullptr},
    {"Mọi nguồn: video", "ReQuestAllVideo", "ShowAllVideo", &MainAds::anyVideoMark},
};

// Attaches no action: the button is made pickable and is known by its name, so changing a name
// changes more than a caption.
void AddNamedButton(Object& parent, const char* name, Vec2 position, const char* label, const Tone& tone, float width) {
    MakePickable(
        AddButton(parent, name, position, {.tone = tone, .size = {width, 58}, .label = label, .textSize = 24}));
}

void AddRow(Object& panel, MainAds& ads, const Row& row, float y) {
    AddText(panel, "Source", row.title, {-330, y}, InkText(26, {360, 40}, Align::left));
    AddNamedButton(panel, row.request, {130, y}, "Tải", palette::sky, 150);
    AddNamedButton(panel, row.show, {300, y}, "Hiện", palette::leaf, 150);

    // The mark's name comes from the show button, such as "ShowAdmobReady".
    Object& mark = AddSprite(panel, fmt::format("{}Ready", row.show), "icons/star", {-368, y}).object();
    mark.Add<RotateAroundForever>();
    // A null member pointer must not be applied to `ads`, so marks without a member are gathered
    // in unusedMarks.
    if (row.mark) {
        ads.*row.mark = mark;
    } else {
        ads.unusedMarks.emplace_back(mark);
    }
}

}  // namespace

void BuildAdTestScene(Object& scene) {
    Object& canvas = AddWorldCanvas(scene, "Canvas", AddCamera(scene, Camera::defaultPixelsPerUnit));
    AddSprite(canvas, "Sky", "sky/dusk");
    AddText(canvas, "Title", "Thử quảng cáo", {-130, 312}, TonedText(palette::sun, 44));
    AddIconButton(canvas, "BackMM", {-588, 312}, "icons/home", {canvas, BackToHub}).keys = {Input::backKey};

    // Created before the rows, because AddRow stores their marks in it.
    MainAds& ads = scene.AddChild("MainAds").Add<MainAds>();
    Object& panel = AddPanel(canvas, "Sources", {-130, -26}, {840, 590});
    float y = 236;
    // The exchange passes the current y and then lowers it by 76. Seven rows run from 236 down to
    // -220, inside the panel's half height of 295, and buttons 58 high leave a gap of 18. An
    // eighth row would be centred at -296, past the edge.
    for (const Row& row : rows) AddRow(panel, ads, row, std::exchange(y, y - 76));

    AddText(canvas, "LoginCaption", "Đăng nhập", {460, 96}, WhiteText(24));
    // These three also go by name alone, like the buttons in the rows.
    AddNamedButton(canvas, "LD", {460, 40}, "0", palette::plum, 260);
    AddNamedButton(canvas, "LDShow", {460, -50}, "Bảng thành tích", palette::plum, 260);
    AddNamedButton(canvas, "TestMyads", {460, -140}, "Cảnh thử", palette::plum, 260);
}

}  // namespace services
