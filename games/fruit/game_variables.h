// The state that all the fruit scenes share, for the length of a run.
#pragma once

#include <array>

#include "engine/core/run_state.h"
#include "engine/platform/prefs.h"
#include "games/fruit/tags.h"

namespace fruit {

enum class GameModes { Classic, Arcade, Relax };

inline constexpr std::array allModes{GameModes::Classic, GameModes::Arcade, GameModes::Relax};

/// The one of three things that goes with the mode.
template <class T>
constexpr T& ByMode(GameModes mode, T& classic, T& arcade, T& relax) {
    return mode == GameModes::Classic ? classic : mode == GameModes::Arcade ? arcade : relax;
}

inline const char* HighestScoreKey(GameModes mode) {
    return ByMode(mode, Tags::highestClassicScore, Tags::highestArcadeScore, Tags::highestRelaxScore);
}

inline int StoredHighestScore(GameModes mode) {
    return engine::Prefs::GetCount(HighestScoreKey(mode));
}

struct GameVariables {
    static constexpr int experiencePerLevel = 500;
    static constexpr float firstSplatterDepth = 55;
    static constexpr float soundVolume = 0.8f;

    int FruitMissed = 0;
    int Experience = engine::Prefs::GetCount(Tags::experience);  // the scores of all rounds, added up
    float splatterQuadSpawnDistance = firstSplatterDepth;
    int mutedVolume = engine::Prefs::GetInt(Tags::mutedAudio);
    int dojoBGNum = engine::Prefs::GetInt(Tags::background);

    // Of the current round.
    int ClassicModeScore = 0;
    int ArcadeModeScore = 0;
    int RelaxModeScore = 0;

    // The scores to beat. The stored ones run ahead of these during a round.
    int ClassicModeHighestScore = StoredHighestScore(GameModes::Classic);
    int ArcadeModeHighestScore = StoredHighestScore(GameModes::Arcade);
    int RelaxModeHighestScore = StoredHighestScore(GameModes::Relax);

    int& Score(GameModes mode) { return ByMode(mode, ClassicModeScore, ArcadeModeScore, RelaxModeScore); }
    int& HighestScore(GameModes mode) {
        return ByMode(mode, ClassicModeHighestScore, ArcadeModeHighestScore, RelaxModeHighestScore);
    }
    void ZeroScores() { ClassicModeScore = ArcadeModeScore = RelaxModeScore = 0; }

    int Level() const { return Experience / experiencePerLevel; }
    void SetLevel(int level) { Experience = level * experiencePerLevel; }
};

inline GameVariables& Variables() {
    return engine::RunState<GameVariables>();
}

}  // namespace fruit
