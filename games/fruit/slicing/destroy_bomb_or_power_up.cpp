/*
 * Carries out what happens when a banana or a bomb is cut. ActivateDestructionPerObjecType chooses
 * a handler by the object's type and then switches the object off. The banana handlers start a
 * scene-wide effect and spawn a burst; the bomb handlers change the score or end the game, then go
 * through Explode, which adds debris, shakes the camera and pushes nearby fruit away. The handlers
 * reach the effects and the game controller through static instances, so these must exist in the
 * scene before anything is cut.
 */
#include "games/fruit/slicing/destroy_bomb_or_power_up.h"

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/physics/flight.h"
#include "engine/render/camera.h"
#include "games/fruit/effects/camera_effects.h"
#include "games/fruit/effects/freeze_effect.h"
#include "games/fruit/effects/frenzy_effect.h"
#include "games/fruit/effects/two_times_score_effect.h"
#include "games/fruit/round/fruit_game_controller.h"

namespace fruit {

using engine::Camera;
using engine::DecorRandom;
using engine::Flight;
using engine::FlightBody;
using engine::Object;
using engine::Ref;
using engine::Spawn;
using engine::Template;
using engine::Vec3;
using engine::Volume;

namespace {

// Moves the burst in depth alone, so on the screen it stays centred on the object.
constexpr Vec3 burstOffset{0, 0, -20};
constexpr int bombPenalty = 10;
constexpr float blastRadius = 48;
constexpr float blastStrength = 3;  // the impulse for each unit of distance

}  // namespace

void DestroyBombOrPowerUp::ActivateDestructionPerObjecType() {
    switch (oType) {
        case ObjectType::TwoTimesScoreBanana: TwoTimesScoreBananaDestroy(); break;
        case ObjectType::FrenzyBanana: FenzyBananaDestroy(); break;
        case ObjectType::FreezeBanana: FreezeBananaDestroy(); break;
        case ObjectType::MinusTenBomb: MinusTenPointsBombDestroy(); break;
        case ObjectType::GameOverBomb: GameOverBombDestroy(); break;
    }
    // Switched off, not destroyed, so that the pool can throw it again; its sound then starts
    // afresh in OnEnable.
    object().SetActive(false);
}

void DestroyBombOrPowerUp::TwoTimesScoreBananaDestroy() {
    TwoTimesScoreEffect::instance->StartEffect();
    Burst(twoTimesScoreParticleEffect);
}

void DestroyBombOrPowerUp::FenzyBananaDestroy() {
    FrenzyEffect::instance->StartEffect();
    Burst(frenzyParticleEffect);
}

void DestroyBombOrPowerUp::FreezeBananaDestroy() {
    FreezeEffect::instance->StartEffect();
    Burst(freezeParticleEffect);
}

void DestroyBombOrPowerUp::MinusTenPointsBombDestroy() {
    int& score = Variables().ArcadeModeScore;
    // The score stops at zero: 25 becomes 15, but 7 becomes 0, not -3.
    score = std::max(score - bombPenalty, 0);
    Explode(minusTenBombGibs, minusTenParticleEffect);
}

void DestroyBombOrPowerUp::GameOverBombDestroy() {
    FruitGameController::GameControllerInstance->TakeFruitAndEndGame();
    Explode(gameOverBombGibs, gameOverBombParticleEffect);
}

void DestroyBombOrPowerUp::Burst(const Template& burst) {
    Spawn(burst, object().position() + burstOffset);
}

void DestroyBombOrPowerUp::Explode(const Template& gibs, const Template& burst) {
    Spawn(gibs, object().position());
    Burst(burst);
    const Object& camera = Camera::Main()->object();
    camera.Get<SimpleCameraShake>()->StartShake();
    camera.Get<ChromaticAberration>()->StartAberration();
    ExplosionBlastForce();
}

void DestroyBombOrPowerUp::ExplosionBlastForce() {
    const Vec3 centre = object().position();
    // The push grows with distance: a fruit 10 units away gets an impulse of 30, one 40 away gets
    // 120.
    for (const Volume* volume : Flight::OverlapSphere(centre, blastRadius)) {
        const Object& near = volume->object();
        const Ref<FlightBody> body = near.Get<FlightBody>();
        // Bombs and bananas carry another tag, so neither they nor the exploding bomb itself are
        // moved. A fruit without a flight body is passed over too.
        if (near.tag != Tags::fruitTag || !body) continue;
        body->AddImpulse((near.position() - centre) * blastStrength);
        body->AddTorqueImpulse(DecorRandom().Float(-1, 1));
    }
}

}  // namespace fruit
