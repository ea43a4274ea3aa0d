// What the fruit scenes are put together from.
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/trail.h"
#include "engine/render/visual.h"
#include "engine/ui/palette.h"
#include "games/fruit/game_variables.h"
#include "games/fruit/launching/fruit_launcher.h"

namespace fruit {

/// The screen is 160 x 90 units.
inline constexpr float pixelsPerUnit = 8;

/// Design pixels as units of the world.
template <class T>
constexpr T Units(T pixels) {
    return pixels / pixelsPerUnit;
}

/// The fruit fly at depth 0 with their halos just behind, and the splatters lie at 55.
namespace depth {
inline constexpr float camera = -80, blade = -30, halo = 1, captions = 2, weather = 56, tint = 60, decor = 70,
                       background = 80;
}

inline constexpr const char* clickSound = "ui/click";
inline constexpr engine::TrailStyle bladeStyle{engine::palette::white, engine::palette::sky.light, 24};

struct FruitKind {
    const char* name;
    float radius;  // design pixels
    engine::Color juice;
    engine::Color skin;
};

inline constexpr FruitKind melon{"melon", 62, engine::Rgb(0xff5563), engine::Rgb(0x3fb950)};
inline constexpr FruitKind dragon{"dragon", 54, engine::Rgb(0xff6fb8), engine::Rgb(0xff3f94)};
inline constexpr FruitKind mango{"mango", 50, engine::Rgb(0xffd23e), engine::Rgb(0xffa51f)};
inline constexpr FruitKind fruitKinds[] = {
    melon,
    dragon,
    mango,
    {"mangosteen", 46, engine::Rgb(0xd478f0), engine::Rgb(0xa944c4)},
    {"rambutan", 46, engine::Rgb(0xffc9c0), engine::Rgb(0xf03340)},
    {"orange", 48, engine::Rgb(0xff9a2e), engine::Rgb(0xff8a1e)},
    {"coconut", 55, engine::Rgb(0xeafaff), engine::Rgb(0xa96a38)},
};

inline engine::Image Prop(const std::string& name) {
    return "fruit/props/" + name;
}

/// The whole fruit, or with "-top" or "-bottom" a half.
inline engine::Image FruitImage(const FruitKind& kind, const char* suffix = "") {
    return fmt::format("fruit/fruit/{}{}", kind.name, suffix);
}

inline engine::Object& AddTagged(engine::Object& parent, std::string name, const char* tag,
                                 engine::Vec2 position = {}) {
    engine::Object& child = parent.AddChild(std::move(name), position);
    child.tag = tag;
    return child;
}

/// A child that waits, fully transparent, to be faded in.
inline engine::Object& AddFadedOut(engine::Object& parent, std::string name, engine::Vec2 position = {}) {
    engine::Object& child = parent.AddChild(std::move(name), position);
    child.Add<engine::CanvasGroup>().alpha = 0;
    return child;
}

// stage.cpp
/// The camera, the chosen background and the fader: what all five scenes have.
void AddStage(engine::Object& scene);
/// Gives the blade's object, which has no trail yet.
engine::Object& AddSlicer(engine::Object& scene);

// throwables.cpp
/// A fruit that can be cut. It does not fly.
void BuildFruit(engine::Object& fruit, const FruitKind& kind);
void AddPools(engine::Object& scene);

// debris.cpp
/// `cutAngle` is that of the cut's line, from the x axis.
engine::Template Halves(const FruitKind& kind, float cutAngle);
engine::Template Gibs(const FruitKind& kind, float cutAngle);
engine::Template Juice(engine::Color color);
engine::Template Splatter(engine::Image shape, engine::Color color);
engine::Template Sparkle(engine::Color color);
engine::Template BombGibs(std::vector<engine::Color> colors);
engine::Template Explosion(std::string sound, float scale, std::string caption);

// menu.cpp
/// The scene's music and effect sources, and the pause menu. Gives the holder of what it shows after a round.
engine::Object& AddSoundAndMenu(engine::Object& scene, std::string tune);

// hud.cpp
class FruitGameController;
void AddHud(engine::Object& scene, FruitGameController& game);

// power_ups.cpp
void AddPowerUpEffects(engine::Object& scene);

}  // namespace fruit
