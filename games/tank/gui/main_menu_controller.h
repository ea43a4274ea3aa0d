// The game's menu: the scores, and the ways to the stage grid, the editor and the hub.
#pragma once

#include "games/tank/gui/emerge.h"

namespace tank {

class MainMenuController : public Component {
public:
    enum class InputNameRoomMode { Create, Join };

    static inline Ref<MainMenuController> Instance;

    Ref<Emerge> ControlEmerge;
    Ref<Text> HiScore;
    PerPlayer<Ref<Text>> scores;
    Ref<Object> Cursor;    // stands beside the selected entry
    Ref<Object> MainMenu;  // its children are the entries

    // There is no network play: no entry leads to these panels, and a connection is never made.
    Ref<Object> NetworkMenu;  // its children are its entries
    Ref<Object> PanelInputNameRoom;
    Ref<TextInput> NameRoom;
    Ref<Text> CaptionButtonOk;
    Ref<Object> WaitConnectedPanel;

    void Show(int scorePlayer1, int scorePlayer2);
    void Hide() { object().SetActive(false); }

    void OnClickPlayer1();
    void OnClickConstruction();
    /// The pointer has come over the entry, or it has been selected.
    void OnPointerEnter(Object& entry);
    void OnPointerDeselect();

    // The menu has no entries for these two.
    void OnClickPlayer2() {}
    void OnClickGameNetwork();

    void OnClickRoom(InputNameRoomMode mode);
    void OnClickRoomOk() { PanelInputNameRoom->SetActive(false); }
    void OnClickRoomCancel();
    void OnClickNetworkBack();

private:
    void OnCreate() override { Instance = this; }
    void OnFrame() override;
    /// The arrows move the selection, and Return presses it.
    void FollowKeys();

    bool lock_ = false;    // the pointer selects nothing
    bool emerge_ = false;  // it is sliding in
};

}  // namespace tank
