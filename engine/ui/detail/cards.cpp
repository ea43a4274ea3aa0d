/*
 * Builds the banner, the full-screen cards and the notices on canvases of their own in the world's
 * overlay. The cards share one frame: it makes a dialog, lets a callback fill its panel, adds the
 * close button and then opens it. Closing destroys the card and passes on whether it ran out by
 * itself. Notices instead go through a queue kept in the run state, where the end of one notice's
 * fade starts the next.
 */
#include "engine/ui/detail/cards.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>

#include "engine/animation/motions.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/notice.h"
#include "engine/render/screen.h"
#include "engine/ui/kit.h"

namespace engine {
namespace {

// Sorting orders, above all of the app's canvases.
constexpr int bannerOrder = 1000;
constexpr int cardOrder = 1001;
// A notice lies over a card, and a card over the banner, so a message stays readable while a card
// is up.
constexpr int noticeOrder = 1002;

constexpr float videoSeconds = 5;

/// Keeps its object at a distance above the bottom of the screen, whichever way up that is.
class BottomAnchor : public Component {
public:
    explicit BottomAnchor(float height) : height_(height) {}

private:
    // Placed on enabling too, so that it need not wait for a late frame to reach its height.
    void OnEnable() override { OnLateFrame(); }
    void OnLateFrame() override { object().SetLocalPosition(Vec2{0, Screen::Bounds().min.y + height_}); }

    float height_;
};

Object& ShowOverApp(std::string name, int order, const Template& build) {
    return RunState<World>().overlay().AddChild(std::move(name), [&](Object& canvas) {
        canvas.Add<Canvas>().order = order;
        build(canvas);
    });
}

/// `build` gets the card's dialog, and the way to close it.
using Close = std::function<void(bool ranOut)>;
// `closed` may be empty, as it is for the leaderboard. `build` runs while the dialog is still
// inactive, so the contents are complete before it opens.
void ShowCard(const char* name, const char* title, Vec2 size, const char* closeButton, const Close& closed,
              const std::function<void(Object& panel, const Close& close)>& build) {
    RunState<World>().CoverWith(ShowOverApp(name, cardOrder, [&](Object& card) {
        const Close close = [&card, closed](bool ranOut) {
            card.DestroyNow();
            if (closed) closed(ranOut);
        };
        Dialog& dialog = AddDialog(card, "Card", title, size);
        build(*dialog.panel, close);
        // The back key does what the cross does, and both report false: the card did not run out.
        AddCloseButton(dialog, closeButton, {card, [close] { close(false); }}).keys = {Input::backKey};
        // AddDialog leaves its object inactive. Activating it last runs Dialog::OnEnable, which
        // pops the panel in and fades the dimmer.
        dialog.object().SetActive(true);
    }));
}

void AddHouseAd(Object& panel, Image icon, const char* line) {
    Sprite& rays = AddSprite(panel, "Rays", "ui/rays", {0, 70}, {330, 330});
    rays.color = palette::sun.mid;
    Spin(rays.object(), -14).InRealTime();
    Breathe(AddIcon(panel, "Icon", std::move(icon), {0, 70}, 140).object(), 0.05f, 1.6f).InRealTime();
    AddText(panel, "Line", line, {0, -66}, InkText(30, {540, 84}));
}

/// Notices take turns, so that none hides another: several can come at once as the app starts. One that others wait
/// for leaves sooner, so that a notice of what was just tapped is not kept waiting long.
struct NoticeQueue {
    // Holds the notices still to come; the one on the screen has already been taken out.
    std::deque<std::string> waiting;
    Ref<Object> showing;
    std::string shown;  // while `showing`
    double shownSince = 0;
};

constexpr float noticeSeconds = 3.5f;
constexpr float noticeSecondsWhileOthersWait = 1.5f;

void ShowNextNotice();

// Fades the notice out after `seconds`, then starts the next. It can be called again for the same
// notice to bring its end forward.
void FadeNoticeAfter(Object& canvas, float seconds) {
    const auto gone = [&canvas] {
        canvas.Destroy();
        // Cleared before the next notice is asked for, so that an empty queue leaves nothing
        // marked as showing and a later ShowNotice starts at once.
        RunState<NoticeQueue>().showing = nullptr;
        ShowNextNotice();
    };
    // Drops the fade set earlier, which would otherwise still run at its old time beside the new
    // one.
    StopTweens(canvas);
    // A notice that has been up longer than its new limit gives a negative time, which becomes 0:
    // it starts to fade at once.
    FadeTo(canvas, 0, 0.3f).After(std::max(seconds, 0.0f)).InRealTime().Then({canvas, gone});
}

void ShowNextNotice() {
    NoticeQueue& notices = RunState<NoticeQueue>();
    if (notices.waiting.empty()) return;
    notices.shown = std::move(notices.waiting.front());
    notices.waiting.pop_front();
    notices.shownSince = Time::FrameClock();
    notices.showing = ShowOverApp("Notice", noticeOrder, [&notices](Object& canvas) {
        Text& label = AddNoticePlate(canvas, "Toast");  // the name that drive and the tests know it by
        label.text = notices.shown;
        PopIn(*label.object().parent());
        // This notice has left the queue by now, so a non-empty queue means that others wait, and
        // it gets 1.5 s in place of 3.5 s.
        FadeNoticeAfter(canvas, notices.waiting.empty() ? noticeSeconds : noticeSecondsWhileOthersWait);
    });
}

}  // namespace

Object& ShowBannerCard() {
    return ShowOverApp("Banner", bannerOrder, [](Object& canvas) {
        // The strip's centre is 10 above the bottom edge, so its 80 reach from -30 to 50 and the
        // upper 50 are seen. The icon and the line sit 13 above the centre to lie near the middle
        // of that part.
        const Vec2 size{460, 80};  // the lower part is off the screen
        Object& strip = AddPanel(canvas, "BannerStrip", {}, size, "ui/panel-dark");
        strip.Add<BottomAnchor>(10);
        AddIcon(strip, "Icon", "icons/gift", {-186, 13}, 36);
        AddText(strip, "Line", "Quảng cáo mẫu: chơi vui nhé!", {18, 13}, WhiteText(22));
    });
}

void ShowInterstitialCard(std::function<void()> closed) {
    // `closed` must hold a function: ShowCard's check for an empty one sees the wrapper made here,
    // which is never empty.
    ShowCard(
        "Interstitial", "Quảng cáo", {640, 440}, "CloseAd", [closed](bool) { closed(); },
        [](Object& panel, const Close&) {
            AddHouseAd(panel, "icons/gift", "Nghỉ tay, vươn vai, uống ngụm nước rồi chơi tiếp nhé!");
            AddText(panel, "Note", "Đây là quảng cáo mẫu.", {0, -150}, InkText(22));
        });
}

void ShowVideoCard(std::function<void(bool watched)> closed) {
    ShowCard("Video", "Video nhận thưởng", {640, 440}, "CloseAd", closed, [](Object& panel, const Close& close) {
        AddHouseAd(panel, "icons/video", "Xem hết video để nhận thưởng.");
        Slider& bar = AddBar(panel, "Progress", {-34, -146}, 420);
        Text& left = AddText(panel, "SecondsLeft", "", {222, -146}, InkText(30));
        const auto show = [&bar, &left](float share) {
            bar.SetValue(share);
            // Rounded up, so the count starts at 5s, reads 3s at half time (2.5 left) and reaches
            // 0s only when the bar is full.
            left.text = fmt::format("{:.0f}s", std::ceil((1 - share) * videoSeconds));
        };
        // Binds true as the outcome, so a bar that fills closes the card as watched, while the
        // close button passes false.
        const Action ranOut{bar, std::bind_front(close, true)};
        Animate(bar.object(), videoSeconds, show).Eased(ease::Linear).InRealTime().Then(ranOut);
    });
}

void ShowLeaderboardCard(const std::vector<LeaderboardRow>& rows) {
    constexpr float rowHeight = 84;
    const float listHeight = rowHeight * static_cast<float>(rows.size());
    const Vec2 size{620, listHeight + 200};
    ShowCard("Leaderboard", "Bảng thành tích", size, "CloseLeaderboard", nullptr, [&](Object& panel, const Close&) {
        // Centre of the top row; the rows as a block are centred 10 above the panel's middle.
        // Three rows make a list 252 high, with rows at 94, 10 and -74. With no rows the loop adds
        // nothing and the panel is 200 high.
        float y = (listHeight - rowHeight) / 2 + 10;
        for (const LeaderboardRow& row : rows) {
            Object& plate = AddSprite(panel, "Row", "ui/button-plum", {0, y}, {520, rowHeight - 12}).object();
            AddIcon(plate, "Trophy", "icons/trophy", {-216, 0}, 52);
            AddText(plate, "Game", row.title, {-176, 0}, WhiteText(30, {220, 50}, Align::left));
            AddText(plate, "Best", row.best ? std::to_string(*row.best) : "Chưa có", {232, 0},
                    TonedText(palette::sun, 32, {170, 50}, Align::right));
            y -= rowHeight;
        }
        AddText(panel, "Note", "Điểm cao nhất trên máy này", {0, -size.y / 2 + 62}, InkText(22));
    });
}

void ShowNotice(std::string text) {
    NoticeQueue& notices = RunState<NoticeQueue>();
    // Drops a text that is already on the screen or in the queue. `shown` keeps its text after the
    // notice has gone, so it counts only while `showing` is set.
    if ((notices.showing && text == notices.shown) || std::ranges::count(notices.waiting, text) > 0) return;
    notices.waiting.push_back(std::move(text));
    if (!notices.showing) return ShowNextNotice();
    // Only the first to wait shortens the notice on the screen; for later ones that is already
    // done. If it has been up for 1 s it gets 0.5 s more, and after 2 s the result is -0.5, so it
    // fades at once.
    if (notices.waiting.size() == 1) {
        const auto shownFor = static_cast<float>(Time::FrameClock() - notices.shownSince);
        FadeNoticeAfter(*notices.showing, std::min(noticeSecondsWhileOthersWait - shownFor, noticeSeconds - shownFor));
    }
}

}  // namespace engine
