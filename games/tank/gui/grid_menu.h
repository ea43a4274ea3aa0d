// The stage grid, where the player picks one of the stages reached so far.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace tank {

class GridMenu : public engine::Component {
public:
    static constexpr int stagesPerPage = 18;

    static inline engine::Ref<GridMenu> Instance;

    std::array<engine::Ref<engine::Button>, stagesPerPage> buttons;  // each has a label, and a lock for its icon
    engine::Ref<engine::Button> left;
    engine::Ref<engine::Button> right;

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
