// The paged level select.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/render/visual.h"
#include "engine/ui/button.h"
#include "games/army/data/costumes.h"
#include "games/army/main_game.h"

namespace army {

class StateSelectLevel : public StateScreen {
public:
    struct Icon {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> number;
        Puppet boss;
        engine::Ref<engine::CanvasGroup> picture;  // of the boss, which is a silhouette while the level is locked
        engine::Ref<engine::Sprite> lock;
    };

    static inline engine::Ref<StateSelectLevel> instance;

    StateSelectLevel() : StateScreen(STATE_SELECTLEVEL) { instance = this; }

    std::vector<Icon> icons;  // of one page
    engine::Ref<engine::Object> NextPage;
    engine::Ref<engine::Object> PrePage;
    engine::Ref<engine::Text> pageLabel;
    int Level = 0;  // the chosen one, from 0

    void TurnPage(int step);
    void Choose(int icon);

private:
    void InitState() override;
    void DrawPage();
    static void DrawIcon(const Icon& icon, int level);
    int MAX_ICON_SELECT_LEVEL() const { return static_cast<int>(icons.size()); }  // icons on a page
    int LevelOf(int icon) const { return icon + _currentPageSelectLevel * MAX_ICON_SELECT_LEVEL(); }
    int LastPage() const;

    int _currentPageSelectLevel = 0;
};

}  // namespace army
