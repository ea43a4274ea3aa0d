// The build list of scenes, and loading them. A load takes effect at the end of the frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

struct Scene {
    std::string name;
    Template build;  // gets the scene's root object
};

class Scenes {
public:
    /// Replaces every loaded scene. A name is matched exactly first, then without regard to case. An unknown scene
    /// logs an error, gives false and changes nothing.
    static bool Load(int index);
    static bool Load(std::string_view name);
    /// Loads a scene beside those that are there.
    static bool LoadAdded(std::string_view name);

    /// Of the scene that was last loaded alone.
    static int CurrentIndex();
    static std::string CurrentName();

    // For the frame loop.
    static void SetBuildList(std::vector<Scene> scenes);
    /// True if it closed the scenes that were open.
    static bool LoadRequested();
};

}  // namespace engine
