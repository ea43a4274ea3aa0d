// The blade. It follows the finger, and cuts with rays along the finger's way and with the trigger on its first child.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/flight.h"
#include "engine/platform/input.h"
#include "games/fruit/slicing/cut_class.h"

namespace fruit {

class ZQBTouchSlicer : public engine::Component {
public:
    static inline engine::Ref<ZQBTouchSlicer> currentSlicer;

    /// Heeds the pointer alone, and grabs for as long as it is held, also at rest.
    bool emulateTouchesWithMouse = false;
    bool useColliderAndRaycast = true;
    engine::LayerMask sliceableObjects = engine::LayerMask::All();
    std::size_t maxQueueSize = 4;
    float minimumSliceDistanceForAudio = 12;  // units
    float minimumTimeBetweenSwipes = 0.08f;   // seconds of swiping: a quick flick lasts five frames
    std::vector<std::string> swordSlashSounds;

    /// From where the blade was a few frames ago to where it is.
    engine::Vec2 GetSlicerDirection() const;
    float GetDistanceOfSliceGesture() const { return glm::length(GetSlicerDirection()); }
    CutClass SpawnProperFruitDebris() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    void Follow(const engine::Touch& touch);
    void GrabSlicingDevice(const engine::Touch& touch);
    void ReleaseSlicingDevice();
    void ActivateColliderAfterDelay() { sliceColliderParent().SetActive(true); }
    void CheckForRaycastHit(engine::Vec2 fingerPos);
    void Cut(engine::Volume& target);
    void PlaySwipeSound();
    engine::Object& sliceColliderParent() const { return object().Child(0); }

    std::deque<engine::Vec2> positionQueue;  // one a frame, oldest first
    float swordSwipeCounter = 0;             // seconds until the next swipe may sound
};

}  // namespace fruit
