// A pool of one kind of thing to throw.
#pragma once

#include "engine/core/object.h"
#include "engine/core/pool.h"
#include "engine/core/ref.h"

namespace fruit {

class ObjectPoolScript : public engine::ObjectPool {
public:
    static inline engine::Ref<ObjectPoolScript> current;  // the one that was created last

    explicit ObjectPoolScript(engine::Template pooledObject, int pooledAmount = 20, bool willGrow = true) {
        Pool = {std::move(pooledObject)};
        PoolCount = pooledAmount;
        Willgrow = willGrow;
    }

    engine::Ref<engine::Object> GetPooledObject() { return GetPoolObject(0); }

private:
    void OnCreate() override { current = this; }
};

}  // namespace fruit
