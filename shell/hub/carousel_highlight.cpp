/*
 * Finds the list's nearest entry in each late frame and, when it differs from the last one, plays
 * a sound, enlarges and brightens it and dims its predecessor.
 */
#include "shell/hub/carousel_highlight.h"

#include "engine/animation/tween.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/palette.h"
#include "engine/ui/scroll_view.h"
#include "shell/sounds.h"

namespace shell {

using engine::Button;
using engine::Color;
using engine::Ref;
using engine::ScaleTo;
using engine::SnapList;
using engine::StopTweens;
using engine::Vec2;
namespace palette = engine::palette;

namespace {

void Dress(Button& entry, float scale, Color tint) {
    // An entry may leave the middle while still growing; its old tween would then work against the
    // new one.
    StopTweens(entry.object());
    ScaleTo(entry.object(), Vec2{scale}, 0.12f);
    CarouselHighlight::Tint(entry, tint);
}

}  // namespace

void CarouselHighlight::OnLateFrame() {
    const SnapList& list = *object().Get<SnapList>();
    const Ref<Button> nearest = list.content->Child(list.Nearest()).Get<Button>();
    // Without this the sound and the tweens would restart in each frame.
    if (nearest == highlighted_) return;

    Sound::Instance->PlaySoundFXLoop(0);
    Dress(*nearest, 1.3f, palette::white);
    if (highlighted_) Dress(*highlighted_, 1, dimmed);
    highlighted_ = nearest;
}

}  // namespace shell
