// The battlefield, and the unit that is being placed on it.
#include "engine/animation/motions.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/ui/kit.h"
#include "games/army/battle/player_temp.h"
#include "games/army/data/costumes.h"
#include "games/army/scenes/parts.h"

namespace army {

using engine::AddSprite;
using engine::Bob;
using engine::Image;
using engine::Object;
using engine::Sprite;
using engine::Sway;
using engine::Vec2;

namespace {

/// The buildings are drawn smaller than their art, to the measure of the fighters and the workers.
constexpr float buildings = 0.75f;

Sprite& AddBuilding(Object& parent, std::string name, Image image, Vec2 position, int order = order::scenery) {
    Sprite& sprite = AddSprite(parent, std::move(name), std::move(image), position);
    sprite.object().SetLocalScale(buildings);
    sprite.order = order;
    return sprite;
}

}  // namespace

void AddField(const Stage& stage) {
    // In world units by the lines that the rules draw, and in design pixels from them: workers walk at x -8 from the
    // treasury at y -2 to the mine's door at y 2, which their feet reach there, and an enemy at x -7 has reached the
    // castle.
    constexpr float path = -8;
    constexpr Vec2 feet = Pixels(0, -22);  // under a worker's middle
    constexpr Vec2 mine = Vec2{path, 2} + feet + Pixels(-6, 0), treasury = Vec2{path, -2} + feet + Pixels(0, -66),
                   castle = Vec2{path, 0} + Pixels(-110, -8);

    Sprite& map = AddSprite(stage.scene, "BGGame", "Sprite/Map/Map2");
    map.order = order::map;
    stage.game.background = map;

    Object& land = map.object();
    for (const Vec2 at : {Pixels(-330, 270), Pixels(90, 250), Pixels(520, 280)}) {
        Sprite& cloud = AddSprite(land, "Cloud", "army/props/cloud", at);
        cloud.order = order::scenery;
        Bob(cloud.object(), Pixels(64, 0), 26);
    }
    AddBuilding(land, "Mine", "army/props/mine", mine);
    // It is nearer than the foot of the path, and so takes the worker in.
    AddBuilding(land, "Treasury", "army/props/treasury", treasury, order::fore);
    Object& castleArt = AddBuilding(land, "Castle", "army/props/castle", castle).object();
    for (const Vec2 at : {Pixels(0, 262), Pixels(0, -18)}) {
        Sprite& flag = AddSprite(castleArt, "Flag", "army/props/flag", at);
        flag.order = order::scenery;
        Sway(flag.object(), 7, 1.3f);
    }
}

PlayerTemp& AddPlayerTemp(const Stage& stage) {
    PlayerTemp& placing = stage.Add<PlayerTemp>("Placing");
    for (const Element element : elements) placing.spr[element] = HeroPortrait(element);

    Object& likeness = placing.object().AddChild("Likeness");
    likeness.SetLocalScale(battleArt);
    placing.likeness = AddSprite(likeness, "PlayerTemp", {});
    placing.likeness->order = order::likeness;
    placing.footing = AddSprite(placing.likeness->object(), "Footing", "army/props/footing", Pixels(0, -34));
    placing.footing->order = order::likeness - 1;

    const Vec2 margin = Pixels(30, 50);
    Sprite& outline = AddSprite(placing.object(), "FieldOutline", "army/props/outline", field.centre() - Pixels(0, 15),
                                field.size() + margin);
    outline.order = order::ground;
    placing.fieldOutline = outline.object();
    placing.HideTempPlayer();
    return placing;
}

}  // namespace army
