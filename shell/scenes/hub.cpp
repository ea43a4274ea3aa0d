// The main menu and hub.
#include <fmt/core.h>

#include "engine/animation/motions.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/dialog.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "services/promo/my_ads.h"
#include "services/scenes/scenes.h"
#include "services/shared/lantern.h"
#include "shell/extras/my_api_controller.h"
#include "shell/hub/carousel_highlight.h"
#include "shell/hub/loi_hay.h"
#include "shell/hub/main_controller.h"
#include "shell/m_settings.h"
#include "shell/scenes/parts.h"
#include "shell/scenes/scenes.h"

namespace shell {

using engine::AddButton;
using engine::AddCanvas;
using engine::AddIcon;
using engine::AddIconButton;
using engine::AddPill;
using engine::AddPlate;
using engine::AddSnapList;
using engine::AddSprite;
using engine::AddText;
using engine::AddTouchArea;
using engine::Bob;
using engine::Breathe;
using engine::Button;
using engine::ButtonLook;
using engine::Dialog;
using engine::Object;
using engine::Rgb;
using engine::Scenes;
using engine::Screen;
using engine::SnapList;
using engine::Sprite;
using engine::Tone;
using engine::TonedText;
using engine::Vec2;
using engine::WhiteText;
using engine::Widget;
using services::AddLantern;
using services::dialogOrder;
using services::PromoSpot;
namespace palette = engine::palette;

namespace {

using Hub = MainController;

// One card of the carousel. The play pointer serves twice: with the hub it forms the card's click
// handler, and AddCurtain searches the table by it.
struct Entry {
    const char* name;
    void (Hub::*play)();
    const char* title;
    const char* picture;
    std::optional<Tone> tone;  // none: the game is not included
};

// The order here is the order of the cards from left to right. A row that ends after its picture
// leaves the tone empty, which marks the game as not included.
constexpr Entry entries[] = {
    {"PlayKimbaro", &Hub::PlayKimbaro, "Nối hình", "hub/tiles", palette::sky},
    {"PlayTank", &Hub::PlayTank, "Xe tăng", "hub/tank", palette::leaf},
    {"PlayTrap", &Hub::PlayTrap, "Cạm bẫy", "hub/trap", palette::sun},
    {"PlayHero", &Hub::PlayHero, "Thủ thành", "hub/army", palette::plum},
    {"PlayFruit", &Hub::PlayFruit, "Trái cây", "hub/fruit", palette::coral},
    {"PlaySnake", &Hub::PlaySnake, "Rắn bóng", "hub/snake"},
    {"PlayUnblockIt", &Hub::PlayUnblockIt, "Gỡ khối", "hub/unblock"},
    {"PlayShotting2048", &Hub::PlayShotting2048, "Bắn số", "hub/merge"},
    {"PlayShottingBall", &Hub::PlayShottingBall, "Bắn bóng", "hub/balls"},
    {"PlayRiseUp", &Hub::PlayRiseUp, "Bay lên", "hub/balloon"},
    {"PlayCandy", &Hub::PlayCandy, "Kẹo ngọt", "hub/candy"},
};
// Counts from 0, so 2 is the third card. With it in the middle, cards 0 to 4 span 4 * 240 + 156 =
// 1116, which fits the list's width of 1280.
constexpr int firstHighlighted = 2;  // so that all five games are in view

constexpr RateDialog::Wording ratingWording{
    .analytics = {"Out 1", "Out 2", "Out 3", "Out4", "Out5"},
    .thanks = "Thank you, we will continue improve game!",
    .thanksAndReview = "Thank you, please help me review on Store! :)",
    .secondsToStore = 2.5f,
    .RATE_STAR_UNRATED = Rgb(0xe8e9dd),
};

// An included game gets a card in its own tone; one without a tone gets slate, a tinted picture
// and a lock pill. The click handler is bound in both cases.
void AddEntry(Object& content, Hub& hub, const Entry& entry) {
    constexpr float spacing = 240;
    // Counted before the button is added, so the cards line up without an index: the first lands
    // at 0, the second at 240, the third at 480. This holds only while content has no other
    // children.
    const Vec2 position{spacing * static_cast<float>(content.childCount()), 0};
    const ButtonLook look{.tone = entry.tone.value_or(palette::slate), .size = {156, 160}};
    Button& button = AddButton(content, entry.name, position, look, {hub, entry.play});
    CarouselHighlight::Tint(button, CarouselHighlight::dimmed);

    Object& face = button.face->object();
    Sprite& picture = AddIcon(face, "Picture", entry.picture, {0, 17}, 108);
    AddText(face, "Label", entry.title, {0, -55}, WhiteText(24));
    if (entry.tone) return;
    picture.color = palette::slate.light.WithAlpha(0.8f);
    // AddPill hands back its text, so the scale goes to the parent to shrink the pill as a whole:
    // 164 * 0.86 is about 141, within the card's 156.
    AddPill(face, "NotIncluded", {0, 8}, 164, "icons/lock", "Chưa có").object().parent()->SetLocalScale(0.86f);
}

void AddCarousel(Object& canvas, Hub& hub) {
    SnapList& list = AddSnapList(canvas, "Carousel", {0, -132}, {1280, 244});
    for (const Entry& entry : entries) AddEntry(*list.content, hub, entry);
    // Needs the cards in place, since the target is looked up by child index.
    list.Reveal(list.content->Child(firstHighlighted));
    list.object().Add<CarouselHighlight>();

    for (const int way : {-1, 1}) {
        const ButtonLook look{.tone = palette::cream, .size = {56, 56}, .icon = "icons/arrow", .round = true};
        const auto side = static_cast<float>(way);
        // The handler takes way by value because the loop variable ends with each pass, and list
        // by reference because it is a component in the scene and not a local object.
        Button& arrow = AddButton(canvas, fmt::format("Step:{}", way), {side * 600, -132}, look,
                                  {list, [&list, way] { list.Step(way); }});
        // A scale of -1 mirrors the icon on the left, so one picture serves both directions.
        arrow.icon->object().SetLocalScale({side, 1});
        arrow.keys = {way < 0 ? "Left" : "Right"};
    }
}

// The parts share the panel without touching: the mark ends at x = -570 + 22 = -548, the texts run
// from -530 to 530, and the store button starts at 570 - 30 = 540. Wider texts would need the
// others moved.
void AddQuotePanel(Object& canvas, Hub& hub) {
    Object& panel = AddPlate(canvas, "QuotePanel", {0, -305}, {1220, 80});
    panel.Get<Sprite>()->color.a = 0.92f;  // the village's lights would shine through the words
    LoiHay& quotes = panel.Add<LoiHay>();
    AddIcon(panel, "Mark", "icons/quote", {-570, 0}, 44);
    quotes.E = AddText(panel, "English", "", {0, 16}, WhiteText(22, {1060, 30}));
    quotes.V = AddText(panel, "Vietnamese", "", {0, -16}, TonedText(palette::sun, 22, {1060, 30}));
    const ButtonLook store{.tone = palette::coral, .size = {60, 56}, .icon = "icons/heart"};
    AddButton(panel, "GoToStore", {570, 4}, store, {hub, &Hub::GoToStore});
}

void AddQuizCorner(Object& canvas, Hub& hub) {
    AddLantern(canvas, {-280, 350}, 0.85f);
    AddLantern(canvas, {222, 364}, 0.7f, "dusk/lantern-gold");
    hub.logoIcon = AddFace(canvas, {-400, 130}, 320);
    hub.faceIcons = Faces("think");
    AddTitle(canvas, {0, 206}, 84);

    const ButtonLook play{.size = {320, 88}, .label = "CHƠI NGAY", .textSize = 40};
    Button& playButton = AddButton(canvas, "OnPlayButtonClick", {0, 62}, play, {hub, &Hub::OnPlayButtonClick});
    playButton.keys = {"Return"};
    Breathe(playButton.object(), 0.02f, 1.6f);

    // Needs no hub method, since it changes no quiz state: the pack is chosen, and the round
    // started, on the screen it loads.
    const auto openPacks = [] {
        SoundSingleton::PlayClickSound();
        Scenes::Load(MSettings::SELECT_PACK_SCENE);
    };
    const ButtonLook packs{.tone = palette::sky, .size = {132, 64}, .label = "Chọn gói", .textSize = 22};
    AddButton(canvas, "LoadScene:2", {248, 56}, packs, {hub, openPacks});
}

// Needs hub.noticeDialog to be set already: two of the buttons dereference it here, so that a
// click opens the notice as well as calling the hub.
void AddCornerButtons(Object& canvas, Hub& hub) {
    hub.rubyText = AddPill(canvas, "RubyText", {-540, 312}, 160, "icons/ruby");
    AddButton(canvas, "OnAddRubyButtonClick", {-428, 315}, {.size = {52, 52}, .icon = "icons/plus", .round = true},
              {hub, &Hub::OnAddRubyButtonClick});

    AddIconButton(canvas, "LikePage", {-586, 230}, "icons/like", {hub, &Hub::LikePage}, palette::sky);
    OpenOnClick(AddIconButton(canvas, "OnRankButtonClick", {-586, 150}, "icons/games", {hub, &Hub::OnRankButtonClick},
                              palette::slate),
                *hub.noticeDialog);
    OpenOnClick(AddIconButton(canvas, "OnAddQuestionButtonClick", {-586, 70}, "icons/question",
                              {hub, &Hub::OnAddQuestionButtonClick}, palette::slate),
                *hub.noticeDialog);

    AddIconButton(canvas, "ShowLeaderBoard", {352, 314}, "icons/trophy", {hub, &Hub::ShowLeaderBoard});
    AddIconButton(canvas, "OnVoteButtonClick", {430, 314}, "icons/star", {hub, &Hub::OnVoteButtonClick});
    // Both pictures are set before the button is made, because its first icon is taken from
    // soundOnSpr. It starts with that picture whatever the sound setting is, as nothing here reads
    // the setting.
    hub.soundOnSpr = "icons/sound-on";
    hub.soundOffSpr = "icons/sound-off";
    hub.soundImage =
        AddIconButton(canvas, "OnSoundButtonClick", {508, 314}, hub.soundOnSpr, {hub, &Hub::OnSoundButtonClick}).icon;
    AddIconButton(canvas, "OnBackButtonClick", {586, 314}, "icons/close", {hub, &Hub::OnBackButtonClick});

    AddTouchArea(canvas, "ChangeBlackScreen", {556, 188}, {80, 80}, {hub, &Hub::ChangeBlackScreen});  // the moon
    canvas.AddChild("PromoSpot", {556, 70}).Add<PromoSpot>();
}

// Fills the hub's references to the rating, notice, ruby and exit dialogs; for the upgrade dialog
// none is kept.
void AddDialogs(Object& canvas, Hub& hub) {
    hub.rateDialog =
        AddRateDialog(canvas, ratingWording, {hub, &Hub::OnRateDialogStarClick}, {hub, &Hub::OnRateDialogCloseClick});
    hub.noticeDialog = AddNoticeDialog(canvas, {hub, &Hub::OnNoticeDialogCloseClick});
    hub.addRubyDialog =
        AddRubyDialog(canvas, {hub, &Hub::OnAddRubyDialogCloseClick}, {hub, &Hub::OnAddRubyDialogVideoAdsClick},
                      "OnAddRubyDialogShareFbClick", {hub, &Hub::OnAddRubyDialogShareFbClick});

    Dialog& exit = AddMessageDialog(canvas, "ExitDialog", "Nghỉ tay nhé?", "faces/sleepy",
                                    "Ruby và kỷ lục đã được lưu. Muốn thoát, bạn chỉ cần đóng cửa sổ.");
    AddAnswers(exit, "OnExitDialogThoatButtonClick", "Đã hiểu", {hub, &Hub::OnExitDialogThoatButtonClick},
               "OnExitDialogCancelButtonClick", "Chơi tiếp", {hub, &Hub::OnExitDialogCancelButtonClick});
    hub.exitDialog = exit;

    // For a remote configuration that announces a newer version; nothing opens it yet.
    Dialog& upgrade =
        AddMessageDialog(canvas, "UpgradeDialog", "Bản mới", "faces/party", MyAPIController::UpgradeDescString());
    // The description above is read once, as the scene is built, so a later change shows only
    // after the hub is built again.
    AddButton(*upgrade.panel, "OnUpgrateDialogUpgradeClick", {0, -100}, {.label = "Cập nhật"},
              {hub, &Hub::OnUpgrateDialogUpgradeClick});
}

/// Hides the menu while it waits on a game that has turned the screen upright, and says what is opening.
void AddCurtain(Object& canvas, Hub& hub) {
    // Finding the row by its handler keeps the curtain's title and picture the same as the card's.
    // The result is dereferenced at once, so a row for PlayRiseUp has to stay in the table.
    const Entry& entry = *std::ranges::find(entries, &Hub::PlayRiseUp, &Entry::play);
    // Width and height change places, because the curtain is for an upright screen: a landscape of
    // 1280 by 720 would give 720 by 1280.
    const Vec2 upright{Screen::landscapeSize.y, Screen::landscapeSize.x};
    Object& curtain = canvas.AddChild("Curtain");
    curtain.SetActive(false);
    curtain.Add<Widget>(upright);  // keeps touches from the menu
    AddDuskBackdrop(curtain, upright);

    Object& sign = curtain.AddChild("Sign", {0, 90});
    AddSprite(sign, "Glow", "ui/glow", {0, 70}, Vec2{360}).color = palette::sun.light.WithAlpha(0.5f);
    Bob(AddIcon(sign, "Picture", entry.picture, {0, 70}, 200).object(), {0, 12}, 1.6f);
    AddText(sign, "Title", entry.title, {0, -92}, TonedText(palette::sun, 64));
    Breathe(AddText(sign, "Opening", "Đang mở...", {0, -162}, WhiteText(30)).object(), 0.05f, 1);
    hub.curtain = curtain;
}

}  // namespace

// The order matters. The hub comes first because each builder takes it, and AddDialogs must run
// before AddCornerButtons, which dereferences noticeDialog. The dialogs and the curtain share a
// canvas of their own, made with dialogOrder, apart from the menu's.
void BuildHubScene(Object& scene) {
    Hub& hub = scene.AddChild("MainController").Add<Hub>();
    Object& canvas = AddDuskCanvas(scene);
    Object& dialogs = AddCanvas(scene, "Dialogs", dialogOrder);
    AddDialogs(dialogs, hub);
    AddCurtain(dialogs, hub);
    AddQuizCorner(canvas, hub);
    AddCarousel(canvas, hub);
    AddQuotePanel(canvas, hub);
    AddCornerButtons(canvas, hub);
}

}  // namespace shell
