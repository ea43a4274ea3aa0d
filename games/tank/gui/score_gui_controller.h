// The tally after a stage: counts up, kind by kind, the tanks that each player has destroyed.
#pragma once

#include "games/tank/player_data.h"

namespace tank {

class ScoreGUIController : public Component {
public:
    /// One player's column.
    struct Score {
        Ref<Object> UIParent;
        Ref<Text> UIScore;
        std::array<Ref<Text>, enemyTypeCount> UIEnemyPTS;
        std::array<Ref<Text>, enemyTypeCount> UIEnemyTanks;
        Ref<Text> UITotalTanks;
        Ref<Object> UIBonus;
    };

    static inline Ref<ScoreGUIController> Instance;

    Ref<Text> HiScoreText;
    Ref<Text> UIStage;
    PerPlayer<Score> columns;
    /// Gives the number of columns that are shown, for the board to make room for them.
    Event<int> columnsChanged;
    std::string LevelName = "STAGE";
    std::array<int, enemyTypeCount> EnemyPoints{100, 200, 300, 400};

    /// It stays on the screen after it has called `finish`.
    void Show(Action finish, int levelNumber, const PerPlayer<PlayerData>& players);
    void Hide();

private:
    static constexpr int all = std::numeric_limits<int>::max();

    void OnCreate() override;
    void OnFrame() override;

    Sequence Count();
    Sequence CountKind(int kind);
    Sequence Conclude(float rest);
    /// Each column shows that many tanks of the kind, or as many as its player has destroyed.
    void ShowKind(int kind, int tanks);
    void GiveTwoPlayerBonus();

    Action finish_;
    PerPlayer<PlayerData> players_;  // as they were when it began
    bool canSkip_ = false;
    bool hurried_ = false;  // by a touch or key, since the count of this kind began
    bool bonusGiven_ = false;
};

}  // namespace tank
