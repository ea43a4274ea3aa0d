/*
 * Scrolls a list by placing its content, whose local position is the only record of the offset. A
 * drag sets the offset directly and leaves a goal for the release; the wheel and snapping set only
 * the goal, and OnFrame glides there while no finger holds the list. GlideTo passes every goal
 * through the virtual Rest, which is where SnapList picks an item. SetOffset ends in OnScrolled,
 * from which LongList builds and destroys its items.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float dragThreshold = 14;  // design pixels: less is still a tap
constexpr float wheelStride = 90;
constexpr float flingSeconds = 0.18f;  // a fling carries as far as its speed would in this time
constexpr float glideShare = 0.18f;    // of the way that is left, each frame

}  // namespace

void ScrollView::Reveal(const Object& item) {
    JumpTo(Along(content->toWorld().Inverse().Point(item.position())));
}

void ScrollView::JumpTo(float offset) {
    GlideTo(offset);
    SetOffset(goal_);
}

void ScrollView::Affect(Placement& placement) const {
    placement.clip = placement.clip.Intersection(placement.toScreen.Bounds(Rect::Around({}, size)));
}

float ScrollView::Rest(float offset) const {
    // Offset 0 has the content's origin in the middle of the view. With the last item at 1000,
    // endMargin 50 and a view of 600, the end is 1050 - 300 = 750. An empty or short list gives 0.
    return std::clamp(offset, 0.0f, std::max(LastItemAlong() + endMargin - Length() / 2, 0.0f));
}

float ScrollView::LastItemAlong() const {
    float last = -INFINITY;
    for (const Object* item : content->Children()) {
        if (item->activeSelf()) last = std::max(last, Along(item->localPosition()));
    }
    return last;
}

void ScrollView::OnFrame() {
    if (IsHeld()) {
        // Runs each frame of a hold, so a finger that stops before it lifts wears the speed down,
        // by 40% a frame, and the fling with it.
        speed_ = Lerp(speed_, (offset() - std::exchange(lastOffset_, offset())) / Time::frame, 0.4f);
        GlideTo(offset() + speed_ * flingSeconds);
    } else if (offset() != goal_) {
        SetOffset(std::abs(goal_ - offset()) < 0.5f ? goal_ : Lerp(offset(), goal_, glideShare));
    }
}

void ScrollView::OnPress(Vec2 point) {
    grabbedAt_ = Along(point) + offset();
    lastOffset_ = offset();
    speed_ = 0;
}

void ScrollView::OnDrag(Vec2 point) {
    constexpr float farAway = 1e6;
    constexpr float give = 0.3f;  // past its ends the list follows the finger only this much
    const float wanted = grabbedAt_ - Along(point);
    // Rest at far offsets gives the two ends, SnapList's included. Between them the blend changes
    // nothing; with the end at 750, a finger that asks for 850 gets 780.
    SetOffset(Lerp(std::clamp(wanted, Rest(-farAway), Rest(farAway)), wanted, give));
    GlideTo(offset() + speed_ * flingSeconds);
}

void ScrollView::OnWheel(int notches) {
    // Counted from the goal, not from the offset, so that quick notches add up during a glide.
    GlideTo(goal_ + static_cast<float>(notches) * wheelStride);
}

bool ScrollView::TakesOver(Vec2 moved) const {
    return std::abs(Along(moved)) > dragThreshold;
}

void ScrollView::SetOffset(float offset) {
    content->SetLocalPosition(axis == Axis::horizontal ? Vec2{-offset, 0} : Vec2{0, offset});
    OnScrolled();
}

void LongList::Show(int count, int changedFrom) {
    count_ = count;
    Drop(changedFrom, INT_MAX);
    JumpTo(offset());  // the end may have come nearer
}

Vec2 LongList::PlaceOf(int index) const {
    const int row = index / columns, column = index % columns;
    return firstPlace + (axis == Axis::vertical ? Vec2{column, -row} : Vec2{row, -column}) * pitch;
}

Object* LongList::Reveal(int index) {
    if (index < 0 || index >= count_) return nullptr;
    JumpTo(Along(PlaceOf(index)));
    // JumpTo has already built what came into view, so the item can be looked up only after it.
    return built_.at(index).get();
}

Object* LongList::RevealNamed(const std::string& name) {
    for (int index = 0; index < count_; ++index) {
        if (nameOf(index) == name) return Reveal(index);
    }
    return nullptr;
}

float LongList::LastItemAlong() const {
    return count_ == 0 ? -INFINITY : Along(PlaceOf(count_ - 1));
}

void LongList::BuildInView() {
    // The ends of the view, in rows from the first: a row is in view if half of it is.
    const float rowPitch = std::abs(Along(pitch));
    const auto rowAt = [&](float along) {
        return static_cast<int>(std::lround((along - Along(firstPlace)) / rowPitch));
    };
    // With one column, firstPlace 0, a pitch of 100, a view of 600 and offset 1000, the ends lie
    // at 700 and 1300, rows 7 and 13. The spare rows make that 6 to 14, so end is 15, exclusive.
    const int first = std::max(rowAt(offset() - Length() / 2) - 1, 0) * columns;
    const int end = std::min((rowAt(offset() + Length() / 2) + 2) * columns, count_);
    Drop(0, first);
    Drop(std::max(end, first), INT_MAX);
    for (int index = first; index < end; ++index) {
        if (built_.contains(index)) continue;
        Object& item = content->AddChild(nameOf(index), PlaceOf(index));
        built_.emplace(index, item);
        fill(item, index);
    }
}

void LongList::Drop(int fromIndex, int toIndex) {
    const auto from = built_.lower_bound(fromIndex), to = built_.lower_bound(toIndex);
    for (auto item = from; item != to; ++item) {
        if (item->second) item->second->DestroyNow();
    }
    built_.erase(from, to);
}

void SnapList::SnapTo(int index) {
    if (content->childCount() > 0) GlideTo(OffsetOf(std::clamp(index, 0, content->childCount() - 1)));
}

float SnapList::Rest(float offset) const {
    return content->childCount() == 0 ? 0 : OffsetOf(NearestTo(offset));
}

int SnapList::NearestTo(float offset) const {
    int nearest = -1;
    for (int i = 0; i < content->childCount(); ++i) {
        // Strictly less, so that of two equally near items the earlier one wins.
        if (nearest < 0 || std::abs(OffsetOf(i) - offset) < std::abs(OffsetOf(nearest) - offset)) nearest = i;
    }
    return nearest;
}

}  // namespace engine
