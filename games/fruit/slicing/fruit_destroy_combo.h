// Counts the cuts within a window of time that runs freely, and pays and shows a bonus from the third on.
#pragma once

#include "games/fruit/common.h"

namespace fruit {

class FruitDestroyCombo : public Component {
public:
    static constexpr int smallestCombo = 3;
    static constexpr int largestCombo = 9;

    float comboAmountOfTime = 0.5f;  // seconds left of the window
    bool useImagesForComboNum = false;
    std::vector<Image> comboNumberSpritesFromAtlas;  // from the smallest combo to the largest
    Ref<Sprite> fruitComboNumImageReference;

    void CheckTimeAndRecordFruit(Vec2 fruitPosition);
    void ResetComboTimer();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override { CheckTheCountdownTimer(); }

    void CheckTheCountdownTimer();
    /// Gives the nearest anchor.
    Vec2 SortDistanceToComboTextAnchorLocation(Vec2 position) const;
    void SetComboTextToFruitPosition(Vec2 position);
    void ActivateAndTweenComboText();
    void DeactivateComboText() { FadeComboText(0); }
    void ChooseCorrectNumberSprite(int n);
    void FadeComboText(float alpha);

    Ref<Text> fruitComboNum;
    std::vector<Vec2> comboTextLocations;  // in the world
    float internalComboTimerStartAmount = 0;
    int fruitDestroyedInTime = 0;
};

}  // namespace fruit
