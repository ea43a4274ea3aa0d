/*
 * Moves sparks, stars, water and platforms from point to point. They share Route, which steps an
 * index through a list of points; each mover's frame method calls Advance and decides what happens
 * at the end: start over, be destroyed or stand still. An empty route counts as finished, which is
 * how a mover at rest is represented.
 */
#include "games/trap/levels/path_movers.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/palette.h"
#include "games/trap/helpers.h"
#include "games/trap/levels/animation_trigger_manager.h"

namespace trap {

using engine::Collider;
using engine::Collision;
using engine::Object;
using engine::Sprite;
using engine::Time;
namespace palette = engine::palette;

Route Route::ThroughChildren(const Object& parent, int count) {
    Route route;
    // World positions are copied once, so the route stays put when the parent moves and carries
    // its children along. The parent needs at least count children.
    for (int i = 0; i < count; ++i) route.points.emplace_back(parent.Child(i).position());
    return route;
}

bool Route::Advance(Object& traveller, float speed) {
    if (finished() || !Approach(traveller, points[currentIndex], speed)) return false;
    ++currentIndex;
    return true;
}

void MoveStarParticle::Activate() {
    activated = false;
    starParticle->Get<Sprite>()->color = palette::sun.light;
}

void MoveStarParticle::OnFrame() {
    route_.Advance(*starParticle, moveSpeed);
    if (route_.finished()) route_.currentIndex = 0;
}

void MoveStarParticle::OnCollisionEnter(const Collision&) {
    if (!iceBlocks || std::exchange(activated, true)) return;
    AnimationTriggerManager::instance->W1L11DecrementScale();
    starParticle->Get<Sprite>()->color = palette::leaf.light;
}

void W2L14MovingStar::ResetPlatform() {
    isMoving = false;
    object().SetPosition(startPos);
}

void W2L14MovingStar::OnFrame() {
    if (!isMoving) return;
    object().Rotate(rotateSpeed * Time::Delta());
    route.Advance(object(), moveSpeed);
    // The route must be filled before the first frame, or the star is destroyed at once.
    if (route.finished()) object().Destroy();
}

void W2L14MovingStar::OnTriggerEnter(Collider& other) {
    Object& touched = other.object();
    if (Contains(touched.name, "MovingStarBreakPipe")) AnimationTriggerManager::instance->W2L14BreakPipe(touched.name);
    if (Contains(touched.name, "MovingStarObject")) {
        touched.Destroy();
        object().Destroy();
    }
}

void MovePipeWater::OnFrame() {
    if (!route_.Advance(object(), moveSpeed)) return;
    // This return must come before the points are read, as currentIndex is now past the last one.
    if (route_.finished()) return object().Destroy();
    // Advance has just raised the index, so index - 1 exists. From (1, 0) to (1, 5) the x values
    // match exactly and the water turns to 90 degrees.
    const bool runsUpright = route_.points[route_.currentIndex].x == route_.points[route_.currentIndex - 1].x;
    object().SetRotation(runsUpright ? 90 : 0);
}

void W2L15PlatMoveHandler::OnBoarded() {
    // Boarding in mid-ride changes nothing; boarding after arrival starts again from the first
    // point.
    if (route_.finished()) route_ = {pointsL15};
}

void W2L15PlatMoveHandler::ResetPlatform() {
    route_ = {};
    object().SetPosition(startPos);
}

void WaterTopAnimation::OnFrame() {
    object().Translate({moveSpeed * Time::Delta(), 0});
    if (object().localPosition().x >= endX) object().SetLocalPosition(startPos);
}

}  // namespace trap
