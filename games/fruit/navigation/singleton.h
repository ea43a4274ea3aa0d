// The base of a component of which a run has one, made when it is first asked for.
#pragma once

#include "games/fruit/common.h"

namespace fruit {

template <class T>
class Singleton : public Component {
public:
    /// Empty once a T has been destroyed.
    static Ref<T> Instance() {
        if (RunState<Fate>().applicationIsQuitting) {
            Log("{} was already destroyed on quit, and will not be created again", Name());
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
        const std::string qualified = TypeName(typeid(T));
        return qualified.substr(qualified.rfind(':') + 1);
    }

    static Ref<T> FindOrCreate() {
        const auto found = FindObjects([](const Object& object) { return static_cast<bool>(object.Get<T>()); });
        if (found.size() > 1)
            LogError("there should never be more than one {}; reopening the scene may fix it", Name());
        Log("{} {}", found.empty() ? "creating the" : "using the existing", Name());
        if (!found.empty()) return found.front()->template Get<T>();

        Object& holder = Spawn([](Object& object) { object.Add<T>(); });
        holder.name = Name() + " (Singleton)";
        holder.Persist();
        return holder.Get<T>();
    }

    void OnDestroy() override { RunState<Fate>().applicationIsQuitting = true; }

    static inline Ref<T> instance;
};

}  // namespace fruit
