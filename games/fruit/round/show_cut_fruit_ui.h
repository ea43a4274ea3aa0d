// Shows the texts that belong to the round's mode, and hides those of the other modes.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/text.h"
#include "games/fruit/round/fruit_game_controller.h"

namespace fruit {

class ShowCutFruitUI : public engine::Component {
public:
    std::vector<engine::Ref<engine::Text>> classicModeCutFruitText, arcadeModeCutFruitText, relaxModeCutFruitText;

    std::vector<engine::Ref<engine::Text>>& Texts(GameModes mode) {
        return ByMode(mode, classicModeCutFruitText, arcadeModeCutFruitText, relaxModeCutFruitText);
    }

private:
    void OnStart() override {
        for (const GameModes mode : allModes) {
            for (const engine::Ref<engine::Text>& text : Texts(mode))
                text->object().SetActive(mode == FruitGameController::Mode());
        }
    }
};

}  // namespace fruit
