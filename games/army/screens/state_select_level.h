// The paged level select.
#pragma once

#include "games/army/data/costumes.h"
#include "games/army/main_game.h"

namespace army {

class StateSelectLevel : public StateScreen {
public:
    struct Icon {
        Ref<Button> button;
        Ref<Text> number;
        Puppet boss;
        Ref<CanvasGroup> picture;  // of the boss, which is a silhouette while the level is locked
        Ref<Sprite> lock;
    };

    static inline Ref<StateSelectLevel> instance;

    StateSelectLevel() : StateScreen(STATE_SELECTLEVEL) { instance = this; }

    std::vector<Icon> icons;  // of one page
    Ref<Object> NextPage;
    Ref<Object> PrePage;
    Ref<Text> pageLabel;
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
