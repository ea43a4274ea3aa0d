// Shows the texts that belong to the round's mode, and hides those of the other modes.
#pragma once

#include "games/fruit/round/fruit_game_controller.h"

namespace fruit {

class ShowCutFruitUI : public Component {
public:
    std::vector<Ref<Text>> classicModeCutFruitText, arcadeModeCutFruitText, relaxModeCutFruitText;

    std::vector<Ref<Text>>& Texts(GameModes mode) {
        return ByMode(mode, classicModeCutFruitText, arcadeModeCutFruitText, relaxModeCutFruitText);
    }

private:
    void OnStart() override {
        for (const GameModes mode : allModes) {
            for (const Ref<Text>& text : Texts(mode)) text->object().SetActive(mode == FruitGameController::Mode());
        }
    }
};

}  // namespace fruit
