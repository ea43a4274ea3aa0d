// The one fade of the game's captions, banners and borders.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"
#include "engine/render/visual.h"

namespace fruit {

struct Fade {
    float delay = 0;  // game time, like the seconds
    float alpha = 0;
    float seconds = 0.5f;
};

/// Fades the object and all below it. It stops a frame short of its goal, and an alpha that is nearly 0 is made 0.
inline engine::Sequence FadeAlpha(engine::Ref<engine::Object> object, Fade fade) {
    constexpr float faintest = 0.1f;
    if (fade.delay > 0) co_await engine::Seconds(fade.delay);

    const engine::Ref<engine::CanvasGroup> group = object->GetOrAdd<engine::CanvasGroup>();
    const float from = group->alpha;
    for (float t = 0; t < 1; t += engine::Time::Delta() / fade.seconds) {
        const float alpha = engine::Lerp(from, fade.alpha, t);
        group->alpha = alpha <= faintest ? 0 : alpha;
        co_await engine::NextFrame();
    }
}

}  // namespace fruit
