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
    GlideTo(Along(content->toWorld().Inverse().Point(item.position())));
    SetOffset(goal_);
}

void ScrollView::Affect(Placement& placement) const {
    placement.clip = placement.clip.Intersection(placement.toScreen.Bounds(Rect::Around({}, size)));
}

float ScrollView::Rest(float offset) const {
    float end = 0;
    for (const Object* item : content->Children()) {
        if (item->activeSelf())
            end = std::max(end, Along(item->localPosition()) + endMargin - std::abs(Along(size)) / 2);
    }
    return std::clamp(offset, 0.0f, end);
}

void ScrollView::OnFrame() {
    if (IsHeld()) {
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
    SetOffset(Lerp(std::clamp(wanted, Rest(-farAway), Rest(farAway)), wanted, give));
    GlideTo(offset() + speed_ * flingSeconds);
}

void ScrollView::OnWheel(int notches) {
    GlideTo(goal_ + static_cast<float>(notches) * wheelStride);
}

bool ScrollView::TakesOver(Vec2 moved) const {
    return std::abs(Along(moved)) > dragThreshold;
}

void ScrollView::SetOffset(float offset) {
    content->SetLocalPosition(axis == Axis::horizontal ? Vec2{-offset, 0} : Vec2{0, offset});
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
        if (nearest < 0 || std::abs(OffsetOf(i) - offset) < std::abs(OffsetOf(nearest) - offset)) nearest = i;
    }
    return nearest;
}

}  // namespace engine
