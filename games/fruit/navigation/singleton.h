// The base of a component of which a run has one, made when it is first asked for.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/run_state.h"
#include "engine/core/world.h"

namespace fruit {

// Gives access to a single T, which it caches, looks for among the live objects or, failing that,
// makes. Destroying a T sets a flag in the run's state, and from then on Instance returns null, so
// callers that may run during shutdown must check the result.
template <class T>
class Singleton : public engine::Component {
public:
    /// Empty once a T has been destroyed.
    static engine::Ref<T> Instance() {
        if (engine::RunState<Fate>().applicationIsQuitting) {
            engine::Log("{} was already destroyed on quit, and will not be created again", Name());
            return nullptr;
        }
        if (!instance) instance = FindOrCreate();
        return instance;
    }

private:
    struct Fate {
        bool applicationIsQuitting = false;
    };

    static std::string Name() {
        const std::string qualified = engine::TypeName(typeid(T));
        // "fruit::Fader" gives "Fader". With no colon rfind returns npos, and adding 1 wraps to 0,
        // which keeps the whole name.
        return qualified.substr(qualified.rfind(':') + 1);
    }

    static engine::Ref<T> FindOrCreate() {
        const auto found =
            engine::FindObjects([](const engine::Object& object) { return static_cast<bool>(object.Get<T>()); });
        // Duplicates are only reported; the first one found is used.
        if (found.size() > 1)
            engine::LogError("there should never be more than one {}; reopening the scene may fix it", Name());
        engine::Log("{} {}", found.empty() ? "creating the" : "using the existing", Name());
        if (!found.empty()) return found.front()->template Get<T>();

        engine::Object& holder = engine::Spawn([](engine::Object& object) { object.Add<T>(); });
        holder.name = Name() + " (Singleton)";
        // Only a holder made here is persisted; a T that was found stays on its object as it was.
        holder.Persist();
        return holder.Get<T>();
    }

    void OnDestroy() override { engine::RunState<Fate>().applicationIsQuitting = true; }

    static inline engine::Ref<T> instance;
};

}  // namespace fruit
