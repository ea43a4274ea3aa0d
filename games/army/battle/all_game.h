// Who is fighting on the field.
#pragma once

#include "engine/platform/device.h"
#include "games/army/battle/c_actor.h"
#include "games/army/battle/fight_layout.h"
#include "games/army/battle/worker.h"
#include "games/army/main_game.h"

namespace army {

class AllGame : public Component {
public:
    static inline Ref<AllGame> current;

    std::vector<Ref<cActor>> _listEnemy;
    std::vector<Ref<cActor>> _listPlayer;
    std::vector<Ref<Worker>> _listWorker;

private:
    void OnCreate() override {
        current = this;
        KeepScreenAwake();
    }

    void OnStart() override { Analytics::LogEvent("Start", "start", "1"); }

    void OnFrame() override {
        if (MainGame::InBattle()) layout_.Arrange(_listPlayer, _listEnemy);
    }

    FightLayout layout_;
};

}  // namespace army
