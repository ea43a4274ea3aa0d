// The choice among the six characters.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/animation/motions.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/platform/prefs.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"
#include "engine/ui/button.h"
#include "games/trap/sound_manager.h"
#include "games/trap/trap_game_manager.h"

namespace trap {

// A press and the saved choice at start both end in Show, which brings the buttons, the portrait
// and the game into line with one id.
class CharacterSelection : public engine::Component {
public:
    static inline engine::Ref<CharacterSelection> Instance;

    std::vector<engine::Ref<engine::Button>> selectButtons;  // in the characters' order
    std::vector<engine::Image> portraits;                    // the same
    engine::Ref<engine::Sprite> chosenPortrait;              // that shows the one chosen, if any

    // The id is not checked and indexes selectButtons, so it must be from 0 to one less than their
    // number. It is saved first, so the next start finds it.
    void SelectACharacter(int id) {
        engine::Prefs::SetInt(key, id);
        Show(id);
        engine::Pulse(*selectButtons[id]->object().parent(), 1.12f);
        SoundManager::_instance->PlayCharacterActionClip(SoundManager::jumpSound);
    }

private:
    static constexpr const char* key = "SelectedCharacter";

    void OnCreate() override { Instance = this; }
    // Keeps a saved number within the cast: with six characters, a stored 9 becomes 5.
    void OnStart() override { Show(std::min(engine::Prefs::GetCount(key), TrapGameManager::characterCount - 1)); }
    void Show(int id) {
        for (int i = 0; i < std::ssize(selectButtons); ++i) {
            selectButtons[i]->object().GetOrAdd<engine::CanvasGroup>().alpha = i == id ? 0.5f : 1;
            selectButtons[i]->label->text = i == id ? "Selected" : "Select";
        }
        // Here a missing portrait throws, as at() checks the range.
        if (chosenPortrait) chosenPortrait->image = portraits.at(id);
        TrapGameManager::instance->SetActiveCharacter(id);
    }
};

}  // namespace trap
