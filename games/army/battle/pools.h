// The pools that everything on the field comes from.
#pragma once

#include "games/army/common.h"

namespace army {

enum class Pooled { enemy, text, orb, unit, effect, worker };

class HeroPoolPlayer : public ObjectPool {
public:
    static inline Ref<HeroPoolPlayer> current;

    /// The T of an idle copy, for the caller to set up and activate.
    template <class T>
    static T& Take(Pooled kind) {
        return *current->GetPoolObject(static_cast<int>(kind))->Get<T>();
    }

private:
    void OnCreate() override { current = this; }
};

/// Has a template for each element.
class PoolSkill : public ObjectPool {
public:
    static inline Ref<PoolSkill> current;

private:
    void OnCreate() override { current = this; }
};

}  // namespace army
