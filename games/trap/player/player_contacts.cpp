// What the character touches, how it dies, and how it is put back in shape.
#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "games/trap/level_sets.h"
#include "games/trap/levels/animation_trigger_manager.h"
#include "games/trap/player/player_manager.h"
#include "games/trap/screens/ui_manager.h"
#include "games/trap/sound_manager.h"
#include "games/trap/tags.h"
#include "games/trap/trap_game_manager.h"
#include "services/social/orvex_analytics_manager.h"

namespace trap {

using engine::Body;
using engine::BodyType;
using engine::Collider;
using engine::Collision;
using engine::Layer;
using engine::Object;
using engine::Random;
using engine::Time;
using engine::Vec2;
using services::OrvexAnalyticsManager;

namespace {

// How long the struck character hangs still before it is tossed.
constexpr float frozenSeconds = 0.1f;
constexpr float deathShakeSeconds = 0.25f;

struct Tumble {
    Vec2 impulse;  // to either side
    float spin;    // degrees per second
};
// The rows must stay in the order of the enum, and a new kind of controls needs a row here,
// because GameOver uses the value as an index without a check.
constexpr Tumble tumbles[] = {{{2, 3}, 2000}, {{1, 1}, 500}, {{1, 1}, 700}};  // by CurrentControls
constexpr Vec2 drowningImpulse{0.3f, -1.2f};

bool IsBreathingPlace(const Object& zone) {
    return zone.name == "L_6PlaceToBreathe1" || zone.name == "L_7PlaceToBreathe1";
}

bool IsDeadly(const Object& thing) {
    return thing.tag == tags::obstacle || thing.tag == tags::spikeBall || thing.tag == tags::bombExplosion;
}

// Dynamic first, since Freeze has made the body kinematic. Only the sideways part gets a random
// sign: {2, 3} becomes {2, 3} or {-2, 3}, so the direction up or down is kept.
void Toss(Body& body, Vec2 impulse) {
    body.type = BodyType::dynamic;
    body.velocity = {};
    body.AddImpulse({impulse.x * Random().Sign(), impulse.y});
}

}  // namespace

// The checks are not exclusive: one zone can pass several, by its name and by its tag, and they
// run in this order.
void PlayerManager::OnTriggerEnter(Collider& other) {
    if (dead) return;
    Object& zone = other.object();
    if (zone.tag == tags::finish) TrapGameManager::instance->LoadNextLevel();
    if (IsBreathingPlace(zone)) {
        // std::exchange returns the old value, so the breath is heard only on arriving at the
        // surface, while the oxygen is filled on every entry.
        if (!std::exchange(atWaterSurface, true)) SoundManager::_instance->PlayEffect("trap/breath");
        oxygen().FillOxygen();
    }
    if (zone.name == "Level9Reached") TrapGameManager::instance->SetCurrentLevel(levels::descent);
    if (zone.tag == tags::submarine && currentControls != CurrentControls::submarine) BoardSubmarine();
    // While canDie is true, deadly zones are ignored. The pong balls in OnCollisionEnter do not
    // ask it.
    if (IsDeadly(zone) && !canDie) TouchDeadly();
    if (zone.tag == tags::pongJoystick) BoardPaddle(zone);
    if (zone.tag == tags::gameTrigger) AnimationTriggerManager::instance->EnterZone(zone.name);
}

void PlayerManager::OnTriggerExit(Collider& other) {
    // L_7DecrementOxygen is no breathing place, but leaving it also starts the oxygen running
    // down.
    if (!IsBreathingPlace(other.object()) && other.object().name != "L_7DecrementOxygen") return;
    atWaterSurface = false;
    if (!dead) oxygen().StartDepletingOxygen();
}

void PlayerManager::OnCollisionEnter(const Collision& collision) {
    if (dead || collision.other.object().tag != tags::pongBall) return;
    BeStruck();
    collision.other.object().Destroy();
}

void PlayerManager::BoardSubmarine() {
    SwitchControls(CurrentControls::submarine);
    AnimationTriggerManager::instance->HideLevel8Submarine();
    oxygen().StopDepletingOxygen();
    bombs().StartDroppingBombs();
    SoundManager::_instance->PlayEffect("trap/sonar");
}

void PlayerManager::BoardPaddle(Object& joystick) {
    // As a child of the paddle the character is carried along with it until LeavePaddle gives it
    // back to realParent.
    object().SetParent(pongPlatformManager->object());
    stuckAtPongPlatform = true;
    ShowRunning(false);
    // Keeps the same joystick from being boarded twice.
    joystick.Get<Collider>()->SetEnabled(false);
    AnimationTriggerManager::instance->MoveBlockFromTopToBlock();
}

// ResetPlayer calls this on every reset, on the paddle or not, so it must do no harm to a
// character that never boarded.
void PlayerManager::LeavePaddle(Layer paddleLayer) {
    object().SetParent(*realParent);
    stuckAtPongPlatform = false;
    pongPlatformManager->object().SetLayer(paddleLayer);
    pongPlatformManager->SetSpeed(0);
}

// Dying.

void PlayerManager::TouchDeadly() {
    TrapGameManager& game = *TrapGameManager::instance;
    // Everywhere but at the end of the new world this is an ordinary death. There the character
    // only freezes, with no delayed toss and no report from Die, and the game manager takes over.
    if (!game.IsAt(LevelSet::newWorld, levels::newWorldEnd)) return BeStruck();
    Freeze();
    stars->Emit(14);
    SoundManager::_instance->PlayCharacterActionClip(SoundManager::dieDound);
    game.GameOverW2EndLevel();
}

// The common first step of each death. Setting dead makes the contact handlers ignore further
// hits, and the kinematic body with no velocity hangs in place until Toss makes it dynamic.
void PlayerManager::Freeze() {
    dead = true;
    ShowRunning(false);
    playerAnimator->SetBool("isDead", true);
    oxygen().StopDepletingOxygen();
    pongPlatformManager->SetSpeed(0);
    rb->type = BodyType::kinematic;
    rb->velocity = {};
    MatchColliders();
}

void PlayerManager::Die(const char* cause) {
    Freeze();
    OrvexAnalyticsManager::_instance->TrackAnEvent("Game Over", cause);
    UIManager::_instance->SetGameplayScreen(false);
}

void PlayerManager::BeStruck() {
    Die("Colliding Obstacle");
    stars->Emit(14);
    Delay("GameOver", frozenSeconds, &PlayerManager::GameOver);
}

void PlayerManager::GameOver() {
    const Tumble& tumble = tumbles[static_cast<int>(currentControls)];
    Toss(*rb, tumble.impulse);
    deathRotateSpeed = tumble.spin;
    TrapGameManager::instance->GameOveGameManager(deathShakeSeconds);
}

// No pause here: the body is tossed at once, downwards, with no screen shake and without setting a
// spin.
void PlayerManager::DieWithoutOxygen() {
    Die("No oxygen");
    bubbles->Emit(12);
    Toss(*rb, drowningImpulse);
    TrapGameManager::instance->GameOveGameManager(0);
}

void PlayerManager::ResetPlayer() {
    // A reset within the 0.1 seconds after a hit would otherwise be followed by the toss and a
    // second game over.
    Cancel("GameOver");
    rb->type = BodyType::dynamic;
    rb->velocity = {};
    leftButtonPressed = rightButtonPressed = jumpButtonPressed = crouchButtonPressed = false;
    dead = jumpPressedButNotJumped = false;
    leaving = 0;
    playerAnimator->SetBool("isDead", false);
    deathRotateSpeed = 0;
    Time::SetScale(1);
    LeavePaddle(Layer());
    object().SetRotation(0);
    iceSpeed = 0;
    ice_ = {};

    const TrapGameManager& game = *TrapGameManager::instance;
    // Looks at the controls as the last try left them, so it has to come before the switch below.
    if (currentControls == CurrentControls::submarine) Face(-1);
    if (game.IsAt(LevelSet::classic, levels::surfacing)) SwitchControls(CurrentControls::submarine);
    const bool shortOfAir =
        game.IsAt(LevelSet::classic, levels::cannon) || game.IsAt(LevelSet::classic, levels::submarineDock);
    oxygen().SetOxygen(shortOfAir ? PlayerOxygenBar::shortBreath : 1);
    // Asked after the switch, so that a player just put in the submarine does not start losing
    // oxygen.
    if (currentControls == CurrentControls::underWater) oxygen().StartDepletingOxygen();
    // Comes last, once dead is cleared and the controls are settled.
    MatchColliders();
}

}  // namespace trap
