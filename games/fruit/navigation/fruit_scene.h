// The game's five scenes, which follow one another in the build list.
#pragma once

#include "engine/core/scenes.h"
#include "games/fruit/game_variables.h"

namespace fruit {

enum class FruitScene { splash, home, classic, arcade, relax };

inline constexpr int INDEXSCENE = 19;  // the build index of the first

constexpr int BuildIndex(FruitScene scene) {
    return INDEXSCENE + static_cast<int>(scene);
}

constexpr FruitScene SceneOf(GameModes mode) {
    return static_cast<FruitScene>(static_cast<int>(FruitScene::classic) + static_cast<int>(mode));
}

inline bool IsIn(FruitScene scene) {
    return engine::Scenes::CurrentIndex() == BuildIndex(scene);
}

}  // namespace fruit
