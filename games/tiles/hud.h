// The figures round the board.
#pragma once

#include "games/tiles/effects.h"
#include "games/tiles/save_game.h"

namespace tiles {

std::string LevelLabel(int level);

class Hud : public Component {
public:
    Ref<Text> LevelText;
    Ref<Text> ScoreText;
    Ref<Text> HeartText;
    Ref<Text> BonusText;  // the multiplier
    Ref<Text> CDText;     // the seconds in which it can still be raised
    Ref<Slider> TimeEnd;  // fills up as the level's time is used
    Ref<TimeBonus> dial;
    /// The icons that cost a heart, each with the badge that says so. With no heart they look locked.
    std::vector<std::pair<Ref<Button>, Ref<Sprite>>> heartIcons;

    void ShowAll(const Progress& progress);
    /// Draws the eye to the level, whose rule for shifting the board has changed.
    void ShowNewLevel() { Pulse(LevelText->object(), 1.25f, 0.6f); }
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
