/*
 * Joins the shell, the games and the services in one ordered list of scenes, each a name with the
 * function that builds it. A scene's place in the list is its build index, and App opens index 0
 * at the start. That first builder also adds the services and hands them functions of the quiz and
 * the army game.
 */
#include "app/build_list.h"

#include "games/army/hero_game.h"
#include "games/army/hud/videos.h"
#include "games/army/scenes/scenes.h"
#include "games/fruit/scenes/scenes.h"
#include "games/tank/scenes/scenes.h"
#include "games/tiles/scenes/scenes.h"
#include "games/trap/scenes/scenes.h"
#include "services/scenes/scenes.h"
#include "shell/hub/loi_hay.h"
#include "shell/quiz/game_controller.h"
#include "shell/scenes/scenes.h"

namespace app {
namespace {

using shell::StandIn;

// The hooks are filled in before AddServices gets them, and the services are added before the
// loading scene is built.
void BuildFirstScene(engine::Object& scene) {
    services::GameHooks hooks;
    hooks.grantQuizTurn = shell::GameController::RewardVideo;
    hooks.grantArmyCoins = army::VideoGold::BonusVideo;
    hooks.grantArmyDiamonds = army::AdsVideo::BonusVideo;
    hooks.restoreArmySpeed = army::HeroGame::RestoreSpeed;
    hooks.quoteIndex = shell::LoiHay::_indexLoiHay;

    services::AddServices(scene, hooks);
    shell::BuildLoadingScene(scene);
}

}  // namespace

std::vector<engine::Scene> BuildList() {
    return {
        // The shell loads these five by index.
        {"Loading", BuildFirstScene},
        {"MainScene", shell::BuildHubScene},
        {"SelectPack", shell::BuildSelectPackScene},
        {"Question", shell::BuildQuestionScene},
        {"Passed", shell::BuildPassScene},

        {"game", tiles::BuildGameScene},

        {"standard", tank::BuildBattleScene},
        {"GameGUI", tank::BuildGuiScene},
        {"Editor", tank::BuildEditorScene},

        {"TrapMain", trap::BuildTrapScene},

        {"HeroGame", army::BuildHeroScene},

        {"scene_SnakeBalls", StandIn("Rắn bóng", "hub/snake")},
        {"Main-Menu", StandIn("Gỡ khối", "hub/unblock")},
        {"main", StandIn("Bắn số", "hub/merge")},
        {"Play", StandIn("Bắn bóng", "hub/balls")},
        {"RiseGame", StandIn("Bay lên", "hub/balloon")},
        {"MatchLoadingScene", StandIn("Kẹo ngọt", "hub/candy")},
        {"black", StandIn("Góc tối", "faces/sleepy")},
        {"Main", StandIn("Cảnh thử", "faces/builder")},

        // The fruit game loads its five by index, from 19 on.
        {"Scene_0_SplashScreen", fruit::BuildSplashScene},
        {"Scene_1_Home", fruit::BuildHomeScene},
        {"Scene_2_Classic", fruit::BuildClassicScene},
        {"Scene_3_Arcade", fruit::BuildArcadeScene},
        {"Scene_4_Relax", fruit::BuildRelaxScene},

        {"LoadScene", shell::BuildLoadScene},
        {"Logo", shell::BuildLogoScene},
        {"TestAds", services::BuildAdTestScene},
    };
}

}  // namespace app
