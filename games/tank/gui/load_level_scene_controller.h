// The curtain between stages. It has a clock of its own, a step a frame, because game time stands still behind it.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/render/text.h"

namespace tank {

class LoadLevelSceneController : public engine::Component {
public:
    static inline engine::Ref<LoadLevelSceneController> Instance;

    engine::Ref<engine::Object> TopPanel;
    engine::Ref<engine::Object> BottomPanel;
    engine::Ref<engine::Object> caption;
    engine::Ref<engine::Text> LevelNumber;  // on the caption
    std::string NameLevel = "STAGE";
    float SpeedMovePanels = 1;      // moves a second
    float DelayBeforePressKey = 1;  // seconds
    // Of the top panel; the bottom one mirrors it.
    engine::Vec2 ShowPosition{0, 50};
    engine::Vec2 HidePosition{0, 150};

    /// Closes the curtain. Once it has been closed for a while, `pressAnyKey` runs in every frame with a touch or key.
    void Show(int numberLevel, engine::Action finish, engine::Action pressAnyKey = {});
    /// Opens it.
    void Hide(engine::Action finish);

private:
    void OnCreate() override;
    void OnEnable() override { delayBeforePressKey_ = DelayBeforePressKey; }
    void OnFrame() override;

    void Move(bool closing, engine::Action finish);
    engine::Sequence MovePanels(bool closing, engine::Action finish);

    engine::Action pressAnyKey_;
    float delayBeforePressKey_ = 0;
    bool finished_ = false;
};

}  // namespace tank
