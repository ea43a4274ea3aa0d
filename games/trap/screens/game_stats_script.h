// The player's saved stats, and what a first run starts with.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/platform/prefs.h"
#include "games/trap/screens/ui_manager.h"
#include "games/trap/sound_manager.h"

namespace trap {

// The fields are a copy of the saved numbers. Changes are written to the prefs first and read back
// from there.
class GameStatsScript : public engine::Component {
public:
    static inline engine::Ref<GameStatsScript> _instance;

    // Holds 0 until OnStart has read the prefs. An increment before that would count from 0 and
    // save 1 over a stored 5.
    int levelOfPlayer = 0;
    int totalExperienceGained = 0;
    int bestStageUnlocked = 0;

    void UpdateStats() {
        levelOfPlayer = engine::Prefs::GetCount(levelKey);
        totalExperienceGained = engine::Prefs::GetCount(experienceKey);
        bestStageUnlocked = engine::Prefs::GetCount(stageKey);
        UIManager::_instance->UpdateStatsTextsOnUI();
    }
    void IncrementLevelOfPlayer() { Save(levelKey, levelOfPlayer + 1); }
    void IncrementTotalExperienceGained() { Save(experienceKey, totalExperienceGained + 1); }
    void IncrementBestStageUnlocked() { Save(stageKey, bestStageUnlocked + 1); }
    // Clears the store and not the fields, which keep their values until the next UpdateStats.
    // With the first-run mark gone as well, the next OnStart fills in the starting values again.
    static void DeleteAllPlayerPrefs() { engine::Prefs::DeleteAll(); }

private:
    // Players' saves are found under these names, so renaming one loses what it held.
    static constexpr const char* playedKey = "DidPlayedForFirstTimeAlready";
    static constexpr const char* levelKey = "LevelOfPlayer";
    static constexpr const char* experienceKey = "TotalExperienceGained";
    static constexpr const char* stageKey = "BestStageUnlocked";

    void OnCreate() override { _instance = this; }
    void OnStart() override {
        if (engine::Prefs::GetString(playedKey) != "Yes") {
            for (const char* key : {playedKey, SoundManager::soundKey, SoundManager::musicKey})
                engine::Prefs::SetString(key, "Yes");
            // The level counts from 1, the other two from 0.
            engine::Prefs::SetInt(levelKey, 1);
            engine::Prefs::SetInt(experienceKey, 0);
            engine::Prefs::SetInt(stageKey, 0);
        }
        UpdateStats();
    }
    void Save(const char* key, int value) {
        engine::Prefs::SetInt(key, value);
        UpdateStats();
    }
};

}  // namespace trap
