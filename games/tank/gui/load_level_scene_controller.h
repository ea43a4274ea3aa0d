// The curtain between stages. It has a clock of its own, a step a frame, because game time stands still behind it.
#pragma once

#include "games/tank/common.h"

namespace tank {

class LoadLevelSceneController : public Component {
public:
    static inline Ref<LoadLevelSceneController> Instance;

    Ref<Object> TopPanel;
    Ref<Object> BottomPanel;
    Ref<Object> caption;
    Ref<Text> LevelNumber;  // on the caption
    std::string NameLevel = "STAGE";
    float SpeedMovePanels = 1;      // moves a second
    float DelayBeforePressKey = 1;  // seconds
    // Of the top panel; the bottom one mirrors it.
    Vec2 ShowPosition{0, 50};
    Vec2 HidePosition{0, 150};

    /// Closes the curtain. Once it has been closed for a while, `pressAnyKey` runs in every frame with a touch or key.
    void Show(int numberLevel, Action finish, Action pressAnyKey = {});
    /// Opens it.
    void Hide(Action finish);

private:
    void OnCreate() override;
    void OnEnable() override { delayBeforePressKey_ = DelayBeforePressKey; }
    void OnFrame() override;

    void Move(bool closing, Action finish);
    Sequence MovePanels(bool closing, Action finish);

    Action pressAnyKey_;
    float delayBeforePressKey_ = 0;
    bool finished_ = false;
};

}  // namespace tank
