/*
 * Fills one fixed set of buttons with the stage numbers of a page and starts the stage that is
 * tapped. ShowPage sets page_ before anything else, because StageAt works the numbers out from it;
 * a tap goes through StageAt again, so it starts the stage that its button shows.
 */
#include "games/tank/gui/grid_menu.h"

#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/tank/editor/tank_level_manager.h"
#include "games/tank/tank_game_manager.h"

namespace tank {

using engine::Button;
using engine::Input;
using engine::SetTone;
namespace palette = engine::palette;

void GridMenu::OnCreate() {
    Instance = this;
    Hide();
}

void GridMenu::OnFrame() {
    if (Input::BackPressed()) TankGameManager::getInstance().Leave();
}

void GridMenu::show() {
    object().SetActive(true);
    ShowPage(page_);
}

void GridMenu::ShowPage(int page) {
    page_ = page;
    const int maxStage = TankGameManager::getMaxLevel();
    for (int position = 0; position < stagesPerPage; ++position) {
        const int stage = StageAt(position);
        const bool isOpen = stage <= maxStage;
        Button& button = *buttons[position];
        button.interactable = isOpen;
        button.label->text = isOpen ? std::to_string(stage) : "";
        button.icon->object().SetActive(!isOpen);
        SetTone(button, isOpen ? palette::sun : palette::slate);
    }
    // The clicks do not check the page themselves; these two buttons keep it at 1 or 2, stages 1
    // to 36.
    left->object().SetActive(page_ > 1);
    right->object().SetActive(page_ == 1);
}

void GridMenu::startGame(int position) {
    TankGameManager& game = TankGameManager::getInstance();
    if (game.phase() != TankGameManager::Phase::menu) return;  // a second tap, while the curtain closes
    // The level is one less than the stage: position 0 of page 2 is stage 18 * 1 + 0 + 1 = 19, so
    // level 18.
    TankLevelManager::Instance->setLevel(StageAt(position) - 1);
    game.StartGame(true, {*this, &GridMenu::Hide});
}

}  // namespace tank
