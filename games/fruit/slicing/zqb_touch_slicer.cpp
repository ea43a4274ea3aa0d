/*
 * Turns touches into cuts and swipe sounds. In each frame Follow moves the blade to the finger,
 * casts rays along the way it came and may play a sound; only then does the blade's position join
 * positionQueue, so that directions are measured against earlier frames. The rays and the child's
 * trigger both end in Cut, which hands a fruit the class worked out from that queue.
 */
#include "games/fruit/slicing/zqb_touch_slicer.h"

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/physics/flight.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/trail.h"
#include "engine/ui/ui.h"
#include "games/fruit/global_value.h"
#include "games/fruit/slicing/destroy_bomb_or_power_up.h"
#include "games/fruit/slicing/destroy_fruit.h"
#include "games/fruit/tags.h"

namespace fruit {

using engine::Camera;
using engine::DecorRandom;
using engine::Flight;
using engine::Input;
using engine::Object;
using engine::Ref;
using engine::Time;
using engine::Touch;
using engine::Trail;
using engine::Ui;
using engine::Vec2;
using engine::Vec3;
using engine::Volume;

namespace {

constexpr float colliderDelay = 0.0125f;  // seconds
constexpr float rayLength = 100;          // units
constexpr float raySpacing = 8;           // design pixels along a stroke

}  // namespace

void ZQBTouchSlicer::OnCreate() {
    currentSlicer = this;
    swordSwipeCounter = minimumTimeBetweenSwipes;
    sliceColliderParent().Get<Volume>()->entered.Add(*this, &ZQBTouchSlicer::Cut);
    sliceColliderParent().SetActive(false);
}

void ZQBTouchSlicer::OnFrame() {
    for (const Touch& touch : Input::Touches()) {
        Follow(touch);
        if (emulateTouchesWithMouse) break;
    }
    // The size must be at least 1, since pop_front on an empty deque is undefined. With 4, a
    // filled queue has the position of four frames ago at its front while Follow runs.
    if (positionQueue.size() >= maxQueueSize) positionQueue.pop_front();
    positionQueue.emplace_back(object().position());
}

void ZQBTouchSlicer::Follow(const Touch& touch) {
    const bool isPaused = Time::Scale() == 0;
    const bool isSwiping = touch.delta != Vec2{0} || (emulateTouchesWithMouse && !touch.ended);
    if (!isPaused && (touch.began || isSwiping)) GrabSlicingDevice(touch);
    if (!isPaused && isSwiping) PlaySwipeSound();
    // Comes last, so that the final stretch of a stroke still cuts, and is done even when paused,
    // so that the trigger is not left on.
    if (touch.ended) ReleaseSlicingDevice();
}

void ZQBTouchSlicer::GrabSlicingDevice(const Touch& touch) {
    if (touch.began) {  // a new stroke owes nothing to the last
        positionQueue.clear();
        if (const Ref<Trail> trail = object().GetBelow<Trail>()) trail->Clear();
    }
    object().SetPosition(Camera::ScreenToWorld(touch.position));
    if (useColliderAndRaycast) {
        Delay("ActivateColliderAfterDelay", colliderDelay, &ZQBTouchSlicer::ActivateColliderAfterDelay);
    }
    // The blade has moved by now, so a selected UI element holds back only the rays.
    if (Ui::Selected()) return;

    // A fast finger passes over whole fruit between two frames. A bomb on its way may put the blade away.
    const int rays = static_cast<int>(glm::length(touch.delta) / raySpacing) + 1;
    for (int left = rays - 1; left >= 0 && running(); --left) {
        CheckForRaycastHit(touch.position - touch.delta * static_cast<float>(left) / static_cast<float>(rays));
    }
}

void ZQBTouchSlicer::ReleaseSlicingDevice() {
    // A touch that ends before colliderDelay is over would otherwise have its trigger switched on
    // after the finger has left.
    CancelDelays();
    sliceColliderParent().SetActive(false);
}

void ZQBTouchSlicer::CheckForRaycastHit(Vec2 fingerPos) {
    const Vec3 origin{Camera::ScreenToWorld(fingerPos), Camera::Main()->object().position().z};
    if (const Ref<Volume> hit = Flight::Raycast(origin, {0, 0, 1}, rayLength, sliceableObjects)) Cut(*hit);
}

void ZQBTouchSlicer::Cut(Volume& target) {
    const Object& hit = target.object();
    if (hit.tag == Tags::fruitTag) hit.Get<DestroyFruit>()->CutFruit(SpawnProperFruitDebris());
    if (hit.tag == Tags::bombOrPowerUpTag) hit.Get<DestroyBombOrPowerUp>()->ActivateDestructionPerObjecType();
}

void ZQBTouchSlicer::PlaySwipeSound() {
    // The counter runs only in frames that swipe. It may fall below zero while the stroke is too
    // short, and the sound then comes as soon as the length suffices.
    swordSwipeCounter -= Time::Delta();
    if (swordSwipeCounter > 0 || GetDistanceOfSliceGesture() <= minimumSliceDistanceForAudio) return;
    PlayIfSoundOn(DecorRandom().Pick(swordSlashSounds));
    swordSwipeCounter = minimumTimeBetweenSwipes;
}

Vec2 ZQBTouchSlicer::GetSlicerDirection() const {
    return positionQueue.empty() ? Vec2{0} : Vec2{object().position()} - positionQueue.front();
}

CutClass ZQBTouchSlicer::SpawnProperFruitDebris() const {
    const Vec2 direction = GetSlicerDirection();
    // With x as the first argument the angle is counted from the y axis: a cut along +y is 0
    // degrees, along +x 90, along -x -90. A stroke without a recorded position has a zero
    // direction, which also gives 0.
    return ClassOfCut(glm::degrees(std::atan2(direction.x, direction.y)));
}

}  // namespace fruit
