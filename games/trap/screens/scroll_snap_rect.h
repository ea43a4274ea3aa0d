// A view of one page at a time, which is turned by a swipe or by two buttons.
#pragma once

#include "games/trap/common.h"

namespace trap {

class ScrollSnapRect : public Widget {
public:
    Axis axis = Axis::horizontal;
    Ref<Object> content;  // each child is a page
    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;
    float fastSwipeThresholdDistance = 100;
    float decelerationRate = 10;
    Ref<Object> pageSelectionIcons;  // optional: a sprite for each page
    Image unselectedPage;
    Image selectedPage;

    using Widget::Widget;

    int currentPage() const { return _currentPage; }
    void NextScreen() { LerpToPage(_currentPage + 1); }
    void PreviousScreen() { LerpToPage(_currentPage - 1); }

    bool Reacts() const override { return interactable; }
    void Affect(Placement& placement) const override;

private:
    void OnCreate() override { released.Add(*this, &ScrollSnapRect::OnEndDrag); }
    void OnEnable() override;
    void OnFrame() override;
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnEndDrag();

    /// The way in which the pages follow each other.
    Vec2 Onward() const { return axis == Axis::horizontal ? Vec2{1, 0} : Vec2{0, -1}; }
    float PageSize() const { return std::trunc(std::abs(glm::dot(size, Onward()))); }
    int NearestPage() const;
    void LerpToPage(int page);
    void ScrollTo(float offset);

    int _currentPage = 0;
    bool _lerp = false;
    bool _showPageSelection = false;
    float offset_ = 0;  // from the first page
    // How the drag began.
    double _timeStamp = 0;
    float _startPosition = 0;
    Vec2 grabbedAt_{0};
};

}  // namespace trap
