// The editor's toolbar, and the dialogs behind it: spawn order, save and load.
#pragma once

#include "games/tank/common.h"
#include "games/tank/editor/level_file.h"
#include "games/tank/editor/tank_level_manager.h"

namespace tank {

/// How the load list shows a level's name: one that would read as blank is told apart.
std::string ShownLevelName(const std::string& name);

/// While one is open, the field ignores the pointer.
class EditorDialog : public Component {
public:
    void OnClickCancel() { SetOpen(false); }

protected:
    void SetOpen(bool open);
};

/// Edits a copy of the spawn order. A click on an entry removes it.
class ConfigController : public EditorDialog {
public:
    /// Fills in the entry at that place of the list, from 0.
    Button& (*PrefabItem)(Object& entry, int position, EnemyType type) = nullptr;
    Ref<LongList> ListTanks;
    Ref<Text> ListTanksCount;
    std::string Count = "COUNT:";
    std::vector<Ref<Button>> AddButtons;  // one for each kind; faded while the order is as long as it may be

    void Show();
    void OnClickAddItem(EnemyType type);
    void OnClickSave();
    /// The list's entry at that place, from 0.
    void FillEntry(Object& entry, int position);

private:
    void Remove(int position);
    /// Makes the entries from that place on agree with the order.
    void ShowEntriesFrom(int first);

    SpawnOrder order_;
};

class SaveLevelController : public EditorDialog {
public:
    Ref<TextInput> FileName;

    void Show();
    void OnClickSave();
};

class LoadLevelController : public EditorDialog {
public:
    /// Adds the entry at that place of the list, from 0, under the level's name as shown.
    Toggle& (*PrefabFile)(Object& list, int position, const std::string& name) = nullptr;
    Ref<ScrollView> list;
    Ref<Text> FileName;  // of the selected level, as shown
    Ref<Sprite> Preview;
    Ref<Text> previewHint;  // under the preview, where there is none
    Ref<Button> ButtonLoad;

    void Show();
    void OnClickLoad();

private:
    void OnFrame() override;
    void OnDisable() override;
    void OnClickSelect(const std::string& name);

    std::string selected_;                            // the level's name
    std::unique_ptr<PreviewReading> previewReading_;  // of the selected level, until its preview is in
};

class EditorGUIController : public Component {
public:
    Ref<SaveLevelController> SaveManager;
    Ref<LoadLevelController> LoadManager;
    Ref<ConfigController> ConfigSpawn;
    Ref<Text> enemyCount;  // in the spawn order

    void OnClickBack() { Scenes::Load("Standard"); }
    void OnClickSave() { SaveManager->Show(); }
    void OnClickLoad() { LoadManager->Show(); }
    void OnClickConfigSpawn() { ConfigSpawn->Show(); }
    void OnClickClearField();

private:
    void OnFrame() override;
};

}  // namespace tank
