// Pools: copies of templates that are reused instead of being built again. A copy goes back by being deactivated.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace engine {

class ObjectPool : public Component {
public:
    std::vector<Template> Pool;
    int PoolCount = 5;  // copies of each template to begin with
    bool Willgrow = true;

    /// The first inactive copy of that template, for the caller to set up and activate. When all are in use: a new
    /// one, or none if the pool may not grow.
    Ref<Object> GetPoolObject(int index);

    /// The copies of that template, in the order in which they were made.
    const std::vector<Ref<Object>>& Copies(int index);

private:
    void OnStart() override { Fill(); }
    void Fill();
    Object& MakeCopy(int index);

    std::vector<std::vector<Ref<Object>>> copies_;
};

}  // namespace engine
