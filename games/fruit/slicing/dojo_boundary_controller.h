// The trigger below the screen. It returns what falls into it to its pool, and counts the fruit as missed.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/flight.h"
#include "games/fruit/round/fruit_game_controller.h"

namespace fruit {

class DojoBoundaryController : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> fruitMissedX;  // the markers that show where a fruit fell
    float redXHeight = 0;

private:
    void OnCreate() override { object().Get<engine::Volume>()->entered.Add(*this, &DojoBoundaryController::Catch); }

    void Catch(engine::Volume& volume) {
        engine::Object& fallen = volume.object();
        fallen.SetActive(false);
        if (fallen.tag != Tags::fruitTag) return;

        const FruitGameController& game = *FruitGameController::GameControllerInstance;
        const bool counts = game.gameModes == GameModes::Classic && game.gameIsRunning &&
                            Variables().FruitMissed < FruitGameController::missesAllowed;
        // Leaving a round clears the misses while its fruit are still falling, so the markers can run out.
        if (counts && usedRedXs < fruitMissedX.size()) {
            engine::Object& marker = *fruitMissedX[usedRedXs++];
            marker.SetPosition(engine::Vec3{fallen.position().x, redXHeight, fallen.position().z});
            marker.SetActive(true);
        }
        ++Variables().FruitMissed;
    }

    std::size_t usedRedXs = 0;
};

}  // namespace fruit
