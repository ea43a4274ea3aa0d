// The one fade of the game's captions, banners and borders.
#pragma once

#include "games/fruit/common.h"

namespace fruit {

struct Fade {
    float delay = 0;  // game time, like the seconds
    float alpha = 0;
    float seconds = 0.5f;
};

/// Fades the object and all below it. It stops a frame short of its goal, and an alpha that is nearly 0 is made 0.
inline Sequence FadeAlpha(Ref<Object> object, Fade fade) {
    constexpr float faintest = 0.1f;
    if (fade.delay > 0) co_await Seconds(fade.delay);

    const Ref<CanvasGroup> group = object->GetOrAdd<CanvasGroup>();
    const float from = group->alpha;
    for (float t = 0; t < 1; t += Time::Delta() / fade.seconds) {
        const float alpha = Lerp(from, fade.alpha, t);
        group->alpha = alpha <= faintest ? 0 : alpha;
        co_await NextFrame();
    }
}

}  // namespace fruit
