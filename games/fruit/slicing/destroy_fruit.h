// What a cut does to a fruit, in a round or in the home scene's menu.
#pragma once

#include "games/fruit/common.h"
#include "games/fruit/navigation/fruit_scene.h"
#include "games/fruit/slicing/cut_class.h"

namespace fruit {

class FruitDestroyCombo;

class DestroyFruit : public Component {
public:
    bool inGameScene = true;
    FruitScene sceneToLoadIfNot = FruitScene::classic;

    // Debris, and the two halves, by the class of the cut. The first diagonal rises to the right.
    Template gibsForVerticalCuts, gibsForHorizontalCuts, gibsFor1DiagonalCuts, gibsForDiagonalCuts;
    Template sliceForVerticalCuts, sliceForHorizontalCuts, sliceFor1DiagonalCuts, sliceForDiagonalCuts;
    std::vector<Template> fruitSplatterPrefabs;
    Template fruitExplosionParticleSystem;

    std::vector<std::string> splatSounds;
    float minClipPitch = 1;
    float maxClipPitch = 1.2f;

    void CutFruit(CutClass fruitDebrisNum);

private:
    void OnStart() override;
    void SetupFruitDebirsArray();
    void PlayFruitDestroyParticle(Vec2 heading);
    void PlayRandomFruitSplatSound();
    void ChooseMode();
    void ScoreAndReturnToPool();

    std::array<Template, cutClassCount> listOfGibsAvailable;    // in the order of the classes
    std::array<Template, cutClassCount> listOfSlicesAvailable;  // the same
    Ref<AudioSource> gameSfxAudioSource;
    // Only in a round.
    Ref<FruitDestroyCombo> comboCounter;
    Ref<Animator> pineappleTweenIconAnim;
};

/// Takes a splatter off the background after a while.
class SplatterFade : public Component {
public:
    float timeBeforeFadeStarts = 0;  // it stays for two seconds more

private:
    void OnStart() override { object().Destroy(timeBeforeFadeStarts + 2); }
};

}  // namespace fruit
