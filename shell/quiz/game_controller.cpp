/*
 * Runs the question screen: it fills the labels from the current question, judges answers and
 * trades rubies or videos for more turns. A right answer earns a ruby and loads the pass scene; a
 * wrong one costs a turn, and at zero turns a dialog offers more. Turns, rubies and the streak
 * live in Settings(), so the labels must be refreshed after each change. Screenshots run beside
 * this as sequences, one list element for each.
 */
#include "shell/quiz/game_controller.h"

#include <fmt/core.h>

#include "engine/animation/ease.h"
#include "engine/animation/motions.h"
#include "engine/core/files.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/scenes.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/render/drawing.h"
#include "engine/render/text.h"
#include "services/ads/ads_all.h"
#include "services/messages/my_tip_view.h"
#include "shell/loading_controller.h"
#include "shell/m_settings.h"
#include "shell/quiz/round.h"

namespace shell {

using engine::CachePath;
using engine::DecorRandom;
using engine::EndOfFrame;
using engine::Input;
using engine::NextFrame;
using engine::Object;
using engine::PngShot;
using engine::Pulse;
using engine::Ref;
using engine::Scenes;
using engine::Seconds;
using engine::Sequence;
using engine::Text;
using engine::Time;
using engine::WriteFile;
using services::AdsAll;
using services::MyTipView;
namespace ease = engine::ease;

namespace {

// The turns label has two wordings.
constexpr const char* longCaption = "Số lượt ngu: ";
// Used after a wrong answer and after a video; Fill and the ruby purchase use the long wording.
constexpr const char* shortCaption = "Lượt ngu: ";

void PulseLabel(Text& label) {
    Pulse(label.object(), 1.7f, 0.3f).Eased(ease::Linear);
}

}  // namespace

void GameController::OnCreate() {
    // Lets the static RewardVideo find this screen.
    current = this;
    ranLogo = DecorRandom().Pick(sprites);
}

void GameController::OnStart() {
    // Without a question the labels are not filled, but the logo and the video request still go
    // ahead.
    if (Question* question = CurrentQuestionOrLeave()) Fill(*question);
    faceLogo->image = ranLogo;
    AdsAll::Instance->RequestVideo();
}

void GameController::Fill(Question& question) {
    // Written into the question itself, so the default outlasts this label.
    if (question.author.empty()) question.author = "Sưu tầm";
    const bool isNormalPack = LoadingController::PackType() == QuestionPacks::NORMAL_TYPE;

    questionText->text = question.question;
    ans1Text->text = question.answer1;
    ans2Text->text = question.answer2;
    ans3Text->text = question.answer3;
    ans4Text->text = question.answer4;
    // The four read as one set: all at the size that the one that must shrink most leaves.
    const std::array answers{ans1Text, ans2Text, ans3Text, ans4Text};
    // Each answer goes back to answerSize before it is measured, so a smaller size from before
    // cannot limit it. If the four fit at 40, 40, 31 and 36, the minimum makes all of them 31. The
    // second loop is separate because that minimum is known only after the last answer has been
    // measured.
    float size = answerSize;
    for (const Ref<Text>& answer : answers) {
        answer->style.size = answerSize;
        size = std::min(size, answer->layout().size);
    }
    for (const Ref<Text>& answer : answers) answer->style.size = size;
    ShowTurns(longCaption);
    authText->text = "Tác giả: " + question.author;
    hoanThanhText->text = fmt::format("Đúng liên tiếp: {}", Settings().currentQuestionNo);
    TopText->text = fmt::format("Nhiều nhất: {}", Settings().bestScoreNormal);
    packText->text = isNormalPack ? "Gói câu hỏi ZABEL" : "Gói câu hỏi NHỨC ÓC";
    rubyText->text = std::to_string(Settings().ruby);
}

void GameController::ShowTurns(const char* caption) {
    luotNguText->text = caption + std::to_string(Settings().currentLuotNgu);
}

void GameController::OnFrame() {
    if (!Input::BackPressed()) return;
    if (addRubyDialog->object().activeSelf()) return OnAddRubyDialogCloseClick();
    if (noticeDialog->activeSelf()) return OnNoticeDialogCloseClick();
    OnBackButtonClick();
}

// Answering.

void GameController::Answer(int number) {
    const Question* question = CurrentQuestionOrLeave();
    if (!question || Settings().currentLuotNgu <= 0) return;  // the dialog takes a moment to cover the answers

    // Answers may still be pressed after the pass scene has been asked for; without this a second
    // press on the right one would earn another ruby.
    if (passed_) return;
    if (number == question->right_answer) {
        passed_ = true;
        SoundSingleton::PlaySuccessSound();
        ++Settings().ruby;
        Settings().SaveRuby();
        Scenes::Load(MSettings::PASS_SCENE);
        return;
    }
    SoundSingleton::PlayFailedSound();
    PulseLabel(*luotNguText);
    Sound::Instance->PlaySoundWrong();
    // With one turn left this gives 0: the label shows 0, the listeners hear of the wrong answer,
    // and OfferTurnsIfOut then brings up the dialog.
    --Settings().currentLuotNgu;
    ShowTurns(shortCaption);
    answeredWrongly.Raise(number);
    OfferTurnsIfOut();
}

// Out of turns.

void GameController::OfferTurnsIfOut() {
    // Also reached when a dialog closes, where turns may be left and nothing is to be offered.
    if (Settings().currentLuotNgu > 0) return;
    Delay("OfferTurns", 0.15f, [this] {
        hetLuotNguDialog->SetActive(true);
        WarningTryVideoLateText->SetActive(false);
    });
}

void GameController::OnAddLuotChoiRubyClick() {
    ClickAndShow(*hetLuotNguDialog, false);
    // Tested before anything is taken, so the rubies cannot fall below zero; exactly turnPrice
    // still buys a turn and leaves 0. With fewer, the turns dialog is already closed and
    // OnThemRubyButtonClick takes over.
    if (Settings().ruby < turnPrice) return OnThemRubyButtonClick();

    Settings().ruby -= turnPrice;
    Settings().SaveRuby();
    ++Settings().currentLuotNgu;
    rubyText->text = std::to_string(Settings().ruby);
    ShowTurns(longCaption);
    PulseLabel(*rubyText);
    PulseLabel(*luotNguText);
}

void GameController::OnAddLuotChoiVideoAdsClick() {
    // Showing the video adds no turn here; that is left to RewardVideo. Without a video the dialog
    // stays open with a two-second warning, and one is requested for a later try.
    if (AdsAll::Instance->CheckVideoAvailable()) return AdsAll::Instance->ShowVideo();
    Start(WarnOfNoVideo());
    AdsAll::Instance->RequestVideo();
}

Sequence GameController::WarnOfNoVideo() {
    WarningTryVideoLateText->SetActive(true);
    co_await Seconds(2);
    WarningTryVideoLateText->SetActive(false);
}

// Static, so a reward can be credited without a question screen. In that case the turn is counted
// and there is no dialog or label to update.
void GameController::RewardVideo() {
    if (current) return current->FinishVideo();
    ++Settings().currentLuotNgu;
}

void GameController::FinishVideo() {
    ClickAndShow(*hetLuotNguDialog, false);
    ++Settings().currentLuotNgu;
    ShowTurns(shortCaption);
}

void GameController::OnHetLuotNguDialogReplayButtonClick() {
    SoundSingleton::PlayClickSound();
    // The questions are reset before the new round starts on them.
    LoadingController::ReSetQuestionAgain();
    StartRound();
}

// Closing another dialog with no turns left would leave a screen that ignores answers, so the
// offer is made again.
void GameController::Close(Object& dialog) {
    ClickAndShow(dialog, false);
    OfferTurnsIfOut();
}

// The other buttons.

void GameController::OnDoBanBeButtonClick() {
    SoundSingleton::PlayTakeScreenshotSound();
    // The sequence keeps an iterator to its shot. In a std::list it stays valid while other shots
    // are added or erased, so several can be under way at once.
    Start(SaveScreenshot(shots_.emplace(shots_.end(), PngShot::OfScreen())));
}

Sequence GameController::SaveScreenshot(std::list<PngShot>::iterator shot) {
    const double due = Time::Now() + 0.4;  // game time
    while (!Time::Reached(Time::Now(), due)) {
        shot->Step();  // makes it ready to be taken, a part in each frame
        co_await NextFrame();
    }
    // The picture is taken once the frame has been drawn.
    co_await EndOfFrame();
    shot->Take();
    // After Take, Step reports when the work is done. Waiting a frame before each call spreads
    // that work out instead of halting the game.
    do {
        co_await NextFrame();
    } while (!shot->Step());
    WriteScreenshot(shot);
}

void GameController::WriteScreenshot(std::list<PngShot>::iterator shot) {
    // A shot that comes from OnDisable may be unfinished; it is completed here in one go, because
    // no further frames can be waited for.
    while (!shot->Step()) {
    }
    const std::string png = shot->TakePng();
    // The PNG is moved out first, since erasing destroys the shot and ends the iterator's
    // validity.
    shots_.erase(shot);
    // An empty PNG counts as a failure and is not written. All shots use the same file name.
    const bool saved = !png.empty() && WriteFile(CachePath("Vesmir.png"), png);
    MyTipView::ShowTips(saved ? "Đã chụp lại câu hỏi." : "Không lưu được ảnh.");
}

void GameController::OnDisable() {
    // Those not yet taken go with their sequences, as they always have.
    while (!shots_.empty()) {
        if (shots_.front().IsTaken()) {
            WriteScreenshot(shots_.begin());
        } else {
            shots_.pop_front();
        }
    }
}

void GameController::OnExitDialogThoatButtonClick() {
    SoundSingleton::PlayClickSound();
    Scenes::Load(MSettings::MAIN_SCENE);
}

void GameController::Play(AdsAll::Game game) {
    const Launch launch = LaunchOf(game).FromQuestionScreen();
    // The value "Click2" tells these launches from the hub's "Click" in the analytics.
    launch.Prepare("Click2");
    launch.Finish();
}

}  // namespace shell
