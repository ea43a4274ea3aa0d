// The long descent: the camera's scroll, and the groups of spikes that it shakes loose.
#pragma once

#include <array>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"

namespace trap {

/// Rides at the top of the screen, and takes the camera down with it.
class ScrollCameraAndCollider : public engine::Component {
public:
    static constexpr engine::Vec2 home{0, 2.33f};
    static constexpr float lowestCameraY = -34.62f;

    engine::Ref<engine::Object> gameCamera;
    float scrollSpeed = 1.2f;
    std::array<engine::Ref<engine::ClipPlayer>, 3> spikeGroupFallAnims;  // spikeGroupFall1Anim to spikeGroupFall3Anim

    void StartScrollingCamera();
    void ResetAll();

private:
    void OnLateFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool scrollCamera = false;
};

/// Hands a group's spikes from one pivot to the other, so that its clip can swing them from either end.
class SpikeGroupFallManager : public engine::Component {
public:
    engine::Ref<engine::Object> leftPivot;
    engine::Ref<engine::Object> rightPivot;
    std::vector<engine::Ref<engine::Object>> allChildren;

    void SwitchParent() { HangOn(*rightPivot); }
    void SwitchParent2() { HangOn(*leftPivot); }
    void ResetGroupSpike() { object().SetActive(false); }
    void ResetAll();

private:
    void HangOn(engine::Object& pivot);
};

}  // namespace trap
