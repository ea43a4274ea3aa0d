// Lists that scroll by dragging, by flinging and by the mouse wheel. They show only what lies within their size.
#pragma once

#include "engine/ui/widget.h"

namespace engine {

enum class Axis { horizontal, vertical };

/// The items are the children of `content`. They are laid out rightward or downward, as seen before any scrolling.
class ScrollView : public Widget {
public:
    Axis axis;
    Ref<Object> content;
    float endMargin = 50;  // from the last item's centre to the end of the list

    ScrollView(Vec2 viewSize, Axis scrollAxis) : Widget(viewSize), axis(scrollAxis) {}

    /// How far it has been scrolled.
    float offset() const { return -Along(content->localPosition()); }
    /// Brings that item, or something inside one, as near to the middle as the ends allow. At once.
    void Reveal(const Object& item);

    bool Reacts() const override { return interactable; }
    void Affect(Placement& placement) const override;

protected:
    /// The distance of a point along the list.
    float Along(Vec2 point) const { return axis == Axis::horizontal ? point.x : -point.y; }
    void GlideTo(float offset) { goal_ = Rest(offset); }
    float goal() const { return goal_; }

private:
    /// Where the list comes to rest if it is let go at that offset.
    virtual float Rest(float offset) const;

    void OnFrame() override;
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnWheel(int notches) override;
    bool TakesOver(Vec2 moved) const override;
    void SetOffset(float offset);

    float goal_ = 0;
    float grabbedAt_ = 0;  // the point of the list that is under the finger
    float lastOffset_ = 0;
    float speed_ = 0;  // of the drag, per second
};

/// A list that always comes to rest with an item in the middle.
class SnapList : public ScrollView {
public:
    using ScrollView::ScrollView;

    /// The index of the item nearest to the middle; -1 in an empty list.
    int Nearest() const { return NearestTo(offset()); }
    void SnapTo(int index);
    /// Glides on by that many items from the one that it is heading for.
    void Step(int items) { SnapTo(NearestTo(goal()) + items); }

private:
    float Rest(float offset) const override;
    void OnWheel(int notches) override { Step(notches); }
    int NearestTo(float offset) const;
    float OffsetOf(int index) const { return Along(content->Child(index).localPosition()); }
};

}  // namespace engine
