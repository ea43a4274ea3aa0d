/*
 * Runs the pause panel, with its music and sound switches and its links to the rating page and the
 * leaderboard. The on and off flags live in HeroSound. Each toggle flips its flag there and
 * redraws both switches from the flags, so the panel holds no copy that could disagree.
 */
#include "games/army/screens/state_pau_game.h"

#include <fmt/core.h>

#include "engine/platform/analytics.h"
#include "engine/platform/links.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/army/hero_game.h"
#include "games/army/hero_sound.h"
#include "services/data_game.h"
#include "services/social/google_play.h"

namespace army {

using engine::Analytics;
using engine::OpenLink;
using engine::SetTone;
using services::DataGame;
using services::GooglePlay;
namespace palette = engine::palette;

// Picture 0 of the pair stands for on and picture 1 for off. Text, colours and tone follow the
// same flag.
void StatePauGame::Switch::Show(bool on) const {
    button->icon->image = SoundOnOFF[on ? 0 : 1];
    button->label->text = fmt::format("{} : {}", caption, on ? "On" : "Off");
    button->label->style.fill = on ? palette::sun.light : palette::white;
    button->label->style.fillBelow = on ? palette::leaf.light : palette::slate.light;
    SetTone(*button, on ? palette::plum : palette::slate);
}

void StatePauGame::InitState() {
    HeroGame::instance->OpenPanel(object(), STATE_PAUSEGAME);
    ShowSwitches();
}

// Music needs more than its flag: turning it on starts the battle track, and turning it off stops
// the background sound.
void StatePauGame::ToggleMusic() {
    HeroSound& sound = *HeroSound::Instance;
    sound.SoundMusic = !sound.SoundMusic;
    if (sound.SoundMusic) {
        sound.PlaySoundBG(HeroSound::battleTrack);
    } else {
        sound.SoundBGALLStop();
    }
    ShowSwitches();
}

// Flips the flag alone; no sound is started or stopped here.
void StatePauGame::ToggleSfx() {
    HeroSound::Instance->SoundSfx = !HeroSound::Instance->SoundSfx;
    ShowSwitches();
}

void StatePauGame::ShowSwitches() const {
    music.Show(HeroSound::Instance->SoundMusic);
    sfx.Show(HeroSound::Instance->SoundSfx);
}

// Undoes InitState: the panel is hidden and the game leaves the pause state for play.
void StatePauGame::Close() {
    object().SetActive(false);
    HeroGame::instance->ChangeStateToGamePlayFromSubState();
}

// Logs the event and opens the link, but leaves the panel open and the game paused.
void StatePauGame::Rate() {
    Analytics::LogEvent("Rating", "show", "Level: IGM");
    OpenLink(DataGame::linkGame);
}

void StatePauGame::ShowLeaders() {
    GooglePlay::ShowLeaderboarID(DataGame::LeaderboardIDHero);
}

}  // namespace army
