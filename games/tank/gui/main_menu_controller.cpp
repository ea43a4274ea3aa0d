/*
 * Runs the menu in two phases: while emerge_ is set, a press only finishes the slide, and after
 * that FollowKeys moves the selection among the children of MainMenu. The selection itself is kept
 * by Ui, and the cursor is placed in OnPointerEnter. lock_ makes the pointer handlers do nothing
 * during the slide and while the room name is being entered.
 */
#include "games/tank/gui/main_menu_controller.h"

#include "engine/audio/audio.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "games/tank/gui/grid_menu.h"
#include "games/tank/player_data.h"

namespace tank {

using engine::Button;
using engine::Input;
using engine::Object;
using engine::PlaySound;
using engine::Scenes;
using engine::Ui;
using engine::Vec2;

void MainMenuController::Show(int scorePlayer1, int scorePlayer2) {
    HiScore->text = std::to_string(Records().HiScore);
    scores.Player1->text = std::to_string(scorePlayer1);
    scores.Player2->text = std::to_string(scorePlayer2);
    object().SetActive(true);
    // OnPointerEnter does nothing under the lock, so it is lifted for this one call, which puts
    // the selection and the cursor on the first entry before the slide begins.
    lock_ = false;
    OnPointerEnter(MainMenu->Child(0));
    lock_ = emerge_ = true;
    ControlEmerge->Show({*this, [this] { lock_ = emerge_ = false; }});
}

void MainMenuController::OnFrame() {
    if (!emerge_) return FollowKeys();
    if (Input::AnyPressed()) ControlEmerge->SetFinishPosition();
}

void MainMenuController::FollowKeys() {
    const std::vector<Object*> entries = MainMenu->Children();
    const auto selected = std::ranges::find(entries, Ui::Selected().get());
    // Here the selection is either empty or outside this menu; OnPointerDeselect takes the first
    // entry only if it is empty.
    if (selected == entries.end()) return OnPointerDeselect();
    if (Input::Pressed("Return")) {
        PlaySound("ui/click");
        return (*selected)->Get<Button>()->clicked.Raise();
    }

    // Up and Down in the same frame cancel out to 0.
    const int step = Input::Pressed("Down") - Input::Pressed("Up");
    if (step == 0) return;
    const auto count = std::ssize(entries);
    // Adding count keeps the index from going negative: with 3 entries, Up from the first gives (0
    // - 1 + 3) % 3 = 2, the last.
    Ui::Select(entries[(selected - entries.begin() + step + count) % count]);
    PlaySound("tank/tick");
}

void MainMenuController::OnClickPlayer1() {
    GridMenu::Instance->show();
    Hide();
}

void MainMenuController::OnClickConstruction() {
    if (emerge_) return;
    lock_ = true;
    Scenes::Load("Editor");
}

void MainMenuController::OnPointerEnter(Object& entry) {
    constexpr float cursorDrop = 0.6f;
    if (lock_) return;
    Ui::Select(entry);
    // Only the height follows the entry: one at y = 2 puts the cursor at 1.4.
    Cursor->SetLocalPosition(Vec2{Cursor->localPosition().x, entry.localPosition().y - cursorDrop});
}

void MainMenuController::OnPointerDeselect() {
    if (!lock_ && !Ui::Selected()) Ui::Select(MainMenu->Child(0));
}

// The network panels.

void MainMenuController::OnClickGameNetwork() {
    if (emerge_) return;
    // The wait for a connection ends as soon as it begins.
    WaitConnectedPanel->SetActive(false);
    lock_ = false;
}

void MainMenuController::OnClickRoom(InputNameRoomMode mode) {
    lock_ = true;
    NameRoom->SetText("");
    CaptionButtonOk->text = mode == InputNameRoomMode::Create ? "Create" : "Join";
    PanelInputNameRoom->SetActive(true);
}

void MainMenuController::OnClickRoomCancel() {
    PanelInputNameRoom->SetActive(false);
    lock_ = false;
    Ui::Select(NetworkMenu->Child(0));
}

void MainMenuController::OnClickNetworkBack() {
    MainMenu->SetActive(true);
    NetworkMenu->SetActive(false);
    Ui::Select(MainMenu->Child(0));
}

}  // namespace tank
