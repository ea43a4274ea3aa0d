// The tally after a stage: counts up, kind by kind, the tanks that each player has destroyed.
#pragma once

#include <array>
#include <limits>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/render/text.h"
#include "games/tank/player_data.h"
#include "games/tank/players.h"

namespace tank {

class ScoreGUIController : public engine::Component {
public:
    /// One player's column.
    struct Score {
        engine::Ref<engine::Object> UIParent;
        engine::Ref<engine::Text> UIScore;
        std::array<engine::Ref<engine::Text>, enemyTypeCount> UIEnemyPTS;
        std::array<engine::Ref<engine::Text>, enemyTypeCount> UIEnemyTanks;
        engine::Ref<engine::Text> UITotalTanks;
        engine::Ref<engine::Object> UIBonus;
    };

    static inline engine::Ref<ScoreGUIController> Instance;

    engine::Ref<engine::Text> HiScoreText;
    engine::Ref<engine::Text> UIStage;
    PerPlayer<Score> columns;
    /// Gives the number of columns that are shown, for the board to make room for them.
    engine::Event<int> columnsChanged;
    std::string LevelName = "STAGE";
    std::array<int, enemyTypeCount> EnemyPoints{100, 200, 300, 400};

    /// It stays on the screen after it has called `finish`.
    void Show(engine::Action finish, int levelNumber, const PerPlayer<PlayerData>& players);
    void Hide();

private:
    static constexpr int all = std::numeric_limits<int>::max();

    void OnCreate() override;
    void OnFrame() override;

    engine::Sequence Count();
    engine::Sequence CountKind(int kind);
    engine::Sequence Conclude(float rest);
    /// Each column shows that many tanks of the kind, or as many as its player has destroyed.
    void ShowKind(int kind, int tanks);
    void GiveTwoPlayerBonus();

    engine::Action finish_;
    PerPlayer<PlayerData> players_;  // as they were when it began
    bool canSkip_ = false;
    bool hurried_ = false;  // by a touch or key, since the count of this kind began
    bool bonusGiven_ = false;
};

}  // namespace tank
