// The banner that opens a round: how long the round lasts, and then the word to go.
#pragma once

#include "games/fruit/round/fruit_game_controller.h"
#include "games/fruit/utility/fade_alpha.h"

namespace fruit {

class GenericUIElementFade : public Component {
public:
    Image sixtyImage, ninetyImage;
    Ref<Sprite> secondsTextImage, amtTextImage, goTextImage;
    Fade fadeOut;
    Fade fadeOutForGoText;

private:
    void OnStart() override {
        const GameModes mode = FruitGameController::Mode();
        amtTextImage->image = mode == GameModes::Relax ? ninetyImage : sixtyImage;
        for (const Ref<Sprite>& part : {secondsTextImage, amtTextImage}) {
            if (mode == GameModes::Classic) {
                part->image = {};
            } else {
                Start(FadeAlpha(part->object(), fadeOut));
            }
        }
        Start(FadeAlpha(goTextImage->object(), fadeOutForGoText));
    }
};

}  // namespace fruit
