#include "games/army/battle/figure.h"

#include "engine/animation/clip.h"
#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace army {

using engine::Camera;
using engine::Clip;
using engine::Key;
using engine::Lerp;
using engine::MoveToward;
using engine::Time;
using engine::Vec2;
using engine::Vec3;
namespace ease = engine::ease;

namespace {

constexpr std::array clipNames{"Run", "Attack", "Idle", "Die"};  // by Pose
constexpr float flinchSeconds = 0.16f;

/// Keys that go from one value to another and back, in that time.
template <class T>
std::vector<Key<T>> Swing(float seconds, T from, T to) {
    return {{0, from}, {seconds / 2, to, ease::InOut}, {seconds, from, ease::InOut}};
}

// The motions are made in design pixels, each `pixel` world units long: the camera's scale leaves them as drawn.

Clip Breathing(const char* name, float) {
    constexpr float period = 1.2f;
    return Clip(name, period)
        .Looping()
        .Scale("Trunk", Swing(period, Vec2{1}, Vec2{1.04f, 0.95f}))
        .Rotation("Trunk/Arm", Swing(period, 3.0f, -5.0f));
}

Clip Walking(const char* name, float pixel) {
    constexpr float period = 0.6f;
    return Clip(name, period)
        .Looping()
        .Rotation("Trunk", Swing(period, -3.0f, 3.0f))
        .Position("Trunk",
                  {{0, {0, 0}}, {0.15f, {0, 4 * pixel}}, {0.3f, {0, 0}}, {0.45f, {0, 4 * pixel}}, {period, {0, 0}}})
        .Rotation("Trunk/BackLimb", Swing(period, -28.0f, 28.0f))
        .Rotation("Trunk/FrontLimb", Swing(period, 28.0f, -28.0f))
        .Rotation("Trunk/Arm", Swing(period, 9.0f, -9.0f));
}

Clip Hopping(const char* name, float pixel) {
    constexpr float period = 0.7f;
    return Clip(name, period)
        .Looping()
        .Position("Trunk", {{0.15f, {0, 0}}, {0.4f, {0, 18 * pixel}, ease::Out}, {0.62f, {0, 0}, ease::In}})
        .Scale("Trunk", Swing(period, Vec2{1.15f, 0.82f}, Vec2{0.92f, 1.1f}));
}

Clip Flying(const char* name, float pixel) {
    constexpr float period = 0.36f;
    return Clip(name, period)
        .Looping()
        .Position("Trunk", Swing(period, Vec2{0}, Vec2{0, 6 * pixel}))
        .Rotation("Trunk/BackLimb", Swing(period, 40.0f, 85.0f))
        .Rotation("Trunk/FrontLimb", Swing(period, 15.0f, -45.0f));
}

Clip Moving(const char* name, Gait gait, float pixel) {
    constexpr std::array byGait{Breathing, Walking, Hopping, Flying};
    return byGait[static_cast<int>(gait)](name, pixel);
}

/// Winds up, and lunges.
Clip Attacking(float facing, float pixel) {
    constexpr float wound = 0.16f, blow = 0.25f, end = 0.5f;
    const float reach = 16 * pixel * facing;
    return Clip("Attack", end)
        .Position("Trunk", {{0, {0, 0}}, {wound, {-0.4f * reach, 0}}, {blow, {reach, 3 * pixel}}, {end, {0, 0}}})
        .Rotation("Trunk", {{0, 0}, {wound, 10 * facing, ease::Out}, {blow, -12 * facing}, {end, 0, ease::InOut}})
        .Rotation("Trunk/Arm", {{0, 0}, {wound, 35 * facing, ease::Out}, {blow, -60 * facing}, {end, 0, ease::InOut}})
        .Event(blow, "StartAtt")
        .Event(end, "EndAtt");
}

/// Is knocked over backwards, as it faces, and shrinks away.
Clip Dying(const char* name, float facing, float pixel) {
    constexpr float fallen = 0.3f, end = 0.55f;
    return Clip(name, end)
        .Position("Trunk", {{0, {0, 0}}, {0.15f, {0, 32 * pixel}, ease::Out}, {fallen, {0, 20 * pixel}, ease::In}})
        .Rotation("Trunk", {{0, 0}, {fallen, 85 * facing, ease::Out}})
        .Scale("Trunk", {{fallen, Vec2{1}}, {end, Vec2{0}, ease::In}})
        .Event(end, "EndDie");
}

}  // namespace

void Figure::Wear(const Costume& costume) {
    const Build& build = costume.build;
    const float size = costume.size * scale;
    const float pixel = 1 / Camera::Main()->pixelsPerUnit;
    height_ = build.height * size * pixel;
    width_ = costume.body.size().x * size * pixel;
    aside_ = Vec2{0};
    object().SetLocalScale(size);
    object().SetLocalPosition(Vec3{0, -height_ / 2, 0});
    puppet.Wear(costume, pixel);
    animator->Add(Moving("Run", build.gait, pixel))
        .Add(Moving("Idle", build.gait == Gait::fly ? Gait::fly : Gait::stand, pixel))
        .Add(Attacking(costume.facing, pixel))
        .Add(Dying("Die", costume.facing, pixel))
        .Add(Dying("Topple", -costume.facing, pixel));
}

void Figure::Play(Pose pose) {
    animator->Play(clipNames[static_cast<int>(pose)]);
}

void Figure::Fall(float room) {
    constexpr float lying = 1.3f;  // of its height, how far behind it the fallen body reaches
    const bool forward = height_ * lying > room;
    animator->Play(forward ? "Topple" : "Die");
}

float Figure::Reach() const {
    constexpr float arms = 0.65f;  // of its width, how far its limbs and its lunge reach from its middle
    return width_ * arms;
}

void Figure::OnFrame() {
    // It darts to a new place, slowing as it gets there: the way left shrinks e-fold every `settle`, and it never
    // goes slower than a walk.
    constexpr float settle = 0.05f;  // seconds
    constexpr float leastGlide = 3;  // units per second
    const Vec3 at = object().localPosition();
    const Vec2 place = aside_ - Vec2{0, height_ / 2};
    const float left = glm::distance(Vec2{at}, place);
    const float step = std::max(left * (1 - std::exp(-Time::Delta() / settle)), leastGlide * Time::Delta());
    const Vec2 now = MoveToward(Vec2{at}, place, step);
    const Vec3 to{now, now.y + height_ / 2 - nearer_};  // its depth goes with how high it is drawn
    if (at != to) object().SetLocalPosition(to);
    if (flinch_ > 0) ShowFlinch(std::max(flinch_ - Time::Delta() / flinchSeconds, 0.0f));
}

void Figure::ShowFlinch(float flinch) {
    flinch_ = flinch;
    puppet.body->flash = 0.4f * flinch;
    puppet.body->object().SetLocalScale(Lerp(Vec2{1}, Vec2{1.08f, 0.92f}, flinch));
}

}  // namespace army
