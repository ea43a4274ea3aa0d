/*
 * Moves the quiz's settings between their fields and the preferences.
 */
#include "shell/m_settings.h"

#include "engine/platform/prefs.h"

namespace shell {

using engine::Prefs;

void MSettings::GetSaveData() {
    // The present value serves as the default, and a flag is stored as 0 or 1.
    sound = Prefs::GetInt(SOUND_KEY, sound) != 0;
    rated = Prefs::GetInt(RATED_KEY, rated) != 0;
    ruby = Prefs::GetCount(RUBY_KEY, ruby);
    bestScoreNormal = Prefs::GetCount(BEST_KEY_NORMAL, bestScoreNormal);
    bestScoreUser = Prefs::GetCount(BEST_KEY_USER, bestScoreUser);
}

void MSettings::Save(const char* key, int value) {
    // Flushed at once, without waiting for a later save.
    Prefs::SetInt(key, value);
    Prefs::Flush();
}

}  // namespace shell
