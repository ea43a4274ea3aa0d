// Every way from one fruit scene to another: fade out, load, fade in.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scenes.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"
#include "games/fruit/navigation/fader_reference_setup.h"
#include "games/fruit/navigation/fruit_scene.h"
#include "games/fruit/navigation/singleton.h"

namespace fruit {

class ScreenFaderSingleton : public Singleton<ScreenFaderSingleton> {
public:
    static constexpr engine::Vec3 gravity{0, -100, 0};
    static inline engine::Ref<ScreenFaderSingleton> _current;

    float fadeInDuration = 0.85f;
    float fadeOutDuration = 0.95f;
    float fadeInAlpha = 0;
    float fadeOutAlpha = 1;

    /// Makes the fader's canvas and fades in, unless there is one: that is, once on each visit to the game.
    void Open(const engine::Template& faderPrefab);
    /// Removes the canvas, and drops the steps that are still to come.
    void Close();
    /// Sets the game's gravity, and moves on from the splash scene.
    void Setup();

    void FadeAndLoadLevel();
    void FadeAndLoadLevelFaster();
    void FadeAndLoadSpecificLevel(FruitScene scene);
    void FadeAndLoadSpecificLevelFaster(FruitScene scene);
    void FadeAndReloadLevel();
    void FadeAndLoadPreviousLevel();
    void FadeAndGoBack();
    void FadeAndLoadMainMenu();
    void FadeAndQuitApplication();
    void DelayedFadeOut() { FadeOutAt(1.1f); }
    /// Does nothing: asking for the instance to call it on is what makes the fader.
    void DebugSpawn() {}

private:
    using Step = void (ScreenFaderSingleton::*)();

    void OnCreate() override { _current = this; }
    void OnFrame() override;

    /// Times are seconds of game time from now.
    void Schedule(float fadeOutAt, const char* name, Step load, float loadAt, float fadeInAt);
    void FadeOutAt(float time) { Delay("FadeOut", time, &ScreenFaderSingleton::FadeOut); }
    void FadeInAt(float time) { Delay("FadeIn", time, &ScreenFaderSingleton::FadeIn); }
    void ZeroOutPlayerScoreAt(float time) {
        Delay("ZeroOutPlayerScore", time, &ScreenFaderSingleton::ZeroOutPlayerScore);
    }

    void FadeOut();
    void FadeIn();
    void ZeroOutPlayerScore() { Variables().ZeroScores(); }
    void ExitApplication() {}  // the app is not this game's to close
    // A step does nothing in a scene that it does not know.
    void LoadLevel();
    void LoadMainMenu();
    void ReturnToPreviousScene();
    void ReloadCurrentLevel() { engine::Scenes::Load(engine::Scenes::CurrentIndex()); }
    engine::Sequence LoadSpecificLevel(float time, FruitScene scene);
};

/// Sees to it that its scene has the fader, and begins at normal speed whatever slowed the scene before.
class FaderCaller : public engine::Component {
public:
    engine::Template screenFaderPrefab;

private:
    void OnCreate() override { engine::Time::SetScale(1); }
    void OnStart() override {
        ScreenFaderSingleton& fader = *ScreenFaderSingleton::Instance();
        fader.DebugSpawn();
        fader.Open(screenFaderPrefab);
    }
};

/// Sets the game going, half a second into its scene.
class LogoFruit : public engine::Component {
    void OnStart() override {
        Delay("Setup", 0.5f, [] { ScreenFaderSingleton::_current->Setup(); });
    }
};

}  // namespace fruit
