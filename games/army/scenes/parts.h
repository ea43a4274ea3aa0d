// The pieces that the scene is put together from.
#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/army/hero_game.h"

namespace army {

class PlayerTemp;

/// At rest the view runs from behind the castle to x 14.65, past where the enemies come in (x 11.1 to 13.1), and so
/// shows the fall of every enemy that a unit at the front reaches.
inline constexpr float pixelsPerUnit = 40;
/// The fighters, the workers and what they throw are drawn at this share of their art's size: two that fight hand to
/// hand, a unit apart, then stand side by side.
inline constexpr float battleArt = 0.7f;
inline constexpr std::array elementTones{engine::palette::coral, engine::palette::leaf, engine::palette::cream,
                                         engine::palette::sky};

/// Sorting orders, from back to front. Hit effects are at 1 and 5.
namespace order {
enum {
    map = -10,
    scenery = -5,
    ground = -1,
    fighters = 0,  // and skills, which lie behind them all
    fore = 2,      // scenery that is nearer than the field
    sparks = 3,
    bars = 6,
    battleTexts = 7,
    hud = 10,
    select = 20,
    panels = 30,
    counters = 40,
    orbs = 41,
    logos = 50,
    video = 60,
    cover = 99,
    likeness = 101,
    hand = 102,
    texts = 110,
};
}

/// Where the tutorial's hints stand, in world units above the middle of the screen: over the battle, and over the
/// upgrade panel.
inline constexpr float highHint = 2;
inline constexpr float lowHint = -1.25f;

/// What the builders of the scene share.
struct Stage {
    engine::Object& scene;
    engine::Camera& camera;
    MainGame& main;
    HeroGame& game;

    /// A canvas that keeps its place on the screen. It is in the world, so that orbs and texts can reach it.
    engine::Object& AddOverlay(std::string name, int order) const {
        return engine::AddWorldCanvas(camera.object(), std::move(name), camera, order);
    }

    /// A component on an object of its own, which is always active.
    template <class T>
    T& Add(std::string name) const {
        return scene.AddChild(std::move(name)).Add<T>();
    }
};

/// A point or a size in design pixels, in world units.
constexpr engine::Vec2 Pixels(float x, float y) {
    return {x / pixelsPerUnit, y / pixelsPerUnit};
}
constexpr float Pixels(float length) {
    return length / pixelsPerUnit;
}

// field.cpp
void AddField(const Stage& stage);
PlayerTemp& AddPlayerTemp(const Stage& stage);
// pooled.cpp
void AddPools(const Stage& stage, engine::Object& energyIcon);
// hud.cpp
/// Gives the energy counter's icon.
engine::Object& AddHud(const Stage& stage, PlayerTemp& placing);
// menus.cpp
void AddLogos(const Stage& stage);
void AddLevelSelect(const Stage& stage);
// upgrade_panel.cpp
void AddUpgradePanel(engine::Object& canvas);
// panels.cpp
void AddPanels(const Stage& stage);

}  // namespace army
