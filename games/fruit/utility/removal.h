// Components that take debris and effects away again.
#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/run_state.h"
#include "engine/core/world.h"
#include "engine/physics/flight.h"
#include "games/fruit/global_value.h"

namespace fruit {

/// Pushes its children apart, and destroys its object after a while.
class DestroyGameObject : public engine::Component {
public:
    float delay;  // seconds
    bool destroyChildren = true;
    float pushChildAmount = 0;  // the force for each unit of a child's distance
    /// These play whatever the sound switch says. Either may be empty.
    std::string destroySound, destroySoundTwo;

    explicit DestroyGameObject(float seconds) : delay(seconds) {}

private:
    void OnStart() override {
        for (engine::Object* child : object().Children()) {
            if (!destroyChildren) child->SetParent(engine::RunState<engine::World>().scene());
            const engine::Ref<engine::FlightBody> body = child->Get<engine::FlightBody>();
            if (!body || pushChildAmount == 0) continue;
            body->AddForce((child->position() - object().position()) * pushChildAmount);
            body->AddTorque(engine::DecorRandom().Float(-1, 1));
        }
        for (const std::string& sound : {destroySound, destroySoundTwo}) {
            if (!sound.empty()) engine::PlaySound(sound);
        }
        object().Destroy(delay);
    }
};

/// Each time its object is shown: plays the object's sound, and hides the object again after a while.
class DisableGameObject : public engine::Component {
public:
    float delay;  // seconds

    explicit DisableGameObject(float seconds) : delay(seconds) {}

private:
    void OnEnable() override {
        PlayOwnSound(object());
        Delay("DisableObj", delay, [this] { object().SetActive(false); });
    }
    void OnDisable() override { CancelDelays(); }
};

}  // namespace fruit
