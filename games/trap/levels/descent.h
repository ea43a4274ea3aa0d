// The long descent: the camera's scroll, and the groups of spikes that it shakes loose.
#pragma once

#include <array>

#include "games/trap/common.h"

namespace trap {

/// Rides at the top of the screen, and takes the camera down with it.
class ScrollCameraAndCollider : public Component {
public:
    static constexpr Vec2 home{0, 2.33f};
    static constexpr float lowestCameraY = -34.62f;

    Ref<Object> gameCamera;
    float scrollSpeed = 1.2f;
    std::array<Ref<ClipPlayer>, 3> spikeGroupFallAnims;  // spikeGroupFall1Anim to spikeGroupFall3Anim

    void StartScrollingCamera();
    void ResetAll();

private:
    void OnLateFrame() override;
    void OnTriggerEnter(Collider& other) override;

    bool scrollCamera = false;
};

/// Hands a group's spikes from one pivot to the other, so that its clip can swing them from either end.
class SpikeGroupFallManager : public Component {
public:
    Ref<Object> leftPivot;
    Ref<Object> rightPivot;
    std::vector<Ref<Object>> allChildren;

    void SwitchParent() { HangOn(*rightPivot); }
    void SwitchParent2() { HangOn(*leftPivot); }
    void ResetGroupSpike() { object().SetActive(false); }
    void ResetAll();

private:
    void HangOn(Object& pivot);
};

}  // namespace trap
