#include "games/army/battle/missile.h"

#include "engine/animation/motions.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "games/army/battle/pools.h"
#include "games/army/data/hero_save_game.h"
#include "games/army/hero_game.h"
#include "games/army/hero_sound.h"
#include "games/army/main_game.h"

namespace army {

using engine::Collider;
using engine::Pulse;
using engine::Time;
using engine::Vec2;

namespace {

constexpr float MoveSpeed = 7;    // units per second
constexpr float RotateSpeed = 5;  // the share of its error that it turns away, per second
constexpr float Tracking = 0.2f;  // seconds of straight flight before it steers
constexpr float onCourse = 0.1f;  // degrees
constexpr float lifeSeconds = 10.5f;

}  // namespace

void Missile::Drop(Vec2 position, int energy) {
    Missile& orb = HeroPoolPlayer::Take<Missile>(Pooled::orb);
    orb._e = energy;
    orb.object().SetPosition(position);
    orb.object().SetActive(true);
    HeroSound::Play(ManyFx::orbDropped);
}

void Missile::OnEnable() {
    currenttime = 0;
    Layer();
    // Straight at the counter from the start: a path that first rose would cross the wave label.
    object().SetRotation(Heading());
    Delay("Hide", lifeSeconds, &Missile::Hide);
}

void Missile::OnFrame() {
    Layer();
    object().Translate(object().Up() * MoveSpeed * Time::Delta());
    currenttime += Time::Delta();
    if (currenttime < Tracking) return;

    const float error = std::remainder(Heading() - object().rotation(), 360.0f);
    object().Rotate(error * RotateSpeed * Time::Delta());
    if (std::abs(error) < onCourse) currenttime = 0;
}

void Missile::Layer() {
    look->order = trail->order = MainGame::InBattle() ? order : orderUnderPanels;
}

void Missile::OnTriggerEnter(Collider& other) {
    if (&other.object() != Target.get()) return;
    HeroGame::instance->E.Add(_e);
    HeroSaveGame::current->SaveE();  // the boss's orb arrives after the result screen has saved
    HeroSound::Play(ManyFx::orbCollected);
    Pulse(*Target);
    Hide();
}

}  // namespace army
