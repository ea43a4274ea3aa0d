// The question screen.
#include <fmt/core.h>

#include "engine/animation/motions.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/render/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/dialog.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "services/ads/ads_all.h"
#include "services/scenes/scenes.h"
#include "shell/quiz/game_controller.h"
#include "shell/scenes/parts.h"
#include "shell/scenes/scenes.h"

namespace shell {

using engine::AddButton;
using engine::AddCanvas;
using engine::AddDialog;
using engine::AddIcon;
using engine::AddIconButton;
using engine::AddPanel;
using engine::AddPill;
using engine::AddPlate;
using engine::AddSprite;
using engine::AddText;
using engine::Align;
using engine::Button;
using engine::ButtonLook;
using engine::Dialog;
using engine::InkText;
using engine::Object;
using engine::PopIn;
using engine::Pulse;
using engine::Ref;
using engine::SetTone;
using engine::Sprite;
using engine::Sway;
using engine::Text;
using engine::Tone;
using engine::TonedText;
using engine::Vec2;
using engine::WhiteText;
using engine::Wobble;
using services::AdsAll;
using services::dialogOrder;
namespace palette = engine::palette;

namespace {

using Quiz = GameController;

// Holds pointers to members of the controller, so that one function can build all four answers,
// each with its own handler and text field.
struct AnswerSlot {
    void (Quiz::*click)();
    Ref<Text> Quiz::*text;
    const char* letter;
    Tone tone;
    Vec2 position;
};

// The row's place is the answer's number less one, so the order must agree with the numbers in the
// handlers and fields. The centres form a grid of two by two: with buttons of 500 by 96, the
// columns stand 524 - 500 = 24 apart and the rows 116 - 96 = 20.
constexpr AnswerSlot answerSlots[] = {
    {&Quiz::Ans1Click, &Quiz::ans1Text, "A", palette::sky, {-262, -96}},
    {&Quiz::Ans2Click, &Quiz::ans2Text, "B", palette::leaf, {262, -96}},
    {&Quiz::Ans3Click, &Quiz::ans3Text, "C", palette::sun, {-262, -212}},
    {&Quiz::Ans4Click, &Quiz::ans4Text, "D", palette::coral, {262, -212}},
};

// One launcher on the rail at the side. The handler is set for every entry, while a missing tone
// changes only the look: slate colour and a lock.
struct Shortcut {
    const char* name;
    void (Quiz::*play)();
    const char* picture;
    std::optional<Tone> tone;  // none: the game is not included, as on the hub
};

// clang-format off
constexpr Shortcut shortcuts[] = {
    {"PlayKimbaro", &Quiz::PlayKimbaro, "hub/tiles", palette::sky},
    {"PlaySnake", &Quiz::PlaySnake, "hub/snake"},
    {"PlayUnblockIt", &Quiz::PlayUnblockIt, "hub/unblock"},
    {"PlayShotting2048", &Quiz::PlayShotting2048, "hub/merge"},
    {"PlayRiseUp", &Quiz::PlayRiseUp, "hub/balloon"},
    {"PlayShottingBall", &Quiz::PlayShottingBall, "hub/balls"},
};
// clang-format on

void AddAnswer(Object& canvas, Quiz& quiz, int number) {
    // Numbers run from 1 to 4. A 0 or a 5 would read outside the table.
    const AnswerSlot& slot = answerSlots[number - 1];
    Object& holder = canvas.AddChild("Answer", slot.position);
    // The answers pop in one after another, A after 0.04 seconds and D after 0.16. The motion is
    // on the holder, so it does not clash with the wobble, which acts on the button inside.
    PopIn(holder).After(0.04f * static_cast<float>(number));

    Button& button = AddButton(holder, fmt::format("Ans{}Click", number), {}, {.tone = slot.tone, .size = {500, 96}},
                               {quiz, slot.click});
    // The first answer can be picked with "A" or "1", and so on to "D" or "4".
    button.keys = {slot.letter, std::to_string(number)};
    Object& face = button.face->object();
    // The dot binds tighter than the pointer to member, so slot.text is read first and then picks
    // the field of the quiz to fill.
    quiz.*slot.text =
        AddText(face, fmt::format("Ans{}Text", number), "", {34, 0}, WhiteText(quiz.answerSize, {390, 76}));
    Object& badge = AddSprite(face, "Badge", "ui/badge", {-204, 0}).object();
    AddText(badge, "Letter", slot.letter, {}, InkText(28));

    // All four answers listen to the same event, and only the one whose number was pressed goes
    // on. The number is captured by value, because the parameter is gone by the time the event
    // fires. The button and badge are references and must live as long as the listener.
    quiz.answeredWrongly.Add(button, [&button, &badge, &quiz, number](int pressed) {
        if (pressed != number) return;
        SetTone(button, palette::slate);
        // The cross replaces the badge's picture, so the letter on top of it has to go. Nothing
        // here brings the letter or the colour back.
        badge.Find("Letter")->SetActive(false);
        badge.Get<Sprite>()->image = "icons/close";
        Wobble(button.object(), 3);
        quiz.faceLogo->image = "faces/dizzy";
        Pulse(quiz.faceLogo->object());
    });
}

void AddQuestionPanel(Object& canvas, Quiz& quiz) {
    Object& panel = AddPanel(canvas, "QuestionPanel", {0, 108}, {1024, 268});
    quiz.questionText = AddText(panel, "QuestionText", "", {10, 16}, InkText(46, {880, 176}));
    quiz.authText = AddText(panel, "AuthText", "", {480, -94}, InkText(20, {600, 30}, Align::right));
    quiz.authText->style.fill = softInk;
    // A glow of 0 gives the bare face. It sits close to the panel's top left corner, which is at
    // {-512, 134}, and so overlaps the edge.
    quiz.faceLogo = AddFace(panel, {-498, 106}, 0);
    quiz.faceLogo->size = {110, 104};
    quiz.sprites = Faces("think");
}

void AddStatus(Object& canvas, Quiz& quiz) {
    quiz.luotNguText = AddPillWithRoomToPulse(canvas, "LuotNguText", {-371, 312}, 330, "icons/heart-broken");
    quiz.packText = AddText(canvas, "PackText", "", {60, 312}, TonedText(palette::sun, 32));
    quiz.rubyText = AddPillWithRoomToPulse(canvas, "RubyText", {476, 312}, 160, "icons/ruby");
    // The pill beside it ends at x = 476 + 80 = 556 and this button starts at 588 - 26 = 562, so a
    // wider pill would run into it.
    AddButton(canvas, "OnThemRubyButtonClick", {588, 315}, {.size = {52, 52}, .icon = "icons/plus", .round = true},
              {quiz, &Quiz::OnThemRubyButtonClick});
    quiz.hoanThanhText = AddPill(canvas, "HoanThanhText", {-380, -316}, 264, "icons/check");
    quiz.TopText = AddPill(canvas, "TopText", {380, -316}, 264, "icons/trophy");
}

void AddSideButtons(Object& canvas, Quiz& quiz) {
    AddIconButton(canvas, "OnDoBanBeButtonClick", {-586, -94}, "icons/camera", {quiz, &Quiz::OnDoBanBeButtonClick});
    // Dereferences noticeDialog while building, so AddDialogs must have run before this.
    OpenOnClick(AddIconButton(canvas, "OnThemCauHoiButtonClick", {-586, -210}, "icons/question",
                              {quiz, &Quiz::OnThemCauHoiButtonClick}, palette::slate),
                *quiz.noticeDialog);

    Object& rail = AddPlate(canvas, "Launchers", {600, -12}, {120, 484});
    float y = 196;
    for (const Shortcut& shortcut : shortcuts) {
        const ButtonLook look{
            .tone = shortcut.tone.value_or(palette::slate), .size = {64, 60}, .icon = shortcut.picture};
        // Exchange hands over the current height and moves y down by 77 for the next button. The
        // six entries land at 196, 119, 42, -35, -112 and -189. The plate ends at -242, so a
        // seventh at -266 would fall off it.
        Button& button = AddButton(rail, shortcut.name, {-10, std::exchange(y, y - 77)}, look, {quiz, shortcut.play});
        if (!shortcut.tone) AddIcon(button.face->object(), "Lock", "icons/lock", {24, -22}, 26);
    }
}

void AddOutOfTurnsDialog(Object& canvas, Quiz& quiz) {
    constexpr Vec2 panelSize{720, 500};
    Dialog& dialog = AddDialog(canvas, "HetLuotNguDialog", "Hết lượt ngu rồi!", panelSize);
    Object& panel = *dialog.panel;
    // The screen's way home lies under the dimmer with the rest, so a player who is out of turns leaves from here.
    AddIconButton(panel, "OnBackButtonClick", Vec2{-panelSize.x, panelSize.y} / 2.0f + Vec2{14, -14}, "icons/home",
                  {quiz, &Quiz::OnBackButtonClick});
    Sway(AddIcon(panel, "Face", "faces/sad", {-244, 116}, 120).object(), 6, 2.4f);
    AddText(panel, "Message", "Thêm một lượt để giữ chuỗi đúng, hay làm lại từ đầu?", {62, 116},
            InkText(30, {460, 120}));

    const Vec2 size{300, 76};
    // The label is made from the controller's constant, so the price shown changes along with it.
    const std::string price = fmt::format("Đổi {} ruby", Quiz::turnPrice);
    // This look and the two below are filled by position: tone, size, label, icon. Reordering the
    // fields of ButtonLook would break them, unlike the looks with named fields elsewhere.
    AddButton(panel, "OnAddLuotChoiRubyClick", {-162, 0}, {palette::sun, size, price, "icons/ruby"},
              {quiz, &Quiz::OnAddLuotChoiRubyClick});
    AddButton(panel, "OnAddLuotChoiVideoAdsClick", {162, 0}, {palette::sky, size, "Xem video", "icons/video"},
              {quiz, &Quiz::OnAddLuotChoiVideoAdsClick});
    AddButton(panel, "OnHetLuotNguDialogReplayButtonClick", {0, -98}, {palette::leaf, size, "Chơi lại", "icons/replay"},
              {quiz, &Quiz::OnHetLuotNguDialogReplayButtonClick});

    quiz.hetLuotNguDialog = dialog.object();
    // In the panel, so that it is not read over the dimmed answers.
    Object& notice = AddPlate(panel, "WarningTryVideoLateText", {0, -190}, {580, 52});
    AddIcon(notice, "Icon", "icons/video", {-258, 0}, 36);
    AddText(notice, "Text", AdsAll::noVideoYet, {18, 0}, TonedText(palette::sun, 26, {500, 44}));
    quiz.WarningTryVideoLateText = notice;
}

void AddDialogs(Object& canvas, Quiz& quiz) {
    // Added to the dialogs' canvas before any dialog, so that an open dialog's dimmer covers it.
    AddIconButton(canvas, "OnBackButtonClick", {-586, 314}, "icons/home", {quiz, &Quiz::OnBackButtonClick});
    AddOutOfTurnsDialog(canvas, quiz);

    quiz.noticeDialog = AddNoticeDialog(canvas, {quiz, &Quiz::OnNoticeDialogCloseClick});
    quiz.addRubyDialog =
        AddRubyDialog(canvas, {quiz, &Quiz::OnAddRubyDialogCloseClick}, {quiz, &Quiz::OnAddRubyDialogVideoAdsClick},
                      "OnAddRubyDialogShareFBClick", {quiz, &Quiz::OnAddRubyDialogShareFBClick});

    Dialog& exit = AddMessageDialog(canvas, "ExitDialog", "Dừng chơi?", "faces/sleepy",
                                    "Về màn hình chính thì chuỗi câu đúng này sẽ kết thúc.");
    AddAnswers(exit, "OnExitDialogThoatButtonClick", "Thoát", {quiz, &Quiz::OnExitDialogThoatButtonClick},
               "OnExitDialogCancelButtonClick", "Chơi tiếp", {quiz, &Quiz::OnExitDialogCancelButtonClick});
    quiz.exitDialog = exit;
}

}  // namespace

// The dialogs are built early although they lie on top: AddSideButtons needs noticeDialog to be
// set, while the canvas order and not the build order keeps them in front. The face is also in
// place before the answers, whose listeners change it.
void BuildQuestionScene(Object& scene) {
    Quiz& quiz = scene.AddChild("GameController").Add<Quiz>();
    Object& canvas = AddDuskCanvas(scene);
    AddDialogs(AddCanvas(scene, "Dialogs", dialogOrder), quiz);
    AddQuestionPanel(canvas, quiz);
    // std::ssize gives a signed count, so it compares cleanly with the int. Counting starts at 1
    // because the number is also the key and part of the names.
    for (int number = 1; number <= std::ssize(answerSlots); ++number) AddAnswer(canvas, quiz, number);
    AddStatus(canvas, quiz);
    AddSideButtons(canvas, quiz);
}

}  // namespace shell
