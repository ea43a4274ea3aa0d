// Who is fighting on the field.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/platform/analytics.h"
#include "engine/platform/device.h"
#include "games/army/battle/c_actor.h"
#include "games/army/battle/fight_layout.h"
#include "games/army/battle/worker.h"
#include "games/army/main_game.h"

namespace army {

class AllGame : public engine::Component {
public:
    static inline engine::Ref<AllGame> current;

    // A fighter leaves its list when it starts to die, not when its fall is over, so no search
    // picks a dying one as a new target.
    std::vector<engine::Ref<cActor>> _listEnemy;
    std::vector<engine::Ref<cActor>> _listPlayer;
    std::vector<engine::Ref<Worker>> _listWorker;

private:
    void OnCreate() override {
        // Fighters reach the lists through this, so it must be set before any of them enters the
        // field.
        current = this;
        engine::KeepScreenAwake();
    }

    void OnStart() override { engine::Analytics::LogEvent("Start", "start", "1"); }

    void OnFrame() override {
        // Outside a battle nobody is placed anew.
        if (MainGame::InBattle()) layout_.Arrange(_listPlayer, _listEnemy);
    }

    FightLayout layout_;
};

}  // namespace army
