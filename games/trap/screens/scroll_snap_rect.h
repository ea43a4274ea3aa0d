// A view of one page at a time, which is turned by a swipe or by two buttons.
#pragma once

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/visual.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"

namespace trap {

class ScrollSnapRect : public engine::Widget {
public:
    engine::Axis axis = engine::Axis::horizontal;
    engine::Ref<engine::Object> content;  // each child is a page
    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;
    float fastSwipeThresholdDistance = 100;
    float decelerationRate = 10;
    engine::Ref<engine::Object> pageSelectionIcons;  // optional: a sprite for each page
    engine::Image unselectedPage;
    engine::Image selectedPage;

    using engine::Widget::Widget;

    int currentPage() const { return _currentPage; }
    void NextScreen() { LerpToPage(_currentPage + 1); }
    void PreviousScreen() { LerpToPage(_currentPage - 1); }

    bool Reacts() const override { return interactable; }
    void Affect(engine::Placement& placement) const override;

private:
    void OnCreate() override { released.Add(*this, &ScrollSnapRect::OnEndDrag); }
    void OnEnable() override;
    void OnFrame() override;
    void OnPress(engine::Vec2 point) override;
    void OnDrag(engine::Vec2 point) override;
    void OnEndDrag();

    /// The way in which the pages follow each other.
    engine::Vec2 Onward() const { return axis == engine::Axis::horizontal ? engine::Vec2{1, 0} : engine::Vec2{0, -1}; }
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
    engine::Vec2 grabbedAt_{0};
};

}  // namespace trap
