/*
 * Starts explosions and rising points, and runs flashes. Explode and ShowPoints put their objects
 * among the field's other objects, so clearing the field removes them too. FlashSprite moves its
 * target's alpha back and forth, frame by frame.
 */
#include "games/tank/battle/effects.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "games/tank/battle/field_controller.h"
#include "games/tank/battle/layers.h"
#include "games/tank/consts.h"

namespace tank {

using engine::Clamp01;
using engine::ClipPlayer;
using engine::Image;
using engine::Lerp;
using engine::MoveTo;
using engine::Object;
using engine::Ref;
using engine::Sprite;
using engine::Template;
using engine::Time;
using engine::Vec2;

void ExplosionController::Show(ExplosionType type) {
    const Ref<ClipPlayer> animator = object().Get<ClipPlayer>();
    if (!animator) return;
    const char* clip = type == ExplosionType::Bullet ? AnimBullet : AnimObject;
    animator->Play(clip);
    animator->Sample(clip);
}

ExplosionController& Explode(const Template& explosion, Vec2 position, ExplosionController::ExplosionType type) {
    // The template must carry an ExplosionController, since the caller gets a reference to it.
    auto& controller = *FieldController::Instance->AddOtherObject(explosion, position).Get<ExplosionController>();
    controller.Show(type);
    return controller;
}

void ShowPoints(const Image& points, Vec2 position) {
    constexpr Vec2 rise{0, 0.4f};
    const auto build = [&points](Object& label) {
        label.name = points.name();
        label.Add<Sprite>(points).order = orders::effect;
    };
    Object& label = FieldController::Instance->AddOtherObject(build, position);
    MoveTo(label, position + rise, Consts::TimeDestroyObjectPoints);
    // The same duration as the move, so the label goes as it reaches its full rise of 0.4.
    label.Destroy(Consts::TimeDestroyObjectPoints);
}

void FlashSprite::OnEnable() {
    progress_ = 0;
    returning_ = false;
    Target->alpha = AlfaStart;
}

void FlashSprite::OnFrame() {
    // The turn waits for the frame after progress reaches 1, so the end value is shown for a frame
    // before the fade reverses.
    if (progress_ >= 1) {
        progress_ = 0;
        returning_ = !returning_;
    }
    // At a speed of 6 and 60 frames a second a step is 0.1, so a fade takes about ten frames.
    progress_ = Clamp01(progress_ + Time::frame * SpeedFlash);
    Target->alpha = Lerp(AlfaStart, AlfaFinish, returning_ ? 1 - progress_ : progress_);
}

}  // namespace tank
