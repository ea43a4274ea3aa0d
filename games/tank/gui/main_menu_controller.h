// The game's menu: the scores, and the ways to the stage grid, the editor and the hub.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/text.h"
#include "engine/ui/text_input.h"
#include "games/tank/gui/emerge.h"
#include "games/tank/players.h"

namespace tank {

class MainMenuController : public engine::Component {
public:
    enum class InputNameRoomMode { Create, Join };

    static inline engine::Ref<MainMenuController> Instance;

    engine::Ref<Emerge> ControlEmerge;
    engine::Ref<engine::Text> HiScore;
    PerPlayer<engine::Ref<engine::Text>> scores;
    engine::Ref<engine::Object> Cursor;    // stands beside the selected entry
    engine::Ref<engine::Object> MainMenu;  // its children are the entries

    // There is no network play: no entry leads to these panels, and a connection is never made.
    engine::Ref<engine::Object> NetworkMenu;  // its children are its entries
    engine::Ref<engine::Object> PanelInputNameRoom;
    engine::Ref<engine::TextInput> NameRoom;
    engine::Ref<engine::Text> CaptionButtonOk;
    engine::Ref<engine::Object> WaitConnectedPanel;

    void Show(int scorePlayer1, int scorePlayer2);
    void Hide() { object().SetActive(false); }

    void OnClickPlayer1();
    void OnClickConstruction();
    /// The pointer has come over the entry, or it has been selected.
    void OnPointerEnter(engine::Object& entry);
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
