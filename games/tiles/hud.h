// The figures round the board.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/motions.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "games/tiles/effects.h"
#include "games/tiles/save_game.h"

namespace tiles {

std::string LevelLabel(int level);

class Hud : public engine::Component {
public:
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<engine::Text> HeartText;
    engine::Ref<engine::Text> BonusText;  // the multiplier
    engine::Ref<engine::Text> CDText;     // the seconds in which it can still be raised
    engine::Ref<engine::Slider> TimeEnd;  // fills up as the level's time is used
    engine::Ref<TimeBonus> dial;
    /// The icons that cost a heart, each with the badge that says so. With no heart they look locked.
    std::vector<std::pair<engine::Ref<engine::Button>, engine::Ref<engine::Sprite>>> heartIcons;

    void ShowAll(const Progress& progress);
    /// Draws the eye to the level, whose rule for shifting the board has changed.
    void ShowNewLevel() { engine::Pulse(LevelText->object(), 1.25f, 0.6f); }
    void ShowScore(int score);
    void ShowHearts(int hearts);
    void ShowTime(float secondsUsed);
    void ShowMultiplier(const Combo& combo);
    /// Once a frame, which makes the countdown blink.
    void ShowCombo(const Combo& combo);
    void ShowMatch(int score);
    void ShowTally(const Progress& progress);

private:
    void ShowHeartCount(int hearts);

    int Frame = 0;
};

}  // namespace tiles
