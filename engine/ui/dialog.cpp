#include "engine/ui/dialog.h"

#include <algorithm>
#include <vector>

#include "engine/animation/motions.h"
#include "engine/core/run_state.h"

namespace engine {
namespace {

/// The open dialogs, in the order in which they were opened.
struct OpenDialogs {
    std::vector<Ref<Dialog>> list;
};

std::vector<Ref<Dialog>>& Opened() {
    std::vector<Ref<Dialog>>& list = RunState<OpenDialogs>().list;
    std::erase_if(list, [](const Ref<Dialog>& dialog) { return !dialog; });
    return list;
}

}  // namespace

bool Dialog::IsCovered() const {
    const std::vector<Ref<Dialog>>& open = Opened();
    const auto self = std::ranges::find(open, this, [](const Ref<Dialog>& dialog) { return dialog.get(); });
    const Ref<Canvas> canvas = object().GetAbove<Canvas>();
    return self != open.end() && std::any_of(std::next(self), open.end(), [this, &canvas](const Ref<Dialog>& later) {
               return later->object().GetAbove<Canvas>() == canvas && !later->object().IsWithin(object());
           });
}

void Dialog::Affect(Placement& placement) const {
    if (!IsCovered()) return;
    placement.tint = placement.tint.WithAlpha(0);
    placement.touchable = false;
}

void Dialog::OnEnable() {
    std::vector<Ref<Dialog>>& open = Opened();
    std::erase(open, Ref(*this));
    open.emplace_back(*this);

    PopIn(*panel);
    StopTweens(*dimmer);
    dimmer->GetOrAdd<CanvasGroup>().alpha = 0;
    FadeTo(*dimmer, 1, 0.15f).InRealTime();
}

void Dialog::OnDisable() {
    std::erase(Opened(), Ref(*this));
}

}  // namespace engine
