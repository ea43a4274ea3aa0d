// What every file of the trap platformer starts from.
#pragma once

#include "services/common.h"

namespace trap {

using namespace services;

/// The game's two sets of levels, each with its own progress, which the player knows as worlds.
enum class LevelSet { classic, newWorld };
enum class CurrentControls { normal, underWater, submarine };

namespace tags {
inline constexpr const char* player = "Player";
inline constexpr const char* finish = "FinishTag";
inline constexpr const char* gameTrigger = "GameTrigger";
inline constexpr const char* submarine = "Submarine";
inline constexpr const char* obstacle = "Obstacle";
inline constexpr const char* spikeBall = "SpikeBall";
inline constexpr const char* bombExplosion = "BombExplosion";
inline constexpr const char* wall = "WallColliders";
inline constexpr const char* pongJoystick = "PongJoystick";
inline constexpr const char* pongBall = "PongBall";
inline constexpr const char* pongBrick = "BallGameDownTrigger";
}  // namespace tags

/// What can be stood on lies on the default layer, or on `swing`.
namespace layers {
inline constexpr const char* player = "Player";
inline constexpr const char* zones = "Zones";
inline constexpr const char* swing = "SwingingBrick";
inline constexpr const char* notForPlayer = "DoesntCollideWithPlayer";
}  // namespace layers

/// The indexes of the levels that have rules of their own.
namespace levels {
inline constexpr int firstUnderwater = 5;
inline constexpr int cannon = 6;
inline constexpr int submarineDock = 7;
inline constexpr int descent = 8;
inline constexpr int surfacing = 9;
inline constexpr int firstIce = 10;
inline constexpr int newWorldEnd = 18;
}  // namespace levels

inline bool Contains(std::string_view name, std::string_view keyword) {
    return name.find(keyword) != name.npos;
}

inline void SetX(Object& object, float x) {
    object.SetPosition(Vec2{x, object.position().y});
}

/// This frame's share of a move at that speed. True on arrival.
inline bool Approach(Object& object, Vec2 target, float speed) {
    const Vec2 next = MoveToward(Vec2{object.position()}, target, speed * Time::Delta());
    object.SetPosition(next);
    return next == target;
}

/// Stops a clip and puts what it moves back where it starts.
inline void Rewind(ClipPlayer& animation) {
    animation.Stop();
    animation.Sample();
}

inline void ActivateChildren(Object& parent) {
    for (Object* child : parent.Children()) child->SetActive(true);
}

}  // namespace trap
