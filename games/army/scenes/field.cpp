// The battlefield, and the unit that is being placed on it.
#include "games/army/costumes.h"
#include "games/army/player_temp.h"
#include "games/army/scenes/parts.h"

namespace army {
namespace {

Object& AddScenery(Object& parent, std::string name, Image image, Vec2 position) {
    Sprite& sprite = AddSprite(parent, std::move(name), std::move(image), position);
    sprite.order = order::scenery;
    return sprite.object();
}

}  // namespace

void AddField(const Stage& stage) {
    // In world units, by the lines that the rules draw: workers walk at x -8 between the treasury at y -2 and the
    // mine's door at y 2, and an enemy at x -7 has reached the castle.
    constexpr Vec2 mine{-8.2f, 1.32f}, treasury{-8, -4.45f}, castle{-10.9f, -0.2f};

    Sprite& map = AddSprite(stage.scene, "BGGame", "Sprite/Map/Map2");
    map.order = order::map;
    stage.game.background = map;

    Object& land = map.object();
    for (const Vec2 at : {Pixels(-330, 270), Pixels(90, 250), Pixels(520, 280)})
        Bob(AddScenery(land, "Cloud", "army/props/cloud", at), Pixels(64, 0), 26);
    AddScenery(land, "Mine", "army/props/mine", mine);
    // It is nearer than the foot of the path, and so takes the worker in.
    AddSprite(land, "Treasury", "army/props/treasury", treasury).order = order::fore;
    Object& castleArt = AddScenery(land, "Castle", "army/props/castle", castle);
    for (const Vec2 at : {Pixels(0, 262), Pixels(0, -18)})
        Sway(AddScenery(castleArt, "Flag", "army/props/flag", at), 7, 1.3f);
}

PlayerTemp& AddPlayerTemp(const Stage& stage) {
    PlayerTemp& placing = stage.Add<PlayerTemp>("Placing");
    for (const Element element : elements) placing.spr[element] = HeroPortrait(element);

    placing.likeness = AddSprite(placing.object(), "PlayerTemp", {});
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
