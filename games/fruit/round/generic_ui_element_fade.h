// The banner that opens a round: how long the round lasts, and then the word to go.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "games/fruit/round/fruit_game_controller.h"
#include "games/fruit/utility/fade_alpha.h"

namespace fruit {

class GenericUIElementFade : public engine::Component {
public:
    engine::Image sixtyImage, ninetyImage;
    engine::Ref<engine::Sprite> secondsTextImage, amtTextImage, goTextImage;
    // Seconds of game time, and the alpha at the end.
    float fadeOutDelayTime = 0, fadeOutCompletedValue = 0, fadeOutSpeed = 0.5f;
    float fadeOutDelayTimeForGoText = 0, fadeOutCompletedValueForGoText = 0, fadeOutSpeedForGoText = 0.5f;
    engine::Color zeroAlphaColor = engine::Color{0, 0, 0, 0};

private:
    void OnStart() override {
        const GameModes mode = FruitGameController::Mode();
        amtTextImage->image = mode == GameModes::Relax ? ninetyImage : sixtyImage;
        for (const engine::Ref<engine::Sprite>& part : {secondsTextImage, amtTextImage}) {
            if (mode == GameModes::Classic) {
                part->image = {};
                part->color = zeroAlphaColor;
            } else {
                Start(FadeAlpha(part->object(), {fadeOutDelayTime, fadeOutCompletedValue, fadeOutSpeed}));
            }
        }
        Start(FadeAlpha(goTextImage->object(),
                        {fadeOutDelayTimeForGoText, fadeOutCompletedValueForGoText, fadeOutSpeedForGoText}));
    }
};

}  // namespace fruit
