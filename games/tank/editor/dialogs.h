// The editor's toolbar, and the dialogs behind it: spawn order, save and load.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scenes.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "games/tank/editor/level_file.h"
#include "games/tank/editor/tank_level_manager.h"

namespace tank {

/// How the load list shows a level's name: one that would read as blank is told apart.
std::string ShownLevelName(const std::string& name);

/// While one is open, the field ignores the pointer.
class EditorDialog : public engine::Component {
public:
    void OnClickCancel() { SetOpen(false); }

protected:
    void SetOpen(bool open);
};

/// Edits a copy of the spawn order. A click on an entry removes it.
class ConfigController : public EditorDialog {
public:
    /// Fills in the entry at that place of the list, from 0.
    engine::Button& (*PrefabItem)(engine::Object& entry, int position, EnemyType type) = nullptr;
    engine::Ref<engine::LongList> ListTanks;
    engine::Ref<engine::Text> ListTanksCount;
    std::string Count = "COUNT:";
    std::vector<engine::Ref<engine::Button>>
        AddButtons;  // one for each kind; faded while the order is as long as it may be

    void Show();
    void OnClickAddItem(EnemyType type);
    void OnClickSave();
    /// The list's entry at that place, from 0.
    void FillEntry(engine::Object& entry, int position);

private:
    void Remove(int position);
    /// Makes the entries from that place on agree with the order.
    void ShowEntriesFrom(int first);

    SpawnOrder order_;
};

class SaveLevelController : public EditorDialog {
public:
    engine::Ref<engine::TextInput> FileName;

    void Show();
    void OnClickSave();
};

class LoadLevelController : public EditorDialog {
public:
    /// Adds the entry at that place of the list, from 0, under the level's name as shown.
    engine::Toggle& (*PrefabFile)(engine::Object& list, int position, const std::string& name) = nullptr;
    engine::Ref<engine::ScrollView> list;
    engine::Ref<engine::Text> FileName;  // of the selected level, as shown
    engine::Ref<engine::Sprite> Preview;
    engine::Ref<engine::Text> previewHint;  // under the preview, where there is none
    engine::Ref<engine::Button> ButtonLoad;

    void Show();
    void OnClickLoad();

private:
    void OnFrame() override;
    void OnDisable() override;
    void OnClickSelect(const std::string& name);

    std::string selected_;                            // the level's name
    std::unique_ptr<PreviewReading> previewReading_;  // of the selected level, until its preview is in
};

class EditorGUIController : public engine::Component {
public:
    engine::Ref<SaveLevelController> SaveManager;
    engine::Ref<LoadLevelController> LoadManager;
    engine::Ref<ConfigController> ConfigSpawn;
    engine::Ref<engine::Text> enemyCount;  // in the spawn order

    void OnClickBack() { engine::Scenes::Load("Standard"); }
    void OnClickSave() { SaveManager->Show(); }
    void OnClickLoad() { LoadManager->Show(); }
    void OnClickConfigSpawn() { ConfigSpawn->Show(); }
    void OnClickClearField();

private:
    void OnFrame() override;
};

}  // namespace tank
