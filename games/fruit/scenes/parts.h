// What the fruit scenes are put together from.
#pragma once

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
inline constexpr TrailStyle bladeStyle{palette::white, palette::sky.light, 24};

struct FruitKind {
    const char* name;
    float radius;  // design pixels
    Color juice;
    Color skin;
};

inline constexpr FruitKind melon{"melon", 62, Rgb(0xff5563), Rgb(0x3fb950)};
inline constexpr FruitKind dragon{"dragon", 54, Rgb(0xff6fb8), Rgb(0xff3f94)};
inline constexpr FruitKind mango{"mango", 50, Rgb(0xffd23e), Rgb(0xffa51f)};
inline constexpr FruitKind fruitKinds[] = {
    melon,
    dragon,
    mango,
    {"mangosteen", 46, Rgb(0xd478f0), Rgb(0xa944c4)},
    {"rambutan", 46, Rgb(0xffc9c0), Rgb(0xf03340)},
    {"orange", 48, Rgb(0xff9a2e), Rgb(0xff8a1e)},
    {"coconut", 55, Rgb(0xeafaff), Rgb(0xa96a38)},
};

inline Image Prop(const std::string& name) {
    return "fruit/props/" + name;
}

/// The whole fruit, or with "-top" or "-bottom" a half.
inline Image FruitImage(const FruitKind& kind, const char* suffix = "") {
    return fmt::format("fruit/fruit/{}{}", kind.name, suffix);
}

inline Object& AddTagged(Object& parent, std::string name, const char* tag, Vec2 position = {}) {
    Object& child = parent.AddChild(std::move(name), position);
    child.tag = tag;
    return child;
}

/// A child that waits, fully transparent, to be faded in.
inline Object& AddFadedOut(Object& parent, std::string name, Vec2 position = {}) {
    Object& child = parent.AddChild(std::move(name), position);
    child.Add<CanvasGroup>().alpha = 0;
    return child;
}

// stage.cpp
/// The camera, the chosen background and the fader: what all five scenes have.
void AddStage(Object& scene);
/// Gives the blade's object, which has no trail yet.
Object& AddSlicer(Object& scene);

// throwables.cpp
/// A fruit that can be cut. It does not fly.
void BuildFruit(Object& fruit, const FruitKind& kind);
void AddPools(Object& scene);

// debris.cpp
/// `cutAngle` is that of the cut's line, from the x axis.
Template Halves(const FruitKind& kind, float cutAngle);
Template Gibs(const FruitKind& kind, float cutAngle);
Template Juice(Color color);
Template Splatter(Image shape, Color color);
Template Sparkle(Color color);
Template BombGibs(std::vector<Color> colors);
Template Explosion(std::string sound, float scale, std::string caption);

// menu.cpp
/// The scene's music and effect sources, and the pause menu. Gives the holder of what it shows after a round.
Object& AddSoundAndMenu(Object& scene, std::string tune);

// hud.cpp
class FruitGameController;
void AddHud(Object& scene, FruitGameController& game);

// power_ups.cpp
void AddPowerUpEffects(Object& scene);

}  // namespace fruit
