// The row of lives on the gameplay screen. It only keeps count: running out ends nothing.
#pragma once

#include "games/trap/trap_game_manager.h"

namespace trap {

class LivesManager : public Component {
public:
    static constexpr int maxLives = 10;
    static inline Ref<LivesManager> instance;

    Ref<Object> livesBarParent;  // each child is an icon
    std::vector<Image> characterSprites;
    int currentLives = maxLives;

    void SetLivesToMax() {
        currentLives = maxLives;
        ActivateChildren(*livesBarParent);
    }
    void Decrement1Life() {
        if (--currentLives >= 0) livesBarParent->Child(currentLives).SetActive(false);
    }
    void SetLivesSprite(int id) {
        const Image& icon =
            id >= 0 && id < std::ssize(characterSprites) ? characterSprites[id] : characterSprites.back();
        for (Sprite* life : livesBarParent->GetAllBelow<Sprite>()) life->image = icon;
    }
    bool CheckIfLivesLeft() const { return TrapGameManager::instance->testModeOn || currentLives != 0; }

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { SetLivesToMax(); }
};

}  // namespace trap
