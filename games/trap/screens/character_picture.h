// A picture of whichever character is being played, such as the face on the pause prompt.
#pragma once

#include "games/trap/trap_game_manager.h"

namespace trap {

class CharacterPicture : public Component {
public:
    std::vector<Image> pictures;  // in character order

private:
    void OnEnable() override {
        const TrapGameManager& game = *TrapGameManager::instance;
        if (!game.playerManager) return;
        const auto played = std::ranges::find(game.characters, &game.player(),
                                              [](const Ref<Object>& character) { return character.get(); });
        const auto index = std::min<std::size_t>(played - game.characters.begin(), pictures.size() - 1);
        object().Get<Sprite>()->image = pictures[index];
    }
};

}  // namespace trap
