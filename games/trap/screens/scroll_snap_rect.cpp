/*
 * Shows one page of a row at a time and lets a drag or a swipe turn it. The state is one offset
 * along the row: OnPress remembers it, OnDrag moves it with the finger, and OnEndDrag picks the
 * page to rest on. LerpToPage merely names the goal; OnFrame then eases the offset there through
 * ScrollTo, which moves the content and repaints the page icons.
 */
#include "games/trap/screens/scroll_snap_rect.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace trap {

using engine::Lerp;
using engine::Log;
using engine::Placement;
using engine::Rect;
using engine::Ref;
using engine::Sprite;
using engine::Time;
using engine::Vec2;

void ScrollSnapRect::OnEnable() {
    for (int i = 0; i < content->childCount(); ++i)
        content->Child(i).SetLocalPosition(Onward() * PageSize() * static_cast<float>(i));

    _showPageSelection = pageSelectionIcons && unselectedPage && selectedPage;
    // ScrollTo looks up an icon by page number, so the counts must match.
    if (_showPageSelection && pageSelectionIcons->childCount() != content->childCount()) {
        Log("Different count of pages and selection icons - will not show page selection");
        _showPageSelection = false;
    }
    for (int i = 0; _showPageSelection && i < content->childCount(); ++i) {
        if (!pageSelectionIcons->Child(i).Get<Sprite>())
            Log("Page selection icon at position {} is missing Image component", i);
    }
    // This clamps the starting page, and the jump below puts the view there at once instead of
    // gliding.
    LerpToPage(startingPage);
    ScrollTo(PageSize() * static_cast<float>(_currentPage));
}

void ScrollSnapRect::Affect(Placement& placement) const {
    placement.clip = placement.clip.Intersection(placement.toScreen.Bounds(Rect::Around({}, size)));
}

void ScrollSnapRect::OnFrame() {
    constexpr float closeEnough = 0.5f;
    if (!_lerp) return;
    const float goal = PageSize() * static_cast<float>(_currentPage);
    // The cap keeps a long frame from overshooting: at rate 10, a frame of 0.2 s would give 2.
    const float next = Lerp(offset_, goal, std::min(decelerationRate * Time::Delta(), 1.0f));
    _lerp = std::abs(goal - next) >= closeEnough;
    ScrollTo(_lerp ? next : goal);
}

void ScrollSnapRect::OnPress(Vec2 point) {
    _lerp = false;
    _timeStamp = Time::FrameClock();
    _startPosition = offset_;
    grabbedAt_ = point;
}

void ScrollSnapRect::OnDrag(Vec2 point) {
    ScrollTo(_startPosition + glm::dot(grabbedAt_ - point, Onward()));
}

void ScrollSnapRect::OnEndDrag() {
    // With pages of 800, a quick drag of 150 from page 1 turns to page 2, though page 1 is still
    // the nearest.
    const float distance = offset_ - _startPosition;
    const bool isSwipe = Time::FrameClock() - _timeStamp < fastSwipeThresholdTime &&
                         std::abs(distance) > fastSwipeThresholdDistance && std::abs(distance) < PageSize();
    LerpToPage(isSwipe ? _currentPage + (distance > 0 ? 1 : -1) : NearestPage());
}

int ScrollSnapRect::NearestPage() const {
    // Rounds to the nearest page, a tie going to the earlier one: 1.5 pages gives 1.
    return std::clamp(static_cast<int>(std::ceil(offset_ / PageSize() - 0.5f)), 0, content->childCount() - 1);
}

void ScrollSnapRect::LerpToPage(int page) {
    _currentPage = std::clamp(page, 0, content->childCount() - 1);
    _lerp = true;
}

void ScrollSnapRect::ScrollTo(float offset) {
    offset_ = offset;
    content->SetLocalPosition(-Onward() * offset);
    for (int i = 0; _showPageSelection && i < content->childCount(); ++i) {
        if (const Ref<Sprite> icon = pageSelectionIcons->Child(i).Get<Sprite>())
            icon->image = i == NearestPage() ? selectedPage : unselectedPage;
    }
}

}  // namespace trap
