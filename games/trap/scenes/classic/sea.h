// What the levels under water share.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "games/trap/scenes/level.h"
#include "games/trap/tags.h"

namespace trap {

/// Air above a rippling surface. The terrain hides what is too wide.
inline engine::Object& AddAir(engine::Object& parent, std::string name, engine::Vec2 surface, int width, float height) {
    const engine::Vec2 size{static_cast<float>(width) * tile, height};
    engine::Object& air = parent.AddChild("Air", surface);
    AddPicture(air, "air", {0, height / 2}, order::decor - 2, size);
    AddArea(air, std::move(name), "", {0, height / 2}, size);
    engine::Object& waves = air.AddChild("Waves");
    waves.Add<WaterTopAnimation>();
    for (int i = -1; i < width; ++i)
        AddPicture(waves, "wave", {(static_cast<float>(i) + 0.5f) * tile - size.x / 2, 0}, order::decor - 1);
    return air;
}

/// The player comes into these levels as a swimmer, and so is handed the submarine at the start point.
inline void StartInSubmarine(Level& level) {
    AddArea(level.Start(), "Aboard", tags::submarine, {}, engine::Vec2{0.2f});
}

}  // namespace trap
