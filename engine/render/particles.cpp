/*
 * Steps a list of short-lived images and draws them as quads. Advance earns births from the rate,
 * has Emit roll their values from the style, then moves and ages the whole list and drops the
 * dead. Draw and Extent read that list through the same PoseOf, so the area reported matches what
 * is drawn.
 */
#include "engine/render/particles.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace engine {
namespace {

/// The image, as large as fits in a square of side 1.
Rect UnitShape(const Image::Region& region) {
    // The longer side becomes 1, so a 40 x 20 image gives 1 x 0.5, and a particle's size is the
    // length of its longer side.
    return Rect::Around({}, region.size / std::max(region.size.x, region.size.y));
}

}  // namespace

void Particles::Emit(int count) {
    Rng& random = DecorRandom();
    const auto within = [&random](Vec2 range) { return random.Float(range.x, range.y); };
    const auto around = [&random](float width) { return random.Float(-width / 2, width / 2); };

    for (int i = 0; i < count; ++i) {
        const Vec2 heading = UnitVector(style.direction + around(style.spread));
        particles_.push_back({
            .birthplace = object().position(),
            .offset = {around(style.area.x), around(style.area.y)},
            .velocity = heading * within(style.speed),
            .size = within(style.size),
            .angle = style.spin == Vec2{0} ? 0 : around(360),
            .spin = within(style.spin),
            .life = within(style.life),
            .color = random.Pick(style.colors),
        });
    }
}

void Particles::Prewarm(float seconds) {
    constexpr float stride = 0.25f;
    // Only whole strides pass: 1.1 seconds makes 4 of them. Stepping spreads the births over time,
    // where one long step would give them all the same age.
    for (int left = static_cast<int>(seconds / stride); left > 0; --left) Advance(stride);
}

void Particles::OnAnimate() {
    Advance(style.realTime ? Time::frame : Time::Delta());
    if (destroyWhenDone && particles_.empty()) object().Destroy();
}

void Particles::Advance(float seconds) {
    // At 30 a second and 60 frames a second, each frame earns 0.5, so one is born every second
    // frame.
    owed_ += style.rate * seconds;
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);

    // Exponential, so that two half steps slow a particle as much as one whole step.
    const float keptSpeed = std::exp(-style.drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity - Vec2{0, style.gravity * seconds}) * keptSpeed;
        particle.offset += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

Affine Particles::PoseOf(const Particle& particle, const Affine& fromWorld, float pixel) const {
    const float lived = particle.age / particle.life;
    // Only the birthplace goes through the world, so moving the object leaves living particles
    // behind.
    return Affine::Of(fromWorld.Point(particle.birthplace) + particle.offset * pixel, particle.angle,
                      Vec2{particle.size * pixel * Lerp(1.0f, style.endScale, lived)});
}

void Particles::Draw(Painter& painter) const {
    if (!style.image) return;
    constexpr float fadeOut = 0.4f;  // the share of a life that it takes
    const Image::Region& region = style.image.region();
    const Rect shape = UnitShape(region);
    const Affine fromWorld = object().toWorld().Inverse();
    const float pixel = painter.placement().pixel;

    for (const Particle& particle : particles_) {
        const float lived = particle.age / particle.life;
        Color tint = particle.color * color;
        // Full until 0.6 of the life, then down to nothing: at 0.8 it is 0.2 / 0.4 = 0.5. A fadeIn
        // of 0 never reaches the division.
        tint.a *= Clamp01((1 - lived) / fadeOut) * (lived < style.fadeIn ? lived / style.fadeIn : 1);
        const Affine pose = PoseOf(particle, fromWorld, pixel);
        std::array<Corner, 4> corners = Painter::Corners(shape, region.uv, tint, tint);
        for (Corner& corner : corners) corner.position = pose.Point(corner.position);
        painter.Quad(region.page, corners, style.blend);
    }
}

std::optional<Rect> Particles::Extent(const Placement& placement) const {
    if (!style.image || particles_.empty()) return std::nullopt;
    const Rect shape = UnitShape(style.image.region());
    const Affine fromWorld = object().toWorld().Inverse();
    std::optional<Rect> extent;
    for (const Particle& particle : particles_) {
        const Rect area = (placement.toScreen * PoseOf(particle, fromWorld, placement.pixel)).Bounds(shape);
        // Starts from the first area, as an empty rectangle would pull in the origin.
        extent = extent ? extent->Union(area) : area;
    }
    return extent;
}

}  // namespace engine
