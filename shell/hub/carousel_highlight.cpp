#include "shell/hub/carousel_highlight.h"

#include "shell/sounds.h"

namespace shell {
namespace {

void Dress(Button& entry, float scale, Color tint) {
    StopTweens(entry.object());
    ScaleTo(entry.object(), Vec2{scale}, 0.12f);
    CarouselHighlight::Tint(entry, tint);
}

}  // namespace

void CarouselHighlight::OnLateFrame() {
    const SnapList& list = *object().Get<SnapList>();
    const Ref<Button> nearest = list.content->Child(list.Nearest()).Get<Button>();
    if (nearest == highlighted_) return;

    Sound::Instance->PlaySoundFXLoop(0);
    Dress(*nearest, 1.3f, palette::white);
    if (highlighted_) Dress(*highlighted_, 1, dimmed);
    highlighted_ = nearest;
}

}  // namespace shell
