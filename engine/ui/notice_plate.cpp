#include "engine/ui/notice_plate.h"

#include <array>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

constexpr float bottomHeight = 110;  // of the middle, above the screen's bottom: clear of a banner there
constexpr float topMargin = 18;      // above the plate, as the bars of the games' corners have
constexpr float padding = 24;        // at either end of the label
constexpr float narrowest = 300;

/// From the first choice on, in screen points.
std::array<Vec2, 2> Places(Vec2 size) {
    const Rect screen = Screen::Bounds();
    return {Vec2{0, screen.min.y + bottomHeight}, Vec2{0, screen.max.y - topMargin - size.y / 2}};
}

bool IsSeen(const Placement& placed) {
    const auto* graphic = dynamic_cast<const Graphic*>(placed.visual);
    return graphic && graphic->color.a * placed.tint.a > 0;
}

/// What the screen shows under the notices, as this frame draws it.
class Sight {
public:
    Sight() : visuals_(PlaceVisuals()) {}

    /// Whether a plate there would hide something.
    bool HidesAnything(const Rect& plate) const {
        for (const Placement& placed : visuals_) {
            if (IsOfNotice(placed)) continue;
            const auto* control = dynamic_cast<const Widget*>(placed.visual);
            if (control ? HidesControl(plate, *control, placed) : HidesKeptInSight(plate, placed)) return true;
        }
        return false;
    }

private:
    static bool HidesKeptInSight(const Rect& plate, const Placement& placed) {
        if (!IsSeen(placed) || !placed.visual->object().GetAbove<KeepInSight>()) return false;
        const std::optional<Rect> extent = placed.visual->Extent(placed);
        return extent && extent->Overlaps(plate);
    }

    /// One that a finger could reach, and that shows.
    bool HidesControl(const Rect& plate, const Widget& control, const Placement& placed) const {
        World& world = RunState<World>();
        if (!control.IsControl() || !control.running() || !placed.touchable) return false;
        if (world.covered && !control.object().IsWithin(world.overlay())) return false;
        const Rect area = control.TouchArea(placed);
        if (!area.Overlaps(plate) || !Shows(control.object())) return false;
        // As a touch would find it if there were no notice.
        const Ref<Widget> topmost = Ui::WidgetAt(area.Intersection(plate).centre(), visuals_, IsOfNotice);
        return topmost && topmost->object().IsWithin(control.object());
    }

    bool Shows(const Object& object) const {
        return std::ranges::any_of(visuals_, [&object](const Placement& placed) {
            return IsSeen(placed) && placed.visual->object().IsWithin(object);
        });
    }

    std::vector<Placement> visuals_;
};

}  // namespace

void NoticePlate::OnEnable() {
    FitLabel();
    object().SetLocalPosition(Places(size())[0]);
    MakeWay();
}

void NoticePlate::OnLateFrame() {
    FitLabel();
    MakeWay();
}

void NoticePlate::FitLabel() {
    const Vec2 fitted{std::clamp(label->layout().extent.x + 2 * padding, narrowest, widest.x), widest.y};
    object().Get<Sprite>()->size = fitted;
    object().Get<Widget>()->size = fitted;
}

void NoticePlate::MakeWay() {
    const Sight sight;
    const auto hidesAnything = [this, &sight](Vec2 place) { return sight.HidesAnything(Rect::Around(place, size())); };
    if (!hidesAnything(Vec2{object().localPosition()})) return;
    for (const Vec2 place : Places(size())) {
        if (hidesAnything(place)) continue;
        object().SetLocalPosition(place);
        return;
    }
}

Vec2 NoticePlate::size() const {
    return object().Get<Sprite>()->size;
}

bool IsOfNotice(const Placement& placed) {
    return static_cast<bool>(placed.visual->object().GetAbove<NoticePlate>());
}

}  // namespace engine
