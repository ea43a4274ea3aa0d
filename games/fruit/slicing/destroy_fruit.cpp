/*
 * Cuts a fruit into debris, halves, juice and sound, then either scores it or uses it as a menu
 * choice. OnStart must have run first, since it fills the debris lists and finds the shared
 * objects. CutFruit takes the class of the cut as an index into those lists, spawns the pieces,
 * and ends in ScoreAndReturnToPool during a round or in ChooseMode elsewhere. The score and the
 * depth of the splatters are kept in shared variables, so they carry on from one fruit to the
 * next.
 */
#include "games/fruit/slicing/destroy_fruit.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/flight.h"
#include "engine/platform/prefs.h"
#include "engine/render/sprite.h"
#include "games/fruit/effects/two_times_score_effect.h"
#include "games/fruit/global_value.h"
#include "games/fruit/navigation/screen_fader_singleton.h"
#include "games/fruit/round/fruit_game_controller.h"
#include "games/fruit/slicing/fruit_destroy_combo.h"
#include "games/fruit/slicing/zqb_touch_slicer.h"

namespace fruit {

using engine::AngleOf;
using engine::Animator;
using engine::AudioSource;
using engine::DecorRandom;
using engine::FindAllTagged;
using engine::FindTagged;
using engine::Object;
using engine::Prefs;
using engine::Spawn;
using engine::Sprite;
using engine::Vec2;
using engine::Vec3;
using engine::Volume;

namespace {

constexpr float bladeCarry = 4;  // how far the halves and the splatter are taken along the stroke
constexpr float splatterChance = 0.76f;
constexpr float splatterSpacing = 0.01f;  // in depth
constexpr Vec3 juiceOffset{0, 0, -3};

/// The stroke's unit vector; none for a finger that has only just come down.
Vec2 BladeHeading() {
    const Vec2 direction = ZQBTouchSlicer::currentSlicer->GetSlicerDirection();
    // Normalising a zero vector would divide by zero, and the result would end up in the positions
    // of the halves and the splatter.
    return direction == Vec2{0} ? direction : glm::normalize(direction);
}

}  // namespace

void DestroyFruit::OnStart() {
    SetupFruitDebirsArray();
    gameSfxAudioSource = FindTagged(Tags::GameSfxAudio)->Get<AudioSource>();
    // Outside a round the combo counter and the pineapple icon are not looked up, so code that
    // uses them must be limited to rounds or check first, as CutFruit does.
    if (!inGameScene) return;
    comboCounter = FindTagged(Tags::comboCanvasTag)->Get<FruitDestroyCombo>();
    pineappleTweenIconAnim = FindTagged(Tags::PineappleTweenIcon)->Get<Animator>();
}

// The order must match CutClass: vertical 0, horizontal 1, rising 2, falling 3. The templates have
// to be set before OnStart calls this.
void DestroyFruit::SetupFruitDebirsArray() {
    listOfGibsAvailable = {gibsForVerticalCuts, gibsForHorizontalCuts, gibsFor1DiagonalCuts, gibsForDiagonalCuts};
    listOfSlicesAvailable = {sliceForVerticalCuts, sliceForHorizontalCuts, sliceFor1DiagonalCuts, sliceForDiagonalCuts};
}

void DestroyFruit::CutFruit(CutClass fruitDebrisNum) {
    const Vec3 position = object().position();
    const Vec2 heading = BladeHeading();
    const int index = static_cast<int>(fruitDebrisNum);

    if (comboCounter) comboCounter->CheckTimeAndRecordFruit(position);
    Spawn(listOfGibsAvailable[index], position);
    // The depth is drawn between -9.8 and -10, so halves of different fruit rarely share one and
    // overlap cleanly.
    Spawn(listOfSlicesAvailable[index], position + Vec3{heading * bladeCarry, -DecorRandom().Float(9.8f, 10)});
    PlayFruitDestroyParticle(heading);
    PlayRandomFruitSplatSound();
    if (inGameScene) {
        ScoreAndReturnToPool();
    } else {
        ChooseMode();
    }
}

void DestroyFruit::PlayFruitDestroyParticle(Vec2 heading) {
    const Vec3 position = object().position();
    if (DecorRandom().Chance(splatterChance)) {
        // A reference to the shared value, so that lowering it below counts for later fruit as
        // well. Three splatters starting at depth d lie at d, d - 0.01 and d - 0.02, and none has
        // to compete with another for the same depth.
        float& depth = Variables().splatterQuadSpawnDistance;
        Object& splatter =
            Spawn(DecorRandom().Pick(fruitSplatterPrefabs), position + Vec3{heading * bladeCarry, depth});
        // A stroke straight up has an angle of 90 and leaves the picture unturned; one to the
        // right turns it by -90.
        splatter.SetRotation(AngleOf(heading) - 90);
        depth -= splatterSpacing;
    }
    Spawn(fruitExplosionParticleSystem, position + juiceOffset).SetRotation(object().rotation());
}

void DestroyFruit::PlayRandomFruitSplatSound() {
    // The source belongs to a separate object that all fruit share, so the splat does not depend
    // on the fruit, which is switched off right after the cut.
    gameSfxAudioSource->clip = DecorRandom().Pick(splatSounds);
    gameSfxAudioSource->SetPitch(DecorRandom().Float(minClipPitch, maxClipPitch));
    PlayOwnSound(gameSfxAudioSource->object());
}

void DestroyFruit::ChooseMode() {
    ScreenFaderSingleton::Instance()->FadeAndLoadSpecificLevel(sceneToLoadIfNot);
    // Stops a second fruit from being chosen while the screen fades.
    for (const Object* menuFruit : FindAllTagged(Tags::fruitTag)) menuFruit->Get<Volume>()->SetEnabled(false);
    PlayOwnSound(object());
    // Only the pictures are hidden. The object stays active because it is the one playing the
    // sound.
    for (Sprite* part : object().GetAllBelow<Sprite>()) part->SetEnabled(false);
}

void DestroyFruit::ScoreAndReturnToPool() {
    const GameModes mode = FruitGameController::Mode();
    int& score = Variables().Score(mode);
    // Two points need both arcade mode and a running double-score effect; otherwise a fruit is
    // worth one. The effect's instance is read in arcade mode alone.
    score += mode == GameModes::Arcade && TwoTimesScoreEffect::instance->twoTimesScoreIsOn ? 2 : 1;
    // The record is stored as soon as it is beaten, not at the end of the round. Equalling it
    // writes nothing.
    if (score > StoredHighestScore(mode)) Prefs::SetInt(HighestScoreKey(mode), score);

    pineappleTweenIconAnim->SetTrigger(Tags::cutFruitAnimationTrigger);
    object().SetActive(false);
}

}  // namespace fruit
