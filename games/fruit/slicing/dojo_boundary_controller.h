// The trigger below the screen. It returns what falls into it to its pool, and counts the fruit as missed.
#pragma once

#include "games/fruit/round/fruit_game_controller.h"

namespace fruit {

class DojoBoundaryController : public Component {
public:
    std::vector<Ref<Object>> fruitMissedX;  // the markers that show where a fruit fell
    float redXHeight = 0;

private:
    void OnCreate() override { object().Get<Volume>()->entered.Add(*this, &DojoBoundaryController::Catch); }

    void Catch(Volume& volume) {
        Object& fallen = volume.object();
        fallen.SetActive(false);
        if (fallen.tag != Tags::fruitTag) return;

        const FruitGameController& game = *FruitGameController::GameControllerInstance;
        const bool counts = game.gameModes == GameModes::Classic && game.gameIsRunning &&
                            Variables().FruitMissed < FruitGameController::missesAllowed;
        // Leaving a round clears the misses while its fruit are still falling, so the markers can run out.
        if (counts && usedRedXs < fruitMissedX.size()) {
            Object& marker = *fruitMissedX[usedRedXs++];
            marker.SetPosition(Vec3{fallen.position().x, redXHeight, fallen.position().z});
            marker.SetActive(true);
        }
        ++Variables().FruitMissed;
    }

    std::size_t usedRedXs = 0;
};

}  // namespace fruit
