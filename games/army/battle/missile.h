// The orb that a dead enemy drops: it homes in on the energy counter, and adds its energy there.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"

namespace army {

class Missile : public engine::Component {
public:
    engine::Ref<engine::Object> Target;  // the counter's icon
    engine::Ref<engine::Sprite> look;
    engine::Ref<engine::Particles> trail;
    // Sorting orders: over the counter, and under the panels that cover the battle.
    int order = 0;
    int orderUnderPanels = 0;

    static void Drop(engine::Vec2 position, int energy);

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Hide() { object().SetActive(false); }
    void Layer();
    /// The rotation that points it at the counter: it flies along its up direction.
    float Heading() const { return engine::AngleOf(Target->position() - object().position()) - 90; }

    int _e = 0;             // the energy that it carries
    float currenttime = 0;  // seconds for which it has flown straight
};

}  // namespace army
