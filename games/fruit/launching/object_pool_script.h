// A pool of one kind of thing to throw.
#pragma once

#include "games/fruit/common.h"

namespace fruit {

class ObjectPoolScript : public ObjectPool {
public:
    static inline Ref<ObjectPoolScript> current;  // the one that was created last

    explicit ObjectPoolScript(Template pooledObject, int pooledAmount = 20, bool willGrow = true) {
        Pool = {std::move(pooledObject)};
        PoolCount = pooledAmount;
        Willgrow = willGrow;
    }

    Ref<Object> GetPooledObject() { return GetPoolObject(0); }

private:
    void OnCreate() override { current = this; }
};

}  // namespace fruit
