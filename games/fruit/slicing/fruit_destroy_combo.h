// Counts the cuts within a window of time that runs freely, and pays and shows a bonus from the third on.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"

namespace fruit {

class FruitDestroyCombo : public engine::Component {
public:
    static constexpr int smallestCombo = 3;
    static constexpr int largestCombo = 9;

    float comboAmountOfTime = 0.5f;  // seconds left of the window
    bool useImagesForComboNum = false;
    std::vector<engine::Image> comboNumberSpritesFromAtlas;  // from the smallest combo to the largest
    engine::Ref<engine::Sprite> fruitComboNumImageReference;

    void CheckTimeAndRecordFruit(engine::Vec2 fruitPosition);
    void ResetComboTimer();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override { CheckTheCountdownTimer(); }

    void CheckTheCountdownTimer();
    /// Gives the nearest anchor.
    engine::Vec2 SortDistanceToComboTextAnchorLocation(engine::Vec2 position) const;
    void SetComboTextToFruitPosition(engine::Vec2 position);
    void ActivateAndTweenComboText();
    void DeactivateComboText() { FadeComboText(0); }
    void ChooseCorrectNumberSprite(int n);
    void FadeComboText(float alpha);

    engine::Ref<engine::Text> fruitComboNum;
    std::vector<engine::Vec2> comboTextLocations;  // in the world
    float internalComboTimerStartAmount = 0;
    int fruitDestroyedInTime = 0;
};

}  // namespace fruit
