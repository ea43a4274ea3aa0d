// Works the icons round the board and the answers of the new-game question, which it knows by their names.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "games/tiles/play_game.h"

namespace tiles {

class IconTouch : public engine::Component {
public:
    engine::Ref<engine::Sprite> IconSound;
    std::array<engine::Image, 2> SpriteSound;  // on, off

private:
    void OnStart() override { ShowSoundSwitch(); }
    void OnFrame() override;

    void TouchIcon(engine::Object& icon);
    void TouchAnswer(const std::string& name);
    void Pause();
    void Help(engine::Object& icon);
    void Save(engine::Object& icon);
    void ShowSoundSwitch();

    /// A touch counts only in the state in which it began: the one that ends the tutorial must not work an icon.
    std::optional<PlayGame::State> stateAtPress_;
    // Each may be used now.
    bool _isTouchHelp = true;
    bool _isTouchSave = true;
};

}  // namespace tiles
