// The blade. It follows the finger, and cuts with rays along the finger's way and with the trigger on its first child.
#pragma once

#include <deque>

#include "games/fruit/common.h"
#include "games/fruit/slicing/cut_class.h"

namespace fruit {

class ZQBTouchSlicer : public Component {
public:
    static inline Ref<ZQBTouchSlicer> currentSlicer;

    /// Heeds the pointer alone, and grabs for as long as it is held, also at rest.
    bool emulateTouchesWithMouse = false;
    bool useColliderAndRaycast = true;
    LayerMask sliceableObjects = LayerMask::All();
    std::size_t maxQueueSize = 4;
    float minimumSliceDistanceForAudio = 12;  // units
    float minimumTimeBetweenSwipes = 0.08f;   // seconds of swiping: a quick flick lasts five frames
    std::vector<std::string> swordSlashSounds;

    /// From where the blade was a few frames ago to where it is.
    Vec2 GetSlicerDirection() const;
    float GetDistanceOfSliceGesture() const { return glm::length(GetSlicerDirection()); }
    CutClass SpawnProperFruitDebris() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    void Follow(const Touch& touch);
    void GrabSlicingDevice(const Touch& touch);
    void ReleaseSlicingDevice();
    void ActivateColliderAfterDelay() { sliceColliderParent().SetActive(true); }
    void CheckForRaycastHit(Vec2 fingerPos);
    void Cut(Volume& target);
    void PlaySwipeSound();
    Object& sliceColliderParent() const { return object().Child(0); }

    std::deque<Vec2> positionQueue;  // one a frame, oldest first
    float swordSwipeCounter = 0;     // seconds until the next swipe may sound
};

}  // namespace fruit
