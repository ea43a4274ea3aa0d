// The short-lived things of a battle: flashes, shields, explosions and points.
#pragma once

#include "engine/animation/clip_player.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/visual.h"

namespace tank {

/// Something that reports its end. When it goes with its parent (the field is cleared, the scene closes) it is silent.
class IDestroy : public engine::Component {
public:
    engine::Event<> DestroyEvent;

    void ClearEvent() { DestroyEvent.Clear(); }

private:
    void OnDestroy() override {
        if (!object().parent()->dying()) DestroyEvent.Raise();
    }
};

/// Ends by itself, `TimeLife` seconds after its start.
class TimedObject : public IDestroy {
public:
    float TimeLife;

    explicit TimedObject(float timeLife) : TimeLife(timeLife) {}

private:
    void OnStart() override { object().Destroy(TimeLife); }
};

/// The flash behind which a tank shows up.
class SpawnController : public TimedObject {
public:
    float SpeedAnimation = 1.5f;

    SpawnController() : TimedObject(1) {}

private:
    void OnCreate() override { object().Get<engine::ClipPlayer>()->speed = SpeedAnimation; }
};

class ShieldPlayer : public TimedObject {
public:
    ShieldPlayer() : TimedObject(3.5f) {}
};

class ExplosionController : public IDestroy {
public:
    enum class ExplosionType { Bullet, Object };

    // The names of its clips.
    static constexpr const char* AnimBullet = "Bullet";
    static constexpr const char* AnimObject = "Object";

    void Show(ExplosionType type);
    /// For the event at the end of each clip.
    void DestoyObject() { object().Destroy(); }
};

/// Puts a copy of the explosion on the field, and shows it.
ExplosionController& Explode(const engine::Template& explosion, engine::Vec2 position,
                             ExplosionController::ExplosionType type);

/// Shows the picture of some points on the field for a moment.
void ShowPoints(const engine::Image& points, engine::Vec2 position);

/// While it is enabled, its target fades out and in, by a fixed step a frame.
class FlashSprite : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> Target;
    float SpeedFlash = 6;  // fades a second
    float AlfaStart = 1;
    float AlfaFinish = 0;

private:
    void OnEnable() override;
    void OnDisable() override { Target->alpha = AlfaStart; }
    void OnFrame() override;

    float progress_ = 0;
    bool returning_ = false;
};

}  // namespace tank
