/*
 * Builds the scenery behind a level from a Theme. AddBackdrop works from the farthest layer to the
 * nearest: the sky, clouds if the theme has them, the peaks, the skyline and last the drifting
 * motes. The still pictures go through AddLayer, which gives them one common place in the drawing
 * order, and the motes lie one step in front.
 */
#include "games/trap/scenes/theme.h"

#include "engine/animation/motions.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/kit.h"
#include "games/trap/scenes/mosaic.h"

namespace trap {

using engine::AddSprite;
using engine::Bob;
using engine::Color;
using engine::DecorRandom;
using engine::Object;
using engine::Particles;
using engine::ParticleStyle;
using engine::Sprite;
using engine::Vec2;

namespace {

// The picture's name serves twice, as the name of the object and as the end of the path: "cloud"
// loads "trap/backdrops/cloud".
Sprite& AddLayer(Object& backdrop, const std::string& picture, Vec2 position, Color tint, Vec2 size = {}) {
    Sprite& layer = AddSprite(backdrop, picture, "trap/backdrops/" + picture, position, size);
    layer.color = tint;
    layer.order = order::backdrop;
    return layer;
}

}  // namespace

Object& AddBackdrop(Object& parent, const Theme& theme) {
    // The bottom edge of the sky, which is 4.8 high and centred: -4.8 / 2 = -2.4. Peaks and
    // skyline both stand on it.
    constexpr float horizon = -2.4f;
    Object& backdrop = parent.AddChild("Backdrop");
    AddLayer(backdrop, theme.sky, {}, {}, {8.4f, 4.8f});
    if (theme.clouds) {
        for (const Vec2 place : {Vec2{-2.7f, 1.3f}, Vec2{0.6f, 1.65f}, Vec2{3.1f, 0.95f}}) {
            // The last argument differs from cloud to cloud, 14.3, 17.6 and 20.1, so that they do
            // not sway in step.
            Bob(AddLayer(backdrop, "cloud", place, Color{}.WithAlpha(0.8f)).object(), {0.3f, 0}, 17 + place.x);
        }
    }
    const float mirror = DecorRandom().Sign();  // so that neighbouring levels differ
    AddLayer(backdrop, "peaks", {0, horizon}, theme.far).object().SetLocalScale({mirror, 1});
    // Draws a sign of its own, so peaks and skyline flip independently and one theme has four
    // arrangements.
    AddLayer(backdrop, theme.skyline, {0, horizon}, theme.near).object().SetLocalScale({DecorRandom().Sign(), 1});

    Particles& motes = backdrop.Add<Particles>(ParticleStyle{.image = theme.mote,
                                                             .colors = {theme.moteColor.WithAlpha(0.7f)},
                                                             .burst = 12,
                                                             .rate = 4,
                                                             .area = {1280, 720},
                                                             .direction = theme.moteDirection,
                                                             .spread = 40,
                                                             .speed = {20, 60},
                                                             .life = {3, 6},
                                                             .size = {7, 15},
                                                             .spin = {-60, 60},
                                                             .endScale = 1,
                                                             .fadeIn = 0.2f});
    // -20 + 1 = -19: in front of the scenery, yet behind the decor at -5.
    motes.order = order::backdrop + 1;
    return backdrop;
}

}  // namespace trap
