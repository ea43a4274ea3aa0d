// The players' records and the high score, which outlive the scene.
#pragma once

#include <array>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/run_state.h"
#include "games/tank/consts.h"
#include "games/tank/players.h"

namespace tank {

class PlayerData {
public:
    engine::Event<int> ChangeScoreEvent;
    int LifeScore = 0;                        // the score at which the last extra life was awarded
    int Upgrade = 0;                          // of the player's tank
    std::array<int, enemyTypeCount> Enemy{};  // destroyed in this stage, by EnemyType

    int Score() const { return score_; }
    void SetScore(int score) {
        if (std::exchange(score_, score) != score) ChangeScoreEvent.Raise(score);
    }
    void AddScore(int points) { SetScore(score_ + points); }

    void AddPoint(EnemyType type, int points) {
        AddScore(points);
        if (IsKnown(type)) ++Enemy[static_cast<int>(type)];
    }
    void ResetEnemy() { Enemy = {}; }
    int TotalEnemies() const { return Enemy[0] + Enemy[1] + Enemy[2] + Enemy[3]; }

private:
    int score_ = 0;
};

struct GameRecords {
    static constexpr const char* hiScoreKey = "HiScore";

    bool SinglePlayer = false;
    int HiScore = Consts::DefaultHighScore;
    PerPlayer<PlayerData> players;
};

inline GameRecords& Records() {
    return engine::RunState<GameRecords>();
}

}  // namespace tank
