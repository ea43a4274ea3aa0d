/*
 * Animates how a tile arrives by changing an offset and a scale that Affect multiplies into its
 * drawing transform. SlideIn and GrowIn both begin with Settle, which stops the object's tweens
 * and restores the resting values, so neither inherits a half-finished state from the other.
 */
#include "games/tiles/block.h"

#include "engine/animation/ease.h"
#include "engine/animation/motions.h"
#include "engine/animation/tween.h"
#include "engine/core/math.h"
#include "engine/render/visual.h"

namespace tiles {

using engine::Affine;
using engine::Animate;
using engine::Placement;
using engine::Pulse;
using engine::StopTweens;
using engine::Vec2;
namespace ease = engine::ease;

namespace {

constexpr float arrivalSeconds = 0.2f;

}  // namespace

void Block::SetBGBlock(bool chosen) {
    background->image = chosen ? chosenBackground : plainBackground;
    if (chosen) Pulse(background->object(), 1.2f, 0.15f);
}

void Block::SlideIn(Vec2 fromOffset) {
    Settle();
    Animate(object(), arrivalSeconds, [this, fromOffset](float t) { drawnOffset_ = fromOffset * (1 - t); });
    drawnOffset_ = fromOffset;
}

void Block::GrowIn(float delay) {
    Settle();
    Animate(object(), arrivalSeconds, [this](float t) { drawnScale_ = t; }).Eased(ease::OutBack).After(delay);
    // Set at once, because the tween starts only after `delay` and the tile would otherwise show
    // at full size until then.
    drawnScale_ = 0;
}

void Block::Affect(Placement& placement) const {
    placement.toScreen = placement.toScreen * Affine::Of(drawnOffset_, 0, Vec2{drawnScale_});
}

void Block::Settle() {
    StopTweens(object());
    drawnOffset_ = Vec2{0};
    drawnScale_ = 1;
}

}  // namespace tiles
