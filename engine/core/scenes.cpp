/*
 * Changes scenes in two phases: Load and LoadAdded only record build list indices, and
 * LoadRequested later closes and opens scenes through the World. All of it shares one SceneState
 * per run, and a name or index is checked against the build list when it is requested, so the list
 * has to be set first.
 */
#include "engine/core/scenes.h"

#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct SceneState {
    std::vector<Scene> buildList;
    int current = -1;
    std::optional<int> requested;
    std::vector<int> requestedBeside;
};

std::optional<int> IndexOf(std::string_view name) {
    const std::vector<Scene>& scenes = RunState<SceneState>().buildList;
    auto found = std::ranges::find(scenes, name, &Scene::name);
    if (found == scenes.end()) {
        // Reached only when no name matches exactly, so of two names that differ in case alone the
        // exact one wins.
        found = std::ranges::find(scenes, Lowercase(name), [](const Scene& scene) { return Lowercase(scene.name); });
    }
    if (found != scenes.end()) return static_cast<int>(found - scenes.begin());
    LogError("there is no scene \"{}\"", name);
    return std::nullopt;
}

void Open(int index) {
    const Scene& scene = RunState<SceneState>().buildList[index];
    RunState<World>().OpenScene(scene.name, scene.build);
}

}  // namespace

bool Scenes::Load(int index) {
    SceneState& state = RunState<SceneState>();
    if (index < 0 || index >= std::ssize(state.buildList)) {
        LogError("there is no scene {}", index);
        return false;
    }
    state.requested = index;
    // A full load drops what was requested beside an earlier one: LoadAdded("A") then Load("B")
    // opens only B, while the other order opens B, then A.
    state.requestedBeside.clear();
    return true;
}

bool Scenes::Load(std::string_view name) {
    const std::optional<int> index = IndexOf(name);
    return index && Load(*index);
}

bool Scenes::LoadAdded(std::string_view name) {
    const std::optional<int> index = IndexOf(name);
    if (index) RunState<SceneState>().requestedBeside.push_back(*index);
    return index.has_value();
}

int Scenes::CurrentIndex() {
    return RunState<SceneState>().current;
}

std::string Scenes::CurrentName() {
    const SceneState& state = RunState<SceneState>();
    return state.current < 0 ? "" : state.buildList[state.current].name;
}

void Scenes::SetBuildList(std::vector<Scene> scenes) {
    RunState<SceneState>().buildList = std::move(scenes);
}

bool Scenes::LoadRequested() {
    SceneState& state = RunState<SceneState>();
    // Taken out before anything closes or opens, so a Load made by a hook meanwhile is kept for
    // the next call.
    const std::optional<int> index = std::exchange(state.requested, std::nullopt);
    if (index) {
        RunState<World>().CloseScenes();
        // Set before the scene is built, so code that runs during the build already reads the new
        // index.
        state.current = *index;
        Open(*index);
    }
    for (const int beside : std::exchange(state.requestedBeside, {})) Open(beside);
    return index.has_value();
}

}  // namespace engine
