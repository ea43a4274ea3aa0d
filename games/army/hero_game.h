// The battle: what the player holds, the start and the end of a level, and the game's speed.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "games/army/battle/rules.h"
#include "games/army/hud/counter.h"
#include "games/army/main_game.h"

namespace army {

class Waves;

class HeroGame : public engine::Component {
public:
    /// Fighters take turns at looking for a target, each on one frame of this many.
    static constexpr int searchPeriod = 5;
    static inline engine::Ref<HeroGame> instance;

    Counter Coin{Define::CointStartLevel};  // of this level only
    Counter E{Define::EStartLevel};         // energy, which buys upgrades
    Counter Diamond{Define::DStartLevel};
    SkillLevels _levelSkill{};
    int MaxLevel = 0;  // the highest that is open, from 0
    int _currentLevel = 0;
    int _framecount = 0;  // of the search period

    engine::Ref<Waves> waves;
    engine::Ref<engine::Sprite> background;
    engine::Ref<engine::Text> _textMeshSpeedGame;
    /// The controls that only a battle has.
    std::vector<engine::Ref<engine::Object>> hud;

    void InitGame(int level);
    void UpdateGame();
    void SetWinLose(bool isWin);

    /// Shows a panel over the battle, which stands still under it.
    void OpenPanel(engine::Object& panel, GameState state);
    void ChangeStateToGamePlayFromSubState();

    /// Switches between the normal and the fast setting.
    void UpdateSpeedGame();
    void SetCurrentSpeedGame();
    void SetNormalSpeedGame();
    /// The normal pace, which a panel over the battle keeps, whatever the setting.
    static void SetTemplateNormalSpeedGame() { engine::Time::SetScale(1); }
    /// For the ad hub, which may call after the game has been left.
    static void RestoreSpeed();

private:
    void OnCreate() override;
    void OnStart() override;

    int session = 0;  // battles started in this visit
};

}  // namespace army
