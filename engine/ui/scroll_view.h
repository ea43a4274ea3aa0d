// Lists that scroll by dragging, by flinging and by the mouse wheel. They show only what lies within their size.
#pragma once

#include <map>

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
    /// Scrolls that far, or as near as the ends allow. At once.
    void JumpTo(float offset);

    bool IsControl() const override { return true; }
    void Affect(Placement& placement) const override;

protected:
    /// The distance of a point along the list.
    float Along(Vec2 point) const { return axis == Axis::horizontal ? point.x : -point.y; }
    /// Of the window onto the list.
    float Length() const { return std::abs(Along(size)); }
    void GlideTo(float offset) { goal_ = Rest(offset); }
    float goal() const { return goal_; }

private:
    /// Where the list comes to rest if it is let go at that offset.
    virtual float Rest(float offset) const;
    /// The distance along the list of the last item's centre; minus infinity if it has none.
    virtual float LastItemAlong() const;
    /// After every change of the offset.
    virtual void OnScrolled() {}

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

/// A list too long to build whole. Its items lie on a grid, row after row along the list, and only those in view and a
/// row beyond each end of it are objects: they are built as they scroll into view, and destroyed as they leave it.
class LongList : public ScrollView {
public:
    int columns = 1;  // across the list
    Vec2 pitch{100};  // from an item to the next one beside it, and from a row to the next
    Vec2 firstPlace{0};
    std::function<std::string(int)> nameOf = [](int index) { return std::to_string(index); };
    /// Gives the item of that index, which has just been added to `content` under its name and in its place, all that
    /// it holds.
    Handler<Object&, int> fill;

    using ScrollView::ScrollView;

    int count() const { return count_; }
    /// Makes it a list of that many items, and builds again those from `changedFrom` on.
    void Show(int count, int changedFrom = 0);
    /// In `content`.
    Vec2 PlaceOf(int index) const;
    using ScrollView::Reveal;
    /// Brings the item as near to the middle as the ends allow, at once, and gives it; none if there is no such item.
    Object* Reveal(int index);
    /// Reveals the item of that name; none if no item has it.
    Object* RevealNamed(const std::string& name);

private:
    float LastItemAlong() const override;
    void OnScrolled() override { BuildInView(); }
    void BuildInView();
    void Drop(int fromIndex, int toIndex);

    int count_ = 0;
    std::map<int, Ref<Object>> built_;  // by index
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
