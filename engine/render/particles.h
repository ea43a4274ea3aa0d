// Throws out small images that fly, spin and fade: sparks, confetti, snow, juice.
#pragma once

#include "engine/render/painter.h"

namespace engine {

/// Lengths are design pixels, times are seconds. A pair is a range to draw from.
struct ParticleStyle {
    Image image;
    std::vector<Color> colors{Color{}};
    int burst = 0;   // thrown when it is enabled
    float rate = 0;  // thrown each second
    Vec2 area{0};    // the box round the object in which they are born
    float direction = 90;
    float spread = 360;  // degrees in all, round the direction
    Vec2 speed{100, 200};
    Vec2 life{0.5f, 0.8f};
    Vec2 size{12, 20};
    Vec2 spin{0};  // degrees a second
    float endScale = 0.5f;
    float gravity = 0;  // downward
    float drag = 0;     // how fast the speed dies away, per second
    float fadeIn = 0;   // the share of a life that it takes
    Blend blend = Blend::normal;
    bool realTime = false;
};

class Particles : public Graphic {
public:
    ParticleStyle style;
    /// Destroys the object once the last particle has gone: for a one-off burst.
    bool destroyWhenDone = false;

    explicit Particles(ParticleStyle particleStyle) : style(std::move(particleStyle)) {}

    void Emit(int count);
    /// Lets that much time pass at once, so that a steady stream is there from the first frame.
    void Prewarm(float seconds);

    void Draw(Painter& painter) const override;
    /// Round the particles that are alive.
    std::optional<Rect> Extent(const Placement& placement) const override;

private:
    struct Particle {
        Vec2 birthplace;  // in the world, so that a moving emitter leaves a trail
        Vec2 offset;
        Vec2 velocity;
        float size;
        float angle;
        float spin;
        float life;
        Color color;
        float age = 0;
    };

    /// In the object's own units, with a design pixel of that size there.
    Affine PoseOf(const Particle& particle, const Affine& fromWorld, float pixel) const;

    void OnEnable() override { Emit(style.burst); }
    void OnDisable() override { particles_.clear(); }
    void OnAnimate() override;
    void Advance(float seconds);

    std::vector<Particle> particles_;
    float owed_ = 0;  // the fraction of a particle that the rate has earned so far
};

}  // namespace engine
