/*
 * Turns quick cuts into a growing bonus and a caption. A cut enters through
 * CheckTimeAndRecordFruit, which counts it, moves the caption to the anchor nearest the fruit, and
 * then pays and shows the count. The countdown in each frame shares the count and the time left
 * with that path, so OnStart has to save the full length of the window before the countdown uses
 * it up.
 */
#include "games/fruit/slicing/fruit_destroy_combo.h"

#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/text.h"
#include "games/fruit/global_value.h"
#include "games/fruit/round/fruit_game_controller.h"
#include "games/fruit/utility/fade_alpha.h"

namespace fruit {

using engine::Animator;
using engine::Camera;
using engine::FindAllTagged;
using engine::FindTagged;
using engine::Object;
using engine::Text;
using engine::Time;
using engine::Vec2;

namespace {

constexpr float fadeSeconds = 0.5f;
constexpr float shownSeconds = 4;

}  // namespace

void FruitDestroyCombo::OnCreate() {
    fruitComboNum = FindTagged(Tags::comboNumTag)->Get<Text>();
    if (!useImagesForComboNum) return;
    fruitComboNumImageReference->image = comboNumberSpritesFromAtlas.at(0);
    fruitComboNum->SetEnabled(false);
}

void FruitDestroyCombo::OnStart() {
    internalComboTimerStartAmount = comboAmountOfTime;
    for (const Object* anchor : FindAllTagged(Tags::comboTextLocations)) {
        comboTextLocations.emplace_back(anchor->position());
    }
    FadeComboText(0);
}

// Cuts do not extend the window: two at the end of one and two at the start of the next make no
// combo.
void FruitDestroyCombo::CheckTheCountdownTimer() {
    if (comboAmountOfTime <= 0) return ResetComboTimer();
    comboAmountOfTime -= Time::Delta();
}

void FruitDestroyCombo::ResetComboTimer() {
    fruitDestroyedInTime = 0;
    comboAmountOfTime = internalComboTimerStartAmount;
}

void FruitDestroyCombo::CheckTimeAndRecordFruit(Vec2 fruitPosition) {
    if (comboAmountOfTime > 0 && ++fruitDestroyedInTime >= smallestCombo) {
        PlayOwnSoundIfIdle(object());
        SetComboTextToFruitPosition(SortDistanceToComboTextAnchorLocation(fruitPosition));
    }
    ActivateAndTweenComboText();
}

// Needs at least one anchor, as std::ranges::min is undefined for an empty range. Of equally near
// anchors the first wins.
Vec2 FruitDestroyCombo::SortDistanceToComboTextAnchorLocation(Vec2 position) const {
    const auto distance = [position](Vec2 anchor) { return glm::distance(anchor, position); };
    return std::ranges::min(comboTextLocations, {}, distance);
}

void FruitDestroyCombo::SetComboTextToFruitPosition(Vec2 position) {
    object().Child(0).SetPosition(Camera::WorldToScreen(position));
}

void FruitDestroyCombo::ActivateAndTweenComboText() {
    if (fruitDestroyedInTime < smallestCombo || fruitDestroyedInTime > largestCombo) return;
    Animator& comboAnim = *object().GetBelow<Animator>();
    if (comboAnim.current() != Tags::comboAnimStringToHash) comboAnim.SetTrigger(Tags::comboAnimStringToHash);
    // Each further cut pays the whole count again, so five cuts in one window bring 3 + 4 + 5 = 12
    // points.
    Variables().Score(FruitGameController::Mode()) += fruitDestroyedInTime;
    FadeComboText(1);
    if (useImagesForComboNum) {
        ChooseCorrectNumberSprite(fruitDestroyedInTime);
    } else {
        fruitComboNum->text = std::to_string(fruitDestroyedInTime);
    }
    // Without this, the hiding planned by an earlier cut would shorten the four seconds of the
    // present one.
    Cancel("DeactivateComboText");
    Delay("DeactivateComboText", shownSeconds, &FruitDestroyCombo::DeactivateComboText);
}

void FruitDestroyCombo::ChooseCorrectNumberSprite(int n) {
    // The list must hold exactly 9 - 3 + 1 = 7 images, or the image stays as it is. A count of 5
    // then takes index 2.
    if (std::ssize(comboNumberSpritesFromAtlas) != largestCombo - smallestCombo + 1) return;
    fruitComboNumImageReference->image = comboNumberSpritesFromAtlas[n - smallestCombo];
}

void FruitDestroyCombo::FadeComboText(float alpha) {
    // An older fade would go on writing the same alpha. The new one starts from wherever that left
    // it.
    StopSequences();
    Start(FadeAlpha(object(), {.alpha = alpha, .seconds = fadeSeconds}));
}

}  // namespace fruit
