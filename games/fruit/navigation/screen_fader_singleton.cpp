/*
 * Moves the game between its scenes behind a picture that fades to cover them. Each way queues
 * timed steps on the singleton: cover, load, uncover, and in two of them a clearing of the scores
 * while covered. The picture is reached through FaderReferenceSetup, whose reference also tells
 * Open and OnFrame whether there is a canvas. LoadLevel, LoadMainMenu and ReturnToPreviousScene
 * choose by the scene that is current when they run, not by the one in which the way was asked
 * for.
 */
#include "games/fruit/navigation/screen_fader_singleton.h"

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scenes.h"
#include "engine/core/sequence.h"
#include "engine/core/world.h"
#include "engine/physics/flight.h"

namespace fruit {

using engine::FindNamed;
using engine::Flight;
using engine::Object;
using engine::Ref;
using engine::Scenes;
using engine::Seconds;
using engine::Sequence;
using engine::Spawn;
using engine::Template;

namespace {

using Fader = ScreenFaderSingleton;

void CrossFade(float alpha, float seconds) {
    if (const auto picture = FaderReferenceSetup::ourFaderReference) picture->CrossFade(alpha, seconds);
}

void Load(FruitScene scene) {
    Scenes::Load(BuildIndex(scene));
}

}  // namespace

void ScreenFaderSingleton::Open(const Template& faderPrefab) {
    if (FaderReferenceSetup::ourFaderReference) return;
    Spawn(faderPrefab);
    // Comes after the spawn, because CrossFade does nothing while no picture is set.
    FadeIn();
}

void ScreenFaderSingleton::Close() {
    // Both calls are needed: the named steps are delays, while LoadSpecificLevel waits in a
    // sequence.
    CancelDelays();
    StopSequences();
    if (const Ref<Object> canvas = FindNamed(FaderReferenceSetup::canvasName)) canvas->Destroy();
}

// However the game was left, the fader must not cover another game's scene, or load one over it.
void ScreenFaderSingleton::OnFrame() {
    const int scene = Scenes::CurrentIndex();
    // The five build indices run from 19 to 23 without a gap, so two comparisons cover them.
    const bool isInGame = scene >= BuildIndex(FruitScene::splash) && scene <= BuildIndex(FruitScene::relax);
    if (!isInGame && FaderReferenceSetup::ourFaderReference) Close();
}

void ScreenFaderSingleton::Setup() {
    Flight::SetGravity(gravity);
    if (IsIn(FruitScene::splash)) FadeAndLoadLevel();
}

// The ways.

void ScreenFaderSingleton::FadeAndLoadLevel() {
    // With the default fade of 0.95 s the picture covers at 1.95 s, just before the load at 2.
    Schedule(1, "LoadLevel", &Fader::LoadLevel, 2, 2);
}

void ScreenFaderSingleton::FadeAndLoadLevelFaster() {
    Schedule(0, "LoadLevel", &Fader::LoadLevel, 1, 3);
}

void ScreenFaderSingleton::FadeAndLoadSpecificLevel(FruitScene scene) {
    FadeOutAt(1);
    // A Step takes no argument, so the scene travels as the parameter of a sequence instead of in
    // a named delay.
    Start(LoadSpecificLevel(2.2f, scene));
    FadeInAt(2.75f);
}

void ScreenFaderSingleton::FadeAndLoadSpecificLevelFaster(FruitScene scene) {
    FadeOutAt(0);
    Start(LoadSpecificLevel(1, scene));
    FadeInAt(2);
}

void ScreenFaderSingleton::FadeAndReloadLevel() {
    // Falls between full cover at 0.95 s and the load at 1.25 s, so the scores are not seen to
    // drop.
    ZeroOutPlayerScoreAt(1.15f);
    Schedule(0, "ReloadCurrentLevel", &Fader::ReloadCurrentLevel, 1.25f, 2.25f);
}

void ScreenFaderSingleton::FadeAndLoadPreviousLevel() {
    ZeroOutPlayerScoreAt(1.15f);
    Schedule(0, "ReturnToPreviousScene", &Fader::ReturnToPreviousScene, 1.25f, 2.25f);
}

void ScreenFaderSingleton::FadeAndGoBack() {
    Schedule(0, "ReturnToPreviousScene", &Fader::ReturnToPreviousScene, 1.25f, 2);
}

void ScreenFaderSingleton::FadeAndLoadMainMenu() {
    Schedule(0, "LoadMainMenu", &Fader::LoadMainMenu, 1, 3);
}

void ScreenFaderSingleton::FadeAndQuitApplication() {
    FadeOutAt(0);
    Delay("ExitApplication", 1.25f, &Fader::ExitApplication);
}

void ScreenFaderSingleton::Schedule(float fadeOutAt, const char* name, Step load, float loadAt, float fadeInAt) {
    FadeOutAt(fadeOutAt);
    Delay(name, loadAt, load);
    FadeInAt(fadeInAt);
}

// Their steps.

void ScreenFaderSingleton::FadeOut() {
    CrossFade(fadeOutAlpha, fadeOutDuration);
}

void ScreenFaderSingleton::FadeIn() {
    CrossFade(fadeInAlpha, fadeInDuration);
}

void ScreenFaderSingleton::LoadLevel() {
    if (IsIn(FruitScene::splash)) Load(FruitScene::home);
    if (IsIn(FruitScene::home)) Load(FruitScene::classic);
}

void ScreenFaderSingleton::LoadMainMenu() {
    // SceneOf is the projection: each mode becomes its scene before IsIn tests it. From splash or
    // home nothing is loaded.
    if (std::ranges::any_of(allModes, IsIn, SceneOf)) Load(FruitScene::home);
}

void ScreenFaderSingleton::ReturnToPreviousScene() {
    if (IsIn(FruitScene::classic)) Load(FruitScene::home);
}

Sequence ScreenFaderSingleton::LoadSpecificLevel(float time, FruitScene scene) {
    co_await Seconds(time);
    Load(scene);
}

}  // namespace fruit
