// The quiz's saved settings, the state of the round that is being played, and the numbers of its scenes.
#pragma once

#include "engine/audio/audio.h"
#include "engine/core/run_state.h"

namespace shell {

struct MSettings {
    static constexpr const char* SOUND_KEY = "adsfjal.adsfasdf.adsf.sound";
    static constexpr const char* RUBY_KEY = "adsfjal.adsfasdf.adsf.ruby";
    static constexpr const char* BEST_KEY_NORMAL = "adsfjal.adsfasdf.adsf.bestNormal";
    static constexpr const char* BEST_KEY_USER = "adsfjal.adsfasdf.adsf.bestUser";
    static constexpr const char* RATED_KEY = "adsfjal.adsfasdf.adsf.rated";

    static constexpr int VERSION_CODE = 1;
    enum BuildScene { LOAD_SCENE, MAIN_SCENE, SELECT_PACK_SCENE, GAME_SCENE, PASS_SCENE };
    static constexpr int MaxLuotNgu = 5;  // wrong-answer turns at the start of a pack

    bool sound = true;
    int ruby = 10;
    int bestScoreNormal = 0;  // the best streak, of either pack
    int bestScoreUser = 0;    // shown for the user pack; nothing raises it
    bool rated = false;

    // Never saved.
    int currentQuestionNo = 0;        // which is also the streak
    int currentLuotNgu = MaxLuotNgu;  // wrong-answer turns left

    /// What has never been saved keeps its value.
    void GetSaveData();
    void SaveSound() const { Save(SOUND_KEY, sound); }
    void SaveRated() const { Save(RATED_KEY, rated); }
    void SaveRuby() const { Save(RUBY_KEY, ruby); }
    void SaveBestScoreNormal() const { Save(BEST_KEY_NORMAL, bestScoreNormal); }
    void SaveBestScoreUser() const { Save(BEST_KEY_USER, bestScoreUser); }

    void playSound(engine::AudioSource& source) const {
        if (sound) source.Play();
    }

private:
    static void Save(const char* key, int value);
};

/// The run's.
inline MSettings& Settings() {
    return engine::RunState<MSettings>();
}

}  // namespace shell
