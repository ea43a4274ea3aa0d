// Small steps that many of the trap platformer's files take: a keyword in a name, and moving or resetting objects.
#pragma once

#include <string_view>

#include "engine/animation/clip_player.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace trap {

inline bool Contains(std::string_view name, std::string_view keyword) {
    return name.find(keyword) != name.npos;
}

inline void SetX(engine::Object& object, float x) {
    object.SetPosition(engine::Vec2{x, object.position().y});
}

/// This frame's share of a move at that speed. True on arrival.
inline bool Approach(engine::Object& object, engine::Vec2 target, float speed) {
    const engine::Vec2 next =
        engine::MoveToward(engine::Vec2{object.position()}, target, speed * engine::Time::Delta());
    object.SetPosition(next);
    return next == target;
}

/// Stops a clip and puts what it moves back where it starts.
inline void Rewind(engine::ClipPlayer& animation) {
    animation.Stop();
    animation.Sample();
}

inline void ActivateChildren(engine::Object& parent) {
    for (engine::Object* child : parent.Children()) child->SetActive(true);
}

}  // namespace trap
