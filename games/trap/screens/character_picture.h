// A picture of whichever character is being played, such as the face on the pause prompt.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "games/trap/trap_game_manager.h"

namespace trap {

class CharacterPicture : public engine::Component {
public:
    std::vector<engine::Image> pictures;  // in character order

private:
    void OnEnable() override {
        const TrapGameManager& game = *TrapGameManager::instance;
        if (!game.playerManager) return;
        const auto played =
            std::ranges::find(game.characters, &game.player(),
                              [](const engine::Ref<engine::Object>& character) { return character.get(); });
        const auto index = std::min<std::size_t>(played - game.characters.begin(), pictures.size() - 1);
        object().Get<engine::Sprite>()->image = pictures[index];
    }
};

}  // namespace trap
