/*
 * Launches the ball and settles what its hits do. A brick is knocked out through SetBrickStanding
 * and handed to the AnimationTriggerManager's list, while the paddle gives a push sideways.
 * SetBrickStanding works both ways, so the same function can put a brick back.
 */
#include "games/trap/levels/pong.h"

#include "engine/core/object.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "games/trap/levels/animation_trigger_manager.h"
#include "games/trap/sound_manager.h"
#include "games/trap/tags.h"

namespace trap {

using engine::Body;
using engine::BodyType;
using engine::Collider;
using engine::Collision;
using engine::Object;
using engine::Particles;
using engine::Sprite;

void PongBallScript::AddForceAndBegin() {
    Body& body = *object().Get<Body>();
    body.type = BodyType::dynamic;
    body.AddImpulse(launch);
    SoundManager::_instance->PlayEffect("trap/drop");
}

void PongBallScript::OnCollisionEnter(const Collision& collision) {
    Body& body = *object().Get<Body>();
    Object& other = collision.other.object();
    const bool isBrick = other.tag == tags::pongBrick;
    if (isBrick) {
        // The flag lets only the first brick give the lift, however many follow.
        if (!std::exchange(forceAdded, true)) body.AddForce(lift);
        SetBrickStanding(other, false);
        AnimationTriggerManager::instance->AddBrickToList(other);
    }
    if (other.name == "PongPlatform") body.AddForce(push);
    SoundManager::_instance->PlayEffect(isBrick ? "trap/crack" : "trap/bounce");
}

void SetBrickStanding(Object& brick, bool standing) {
    brick.Get<Collider>()->SetEnabled(standing);
    brick.Get<Sprite>()->SetEnabled(standing);
    // The first child must be the spikes, so that they vanish with the brick.
    brick.Child(0).SetActive(standing);
    if (!standing) brick.Get<Particles>()->Emit(12);
}

}  // namespace trap
