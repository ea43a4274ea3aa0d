// What a cut does to a fruit, in a round or in the home scene's menu.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "games/fruit/navigation/fruit_scene.h"
#include "games/fruit/slicing/cut_class.h"

namespace fruit {

class FruitDestroyCombo;

class DestroyFruit : public engine::Component {
public:
    bool inGameScene = true;
    FruitScene sceneToLoadIfNot = FruitScene::classic;

    // Debris, and the two halves, by the class of the cut. The first diagonal rises to the right.
    engine::Template gibsForVerticalCuts, gibsForHorizontalCuts, gibsFor1DiagonalCuts, gibsForDiagonalCuts;
    engine::Template sliceForVerticalCuts, sliceForHorizontalCuts, sliceFor1DiagonalCuts, sliceForDiagonalCuts;
    std::vector<engine::Template> fruitSplatterPrefabs;
    engine::Template fruitExplosionParticleSystem;

    std::vector<std::string> splatSounds;
    float minClipPitch = 1;
    float maxClipPitch = 1.2f;

    void CutFruit(CutClass fruitDebrisNum);

private:
    void OnStart() override;
    void SetupFruitDebirsArray();
    void PlayFruitDestroyParticle(engine::Vec2 heading);
    void PlayRandomFruitSplatSound();
    void ChooseMode();
    void ScoreAndReturnToPool();

    std::array<engine::Template, cutClassCount> listOfGibsAvailable;    // in the order of the classes
    std::array<engine::Template, cutClassCount> listOfSlicesAvailable;  // the same
    engine::Ref<engine::AudioSource> gameSfxAudioSource;
    // Only in a round.
    engine::Ref<FruitDestroyCombo> comboCounter;
    engine::Ref<engine::Animator> pineappleTweenIconAnim;
};

/// Takes a splatter off the background after a while.
class SplatterFade : public engine::Component {
public:
    float timeBeforeFadeStarts = 0;  // it stays for two seconds more

private:
    void OnStart() override { object().Destroy(timeBeforeFadeStarts + 2); }
};

}  // namespace fruit
