// The base of everything that takes along a character who is touching it.
#pragma once

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "games/trap/helpers.h"

namespace trap {

inline bool IsCharacter(const engine::Object& object) {
    return Contains(object.name, "Character");
}

class Carrier : public engine::Component {
public:
    engine::Ref<engine::Object> defaultParent;  // where a rider goes back to

private:
    virtual void OnBoarded() {}
    virtual bool Carries(const engine::Object& other) const { return IsCharacter(other); }

    void OnCollisionEnter(const engine::Collision& collision) override {
        if (!Carries(collision.other.object())) return;
        ++contacts_;
        collision.other.object().SetParent(object());
        OnBoarded();
    }
    void OnCollisionExit(const engine::Collision& collision) override {
        engine::Object& rider = collision.other.object();
        if (!Carries(rider)) return;
        contacts_ = std::max(contacts_ - 1, 0);
        if (contacts_ == 0 && rider.parent() == object()) rider.SetParent(*defaultParent);
    }
    void OnDisable() override { contacts_ = 0; }

    int contacts_ = 0;  // a character has several colliders
};

}  // namespace trap
