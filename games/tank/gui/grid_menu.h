// The stage grid, where the player picks one of the stages reached so far.
#pragma once

#include "games/tank/common.h"

namespace tank {

class GridMenu : public Component {
public:
    static constexpr int stagesPerPage = 18;

    static inline Ref<GridMenu> Instance;

    std::array<Ref<Button>, stagesPerPage> buttons;  // each has a label, and a lock for its icon
    Ref<Button> left;
    Ref<Button> right;

    void show();
    void Hide() { object().SetActive(false); }

    void clickLeft() { ShowPage(page_ - 1); }
    void clickRight() { ShowPage(page_ + 1); }
    /// For the button at that position of the page, from 0.
    void startGame(int position);

private:
    void OnCreate() override;
    void OnFrame() override;
    void ShowPage(int page);
    int StageAt(int position) const { return stagesPerPage * (page_ - 1) + position + 1; }

    int page_ = 1;
};

}  // namespace tank
