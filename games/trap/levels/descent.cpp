/*
 * Moves a collider and the camera down the descent together, and sets off groups of spikes as that
 * collider meets their zones. StartScrollingCamera raises the flag that lets OnLateFrame run, and
 * the flag drops by itself at the lowest point. ResetAll also puts back each spike group through
 * its SpikeGroupFallManager, which rehangs the spikes on a pivot.
 */
#include "games/trap/levels/descent.h"

#include <fmt/core.h>

#include "engine/animation/clip_player.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "games/trap/trap_game_manager.h"

namespace trap {

using engine::ClipPlayer;
using engine::Collider;
using engine::Object;
using engine::Ref;
using engine::Time;
using engine::Vec2;

void ScrollCameraAndCollider::StartScrollingCamera() {
    scrollCamera = true;
    TrapGameManager::instance->dontResetCamera = true;
}

void ScrollCameraAndCollider::OnLateFrame() {
    if (!scrollCamera) return;
    // The camera's height is this object's offset from home, so no separate counter is kept. At
    // 1.2 units per second, reaching -34.62 takes about 28.9 seconds.
    const float cameraY = std::max(object().position().y - home.y - scrollSpeed * Time::Delta(), lowestCameraY);
    object().SetPosition(home + Vec2{0, cameraY});
    gameCamera->SetPosition(Vec2{0, cameraY});
    // The clamp returns lowestCameraY itself at the end, so this exact comparison turns false and
    // stops the scroll.
    scrollCamera = cameraY > lowestCameraY;
}

void ScrollCameraAndCollider::OnTriggerEnter(Collider& other) {
    for (std::size_t i = 0; i < spikeGroupFallAnims.size(); ++i) {
        // Zone names count from 1: "L_9SpikeGroupFall1" plays entry 0.
        if (other.object().name != fmt::format("L_9SpikeGroupFall{}", i + 1)) continue;
        spikeGroupFallAnims[i]->object().SetActive(true);
        spikeGroupFallAnims[i]->Play();
    }
}

void ScrollCameraAndCollider::ResetAll() {
    scrollCamera = false;
    for (const Ref<ClipPlayer>& group : spikeGroupFallAnims) {
        group->object().SetActive(false);
        group->Stop();
        group->object().Get<SpikeGroupFallManager>()->ResetAll();
    }
    object().SetPosition(home);
}

/// Each group has its own pose at rest. Their clips hang the spikes on the pivot they swing from first.
void SpikeGroupFallManager::ResetAll() {
    const std::string& name = object().name;
    if (name == "FirstObstacles (4)") {
        rightPivot->SetLocalRotation(0);
        SwitchParent2();
        object().SetLocalPosition({0, -13.69f});
    } else if (name == "FirstObstacles (5)") {
        leftPivot->SetLocalRotation(0);
        SwitchParent();
        object().SetLocalPosition({0.651f, -23.72f});
    } else if (name == "FirstObstacles (6)") {
        leftPivot->SetLocalPosition({-0.35f, -21.5f});
        leftPivot->SetLocalRotation(0);
    }
}

void SpikeGroupFallManager::HangOn(Object& pivot) {
    // The hand-over comes up to a frame after the swing has levelled out, and must not leave the row askew.
    for (const Ref<Object>& each : {leftPivot, rightPivot}) each->SetLocalRotation(0);
    // The spikes come from a fixed list, not from a pivot's children, so it doesn't matter which
    // pivot holds them now.
    for (const Ref<Object>& spike : allChildren) spike->SetParent(pivot);
}

}  // namespace trap
