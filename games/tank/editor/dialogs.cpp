/*
 * Runs the level editor's dialogs for the enemy order, saving and loading, and the enemy count on
 * its main screen. Each dialog fills itself in Show and opens through SetOpen, which also locks
 * the editor's mouse. The order is edited as a copy that reaches the editor only on saving. The
 * load dialog keeps the chosen name and reads its preview in slices over several frames, and both
 * are dropped when it closes.
 */
#include "games/tank/editor/dialogs.h"

#include <fmt/core.h>

#include "engine/animation/motions.h"
#include "engine/audio/audio.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/strings.h"
#include "engine/platform/notice.h"
#include "engine/render/image.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/palette.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "games/tank/battle/field_controller.h"
#include "games/tank/editor/field_editor_controller.h"
#include "games/tank/editor/tank_level_manager.h"
#include "services/messages/my_tip_view.h"

namespace tank {

using engine::Button;
using engine::Image;
using engine::Object;
using engine::Picture;
using engine::PlaySound;
using engine::PopIn;
using engine::Ref;
using engine::ShowNotice;
using engine::Sprite;
using engine::Toggle;
using engine::Trim;
using engine::Ui;
using services::MyTipView;
namespace palette = engine::palette;

std::string ShownLevelName(const std::string& name) {
    if (name.empty()) return "(no name)";
    // A name of blanks alone would look like an empty entry, so it is shown in quotes.
    return Trim(name).empty() ? fmt::format("\"{}\"", name) : name;
}

void EditorDialog::SetOpen(bool open) {
    object().SetActive(open);
    FieldEditorController::Instance->MouseLock = open;
}

void ConfigController::Show() {
    // Entries are added and removed in this copy, so closing without saving leaves the editor's
    // order as it was.
    order_ = FieldEditorController::Instance->OrderSpawnEnemies;
    ShowEntriesFrom(0);
    ListTanks->JumpTo(0);  // back to the top
    SetOpen(true);
}

void ConfigController::OnClickAddItem(EnemyType type) {
    if (!IsKnown(type) || order_.size() >= longestSpawnOrder) return;
    // The size before the push is the new entry's index, and only the list from there on needs
    // filling again.
    const int position = static_cast<int>(order_.size());
    order_.push_back(type);
    ShowEntriesFrom(position);
    PopIn(*ListTanks->Reveal(position));
}

void ConfigController::FillEntry(Object& entry, int position) {
    // The handler remembers the position and not the enemy, so an entry whose position changes
    // must be filled again.
    PrefabItem(entry, position, order_[position]).clicked.Add(*this, [this, position] { Remove(position); });
}

void ConfigController::Remove(int position) {
    order_.erase(order_.begin() + position);
    // Later entries move up by one: with five entries, removing position 2 turns 3 and 4 into 2
    // and 3. Refilling from here gives them handlers with their new positions.
    ShowEntriesFrom(position);
}

void ConfigController::ShowEntriesFrom(int first) {
    ListTanks->Show(static_cast<int>(order_.size()), first);
    ListTanksCount->text = fmt::format("{} {}", Count, order_.size());
    // Set after each change, so a removal from a full order enables the buttons again.
    for (const Ref<Button>& add : AddButtons) add->interactable = order_.size() < longestSpawnOrder;
}

void ConfigController::OnClickSave() {
    FieldEditorController::Instance->OrderSpawnEnemies = order_;
    SetOpen(false);
}

void SaveLevelController::Show() {
    FileName->SetText(FieldController::Instance->Name);
    SetOpen(true);
    Ui::Select(FileName->object());
}

void SaveLevelController::OnClickSave() {
    if (!StaysInFolder(FileName->text())) {
        // Returns with the dialog still open, so the name can be corrected. A failed write, in
        // contrast, closes it after the notice.
        return MyTipView::ShowTips("That name cannot be used for a level. Take out / and \\, or choose another.");
    }
    if (FieldController::Instance->Save(FileName->text())) {
        PlaySound("tank/pick-up");
    } else {
        ShowNotice("The level could not be saved. It is kept only until you leave the editor.");
    }
    SetOpen(false);
}

void LoadLevelController::Show() {
    FileName->text.clear();
    selected_.clear();
    previewHint->text = "Pick a level";
    ButtonLoad->interactable = false;
    // The old entries must be gone at once, because childCount numbers the new ones from 0 in the
    // loop below.
    list->content->DestroyChildrenNow();
    for (const std::string& name : TankLevelManager::Instance->GetNameLevels()) {
        Toggle& entry = PrefabFile(*list->content, list->content->childCount(), ShownLevelName(name));
        entry.clicked.Add(*this, [this, name] { OnClickSelect(name); });
    }
    SetOpen(true);
    if (TankLevelManager::Instance->IsFolderUnread()) {
        MyTipView::ShowTips("Could not read the folder of your own levels, so they are not listed.");
    }
    TankLevelManager::Instance->TellDamagedInList();
}

void LoadLevelController::OnClickSelect(const std::string& name) {
    // The real name is kept apart from the label, which may be quoted or read "(no name)" and
    // would not find the level.
    selected_ = name;
    FileName->text = ShownLevelName(name);
    ButtonLoad->interactable = true;
    Preview->image = {};
    // Replaces a reading still under way, so after several quick clicks only the last level's
    // preview appears.
    previewReading_ = TankLevelManager::Instance->ReadPreview(name);
    previewHint->text = previewReading_ ? "" : "No preview";
}

void LoadLevelController::OnFrame() {
    // About 2 ms of a frame's work.
    constexpr std::int64_t pixelsPerFrame = 1 << 18;
    // Leaves until the reading is complete. The budget is 262,144 pixels, so 1,048,576 of them
    // would take about four frames.
    if (!previewReading_ || !previewReading_->Step(pixelsPerFrame)) return;
    std::optional<Picture> picture = previewReading_->Take();
    // The finished reading is dropped, so later frames return at the top. An empty result means
    // that no picture could be had.
    previewReading_.reset();
    if (picture) {
        Preview->image = Image(std::move(*picture), selected_);
    } else {
        previewHint->text = "No preview";
    }
}

void LoadLevelController::OnDisable() {
    // Done here rather than in a button's handler, so it holds however the dialog is closed.
    selected_.clear();
    Preview->image = {};
    previewReading_.reset();
}

void LoadLevelController::OnClickLoad() {
    // Load must come before closing, because OnDisable clears selected_.
    TankLevelManager::Instance->Load(selected_);
    SetOpen(false);
}

void EditorGUIController::OnFrame() {
    const std::size_t enemies = FieldEditorController::Instance->OrderSpawnEnemies.size();
    const std::string count = std::to_string(enemies);
    // The label itself serves as the last known count, so text and colour are touched only when
    // the number changes.
    if (enemyCount->text == count) return;
    enemyCount->text = count;
    // None is a warning; a count is live, and must not read as a control that is off.
    enemyCount->object().parent()->Get<Sprite>()->color = enemies == 0 ? palette::coral.mid : palette::sky.mid;
}

void EditorGUIController::OnClickClearField() {
    FieldEditorController::Instance->ClearField();
}

}  // namespace tank
