// Moves the puppet of a fighter or a worker. Its origin is on the ground, half its height under its owner's.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/particles.h"
#include "games/army/data/costumes.h"

namespace army {

enum class Pose { run, attack, idle, die };

/// Its attack raises the events "StartAtt" and "EndAtt", and its death "EndDie".
class Figure : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    Puppet puppet;
    engine::Ref<engine::Particles> sparks;
    float scale = 1;  // of a costume's size

    void Wear(const Costume& costume);
    /// Of the costume that it wears, in world units.
    float Height() const { return height_; }
    float Width() const { return width_; }
    /// Draws it that far from its owner, in its owner's units, gliding there; drawn higher, it is drawn further back,
    /// and `nearer` units of depth nearer than that.
    void StandAside(engine::Vec2 offset, float nearer = 0) {
        aside_ = offset;
        nearer_ = nearer;
    }
    void Play(Pose pose);
    /// Plays its death: it falls over backwards, or forwards where that leaves less than `room` behind it, in its
    /// owner's units.
    void Fall(float room);
    /// How far from its owner, in its owner's units, its body reaches to either side as it stands and strikes.
    float Reach() const;
    /// 1 is the normal pace, and 0 holds the pose.
    void SetPace(float pace) { animator->speed = pace; }
    void Flinch() { flinch_ = 1; }
    void Sparkle() { sparks->Emit(10); }

private:
    void OnFrame() override;
    void OnDisable() override { ShowFlinch(0); }
    void ShowFlinch(float flinch);

    float flinch_ = 0;  // dies away from 1
    float height_ = 0;
    float width_ = 0;  // of the body
    engine::Vec2 aside_{0};
    float nearer_ = 0;
};

}  // namespace army
