// The row of lives on the gameplay screen. It only keeps count: running out ends nothing.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "games/trap/helpers.h"
#include "games/trap/trap_game_manager.h"

namespace trap {

class LivesManager : public engine::Component {
public:
    static inline engine::Ref<LivesManager> instance;

    // Two rows of icons, each icon a child; only the row of ten is ever used.
    engine::Ref<engine::Object> liveBarParent10;
    engine::Ref<engine::Object> livesBarParent20;
    std::vector<engine::Image> characterSprites;  // the life icon of each character, in character order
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
        const engine::Image& icon =
            _id >= 0 && _id < std::ssize(characterSprites) ? characterSprites[_id] : characterSprites.back();
        for (const engine::Ref<engine::Object>& bar : {liveBarParent10, livesBarParent20})
            for (engine::Sprite* life : bar->GetAllBelow<engine::Sprite>()) life->image = icon;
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

    engine::Ref<engine::Object> livesBarParent;  // the row in use
};

}  // namespace trap
