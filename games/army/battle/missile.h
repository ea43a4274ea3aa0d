// The orb that a dead enemy drops: it homes in on the energy counter, and adds its energy there.
#pragma once

#include "games/army/common.h"

namespace army {

class Missile : public Component {
public:
    Ref<Object> Target;  // the counter's icon
    Ref<Sprite> look;
    Ref<Particles> trail;
    // Sorting orders: over the counter, and under the panels that cover the battle.
    int order = 0;
    int orderUnderPanels = 0;

    static void Drop(Vec2 position, int energy);

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void Hide() { object().SetActive(false); }
    void Layer();
    /// The rotation that points it at the counter: it flies along its up direction.
    float Heading() const { return AngleOf(Target->position() - object().position()) - 90; }

    int _e = 0;             // the energy that it carries
    float currenttime = 0;  // seconds for which it has flown straight
};

}  // namespace army
