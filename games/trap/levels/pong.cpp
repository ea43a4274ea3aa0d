#include "games/trap/levels/pong.h"

#include "games/trap/levels/animation_trigger_manager.h"
#include "games/trap/sound_manager.h"

namespace trap {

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
    brick.Child(0).SetActive(standing);
    if (!standing) brick.Get<Particles>()->Emit(12);
}

}  // namespace trap
