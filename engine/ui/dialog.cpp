#include "engine/ui/dialog.h"

#include "engine/animation/motions.h"
#include "engine/render/visual.h"

namespace engine {

void Dialog::OnEnable() {
    PopIn(*panel);
    StopTweens(*dimmer);
    dimmer->GetOrAdd<CanvasGroup>().alpha = 0;
    FadeTo(*dimmer, 1, 0.15f).InRealTime();
}

}  // namespace engine
