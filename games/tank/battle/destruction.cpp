/*
 * Decides what a hit leaves of a metal or brick piece. The shared trigger handler finds the
 * bullet, lets the virtual TakeHit change the piece and name a sound, and plays that sound only if
 * a player fired. Brick remembers the direction of its first hit, on which the result of the
 * second depends.
 */
#include "games/tank/battle/destruction.h"

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "games/tank/audio_manager.h"
#include "games/tank/battle/field_controller.h"

namespace tank {

using engine::BoxCollider;
using engine::Collider;
using engine::Ref;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr float pieceSide = 0.5f;
constexpr float bitSide = pieceSide / 2;
constexpr float bitOffset = bitSide / 2;  // from the centre of the piece to that of a half or a bit

constexpr const char* AudioMetal = "tank/metal";
constexpr const char* AudioArmorPiercingBullet = "tank/metal-break";
constexpr const char* AudioBrick = "tank/brick";

}  // namespace

void DestructionWall::OnTriggerEnter(Collider& other) {
    const Ref<BulletController> bullet = BulletController::Of(other);
    if (!bullet) return;
    const char* sound = TakeHit(*bullet);
    if (bullet->Shooter()) AudioManager::PlaySecondarySound(sound);
}

const char* DestructionWall::TakeHit(const BulletController& bullet) {
    if (!bullet.ArmorPiercing || NotDestruction) return AudioMetal;
    object().Destroy();
    return AudioArmorPiercingBullet;
}

const char* Destruction::TakeHit(const BulletController& bullet) {
    const Direction flight = bullet.DirectionFlight();
    FieldController::Instance->AddOtherObject(crumbs, object().position());
    // The same axis counts from either side: after a first hit flying Top, both Top and Bottom
    // finish the piece.
    if (bullet.ArmorPiercing || isBit_ || (firstHit_ && IsVertical(*firstHit_) == IsVertical(flight))) {
        object().Destroy();
    } else if (firstHit_) {
        // The two directions are on different axes here, so their sum is a corner: Top and then
        // Right give (1, 1).
        KeepBit(VectorOf(*firstHit_) + VectorOf(flight));
    } else {
        CutHalf(flight);
    }
    return AudioBrick;
}

void Destruction::CutHalf(Direction flight) {
    firstHit_ = flight;
    object().Get<Sprite>()->image = halves[static_cast<int>(flight)];
    BoxCollider& box = *object().Get<BoxCollider>();
    // Only the side along the flight shrinks: Top leaves a box of 0.5 by 0.25, and the offset of
    // (0, 0.125) moves it to the far half.
    box.SetSize(pieceSide - glm::abs(VectorOf(flight)) * bitSide);
    box.SetOffset(VectorOf(flight) * bitOffset);
}

void Destruction::KeepBit(Vec2 corner) {
    isBit_ = true;
    object().Get<Sprite>()->image = corner.x == corner.y ? BrickOne2 : BrickOne1;
    BoxCollider& box = *object().Get<BoxCollider>();
    box.SetSize(Vec2{bitSide});
    box.SetOffset({});
    // The object moves onto the bit, so its box needs no offset. Outside gets the opposite shift
    // to go on covering the whole square.
    object().Translate(corner * bitOffset);
    Outside->Translate(-corner * bitOffset);
}

}  // namespace tank
