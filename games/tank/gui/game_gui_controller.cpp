/*
 * Updates the side panel's icons and numbers, and shows or hides the panels over the field. The
 * lives displays' active state is the only record behind GetPlayerCount: OnCreate hides both, and
 * SetLifeCount shows one.
 */
#include "games/tank/gui/game_gui_controller.h"

#include "engine/animation/motions.h"
#include "engine/core/math.h"
#include "engine/ui/kit.h"
#include "games/tank/gui/grid_place.h"
#include "games/tank/players.h"

namespace tank {

using engine::AddIcon;
using engine::Pulse;
using engine::Vec2;

void Enemies::SetCount(int count) {
    constexpr Vec2 spacing{44, 44};
    constexpr float iconSide = 38;
    total->text = std::to_string(std::max(count, 0));
    // The text gives the full count while the icons stop at the room: 23 shows "23" beside 20
    // icons.
    const int icons = std::clamp(count, 0, room);
    while (object().childCount() > icons) object().Child(object().childCount() - 1).DestroyNow();
    // Icons already there stay, so the child count is also the next free place in the grid.
    for (int i = object().childCount(); i < icons; ++i) {
        AddIcon(object(), std::to_string(i + 1), EnemySprite, GridPlace(i, columns, spacing), iconSide);
    }
}

void Readout::Set(int value) {
    if (value < 0) return;
    value_ = value;
    // Only the label is capped: 12 lives read as 9, and value() still returns 12.
    label->text = std::to_string(std::min(value, highestShown_));
    Pulse(label->object());
}

void Rotate::OnFrame() {
    constexpr float stepDegrees = -30;
    // At a Speed of 5 every fifth frame turns it, so a full circle takes 60 frames.
    if (++frames_ < Speed) return;
    frames_ = 0;
    object().Rotate(stepDegrees);
}

void GameGUIController::OnCreate() {
    Instance = this;
    for (const Block player : bothPlayers) UIPlayerLife[player]->object().SetActive(false);
    HidePanels();
}

void GameGUIController::SetLifeCount(Block player, int lives) {
    UIPlayerLife[player]->object().SetActive(true);
    UIPlayerLife[player]->Set(lives);
}

int GameGUIController::GetPlayerCount() const {
    return UIPlayerLife.Player1->object().activeSelf() + UIPlayerLife.Player2->object().activeSelf();
}

void GameGUIController::HidePanels() {
    UIPause->SetActive(false);
    UIGameOver->object().SetActive(false);
    for (const Block player : bothPlayers) HideGameOverPlayer(player);
}

}  // namespace tank
