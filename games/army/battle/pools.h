// The pools that everything on the field comes from.
#pragma once

#include "engine/core/pool.h"
#include "engine/core/ref.h"

namespace army {

enum class Pooled { enemy, text, orb, unit, effect, worker };

class HeroPoolPlayer : public engine::ObjectPool {
public:
    static inline engine::Ref<HeroPoolPlayer> current;

    /// The T of an idle copy, for the caller to set up and activate.
    template <class T>
    static T& Take(Pooled kind) {
        return *current->GetPoolObject(static_cast<int>(kind))->Get<T>();
    }

private:
    void OnCreate() override { current = this; }
};

/// Has a template for each element.
class PoolSkill : public engine::ObjectPool {
public:
    static inline engine::Ref<PoolSkill> current;

private:
    void OnCreate() override { current = this; }
};

}  // namespace army
