// The base of everything that takes along a character who is touching it.
#pragma once

#include "games/trap/common.h"

namespace trap {

inline bool IsCharacter(const Object& object) {
    return Contains(object.name, "Character");
}

class Carrier : public Component {
public:
    Ref<Object> defaultParent;  // where a rider goes back to

private:
    virtual void OnBoarded() {}
    virtual bool Carries(const Object& other) const { return IsCharacter(other); }

    void OnCollisionEnter(const Collision& collision) override {
        if (!Carries(collision.other.object())) return;
        ++contacts_;
        collision.other.object().SetParent(object());
        OnBoarded();
    }
    void OnCollisionExit(const Collision& collision) override {
        Object& rider = collision.other.object();
        if (!Carries(rider)) return;
        contacts_ = std::max(contacts_ - 1, 0);
        if (contacts_ == 0 && rider.parent() == object()) rider.SetParent(*defaultParent);
    }
    void OnDisable() override { contacts_ = 0; }

    int contacts_ = 0;  // a character has several colliders
};

}  // namespace trap
