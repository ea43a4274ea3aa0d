// The names by which the trap platformer's objects know one another: their tags, and their physics layers.
#pragma once

namespace trap {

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

}  // namespace trap
