// The row of lives on the gameplay screen. It only keeps count: running out ends nothing.
#pragma once

#include "games/trap/trap_game_manager.h"

namespace trap {

class LivesManager : public Component {
public:
    static inline Ref<LivesManager> instance;

    // Two rows of icons, each icon a child; only the row of ten is ever used.
    Ref<Object> liveBarParent10;
    Ref<Object> livesBarParent20;
    std::vector<Image> characterSprites;  // the life icon of each character, in character order
    int maxLives = 30;
    int currentLives = maxLives;

    void SetLivesToMax() {
        currentLives = maxLives;
        ActivateChildren(*livesBarParent);
    }
    void Decrement1Life() {
        if (--currentLives >= 0) livesBarParent->Child(currentLives).SetActive(false);
    }
    void SetLivesSprite(int _id) {
        const Image& icon =
            _id >= 0 && _id < std::ssize(characterSprites) ? characterSprites[_id] : characterSprites.back();
        for (const Ref<Object>& bar : {liveBarParent10, livesBarParent20})
            for (Sprite* life : bar->GetAllBelow<Sprite>()) life->image = icon;
    }
    bool CheckIfLivesLeft() const { return TrapGameManager::instance->testModeOn || currentLives != 0; }

private:
    void OnCreate() override { instance = this; }
    void OnStart() override {
        maxLives = 10;
        livesBarParent = liveBarParent10;
        liveBarParent10->SetActive(true);
        livesBarParent20->SetActive(false);
        SetLivesToMax();
    }

    Ref<Object> livesBarParent;  // the row in use
};

}  // namespace trap
