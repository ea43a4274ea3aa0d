// The choice among the six characters.
#pragma once

#include "games/trap/sound_manager.h"
#include "games/trap/trap_game_manager.h"

namespace trap {

class CharacterSelection : public Component {
public:
    static inline Ref<CharacterSelection> Instance;

    std::vector<Ref<Button>> selectButtons;  // in the characters' order
    std::vector<Image> portraits;            // the same
    Ref<Sprite> chosenPortrait;              // that shows the one chosen, if any

    void SelectACharacter(int id) {
        Prefs::SetInt(key, id);
        Show(id);
        Pulse(*selectButtons[id]->object().parent(), 1.12f);
        SoundManager::_instance->PlayCharacterActionClip(SoundManager::jumpSound);
    }

private:
    static constexpr const char* key = "SelectedCharacter";

    void OnCreate() override { Instance = this; }
    void OnStart() override { Show(std::min(Prefs::GetCount(key), TrapGameManager::characterCount - 1)); }
    void Show(int id) {
        for (int i = 0; i < std::ssize(selectButtons); ++i) {
            selectButtons[i]->object().GetOrAdd<CanvasGroup>().alpha = i == id ? 0.5f : 1;
            selectButtons[i]->label->text = i == id ? "Selected" : "Select";
        }
        if (chosenPortrait) chosenPortrait->image = portraits.at(id);
        TrapGameManager::instance->SetActiveCharacter(id);
    }
};

}  // namespace trap
