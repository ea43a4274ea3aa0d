/*
 * Turns an element, a worker's load or a creature number into images and a body plan, and puts
 * them on sprites. The costume functions pick a build and hand it to Assemble, which derives the
 * sprite names from one base name. Puppet::AddTo creates the sprites without images, and Wear can
 * then change what they show as often as needed. Size, facing and gait only travel along in the
 * Costume; Wear applies none of them.
 */
#include "games/army/data/costumes.h"

#include <fmt/core.h>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/look.h"
#include "engine/render/sprite.h"
#include "engine/ui/kit.h"

namespace army {

using engine::AddSprite;
using engine::Image;
using engine::Look;
using engine::Object;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr Build hero{Gait::stand, 92, {-11, 14}, {11, 14}, Vec2{24, 30}};
constexpr Build worker{Gait::walk, 80, {-10, 14}, {10, 14}, Vec2{22, 30}};

// A build without a shoulder gets no arm image, and a hopping one no limb image either, which is
// why this one leaves its joints at zero.
constexpr Build blob{Gait::hop, 66};
constexpr Build bug{Gait::walk, 64, {20, 18}, {-6, 18}};
constexpr Build flyer{Gait::fly, 88, {-4, 62}, {14, 60}};
constexpr Build beast{Gait::walk, 78, {24, 22}, {-8, 22}};
constexpr Build brute{Gait::walk, 98, {-10, 22}, {12, 22}, Vec2{-20, 44}};
constexpr Build drake{Gait::walk, 98, {-6, 22}, {16, 22}};

struct Creature {
    // The key that CreatureCostume searches for. Gaps are fine, but a number listed twice would
    // only ever give its first entry.
    int animation;
    const char* name;
    Build build;
    float size;
};

// Sized so that the least of them stands two thirds as tall as a hero, and the largest about half again as tall.
constexpr Creature creatures[] = {
    {0, "slime", blob, 1.2f},         {1, "toadstool", blob, 1.05f},
    {2, "ladybird", bug, 1.1f},       {3, "hornet", flyer, 0.95f},
    {5, "rat", beast, 0.9f},          {6, "bat", flyer, 0.95f},
    {7, "boar", beast, 0.95f},        {8, "goblin", brute, 0.9f},
    {9, "scorpion", bug, 1},          {10, "wolf", beast, 1},
    {11, "urchin", blob, 1.05f},      {30, "crow", flyer, 1.05f},
    {31, "lizard", drake, 0.95f},     {32, "stag-beetle", bug, 1.05f},
    {33, "tiger", beast, 1.05f},      {34, "raider", brute, 1},
    {36, "ghoul", brute, 1},          {50, "magma", blob, 1.15f},
    {100, "buffalo", beast, 1.1f},    {101, "cyclops", brute, 1.05f},
    {102, "crocodile", drake, 1.05f}, {103, "death-stalker", bug, 1.1f},
    {104, "golem", brute, 1.05f},     {105, "night-wing", flyer, 1.05f},
    {106, "rhino", beast, 1.1f},      {107, "demon", brute, 1.05f},
    {108, "dragon", drake, 1.1f},
};

/// The parts are the sprites NAME, NAME-limb and NAME-arm, as far as the build has them.
Costume Assemble(const std::string& name, const Build& build, float size, float facing) {
    // The goblin walks and has a shoulder, so it gets three images; the slime hops and has none,
    // so only its body is set and the other two stay empty.
    return {.build = build,
            .size = size,
            .facing = facing,
            .body = name,
            .limb = build.gait == Gait::hop ? Image() : Image(name + "-limb"),
            .arm = build.shoulder ? Image(name + "-arm") : Image()};
}

}  // namespace

Puppet Puppet::AddTo(Object& trunk) {
    // Braces are evaluated from left to right, so the sprites are added in this order. It must
    // also match the order of Puppet's fields.
    return {AddSprite(trunk, "BackLimb", {}), AddSprite(trunk, "FrontLimb", {}), AddSprite(trunk, "Body", {}),
            AddSprite(trunk, "Arm", {})};
}

void Puppet::Wear(const Costume& costume, float pixel) const {
    const auto attach = [pixel](Sprite& part, const Image& image, Vec2 joint) {
        part.image = image;
        // With a pixel of 0.01, a joint at {20, 18} lands at {0.2, 0.18}.
        part.object().SetLocalPosition(joint * pixel);
    };
    body->image = costume.body;
    // Both limbs share one image and differ only in their joint. Each part is written on every
    // change, so an empty image replaces whatever the costume before had there.
    attach(*backLimb, costume.limb, costume.build.backLimb);
    attach(*frontLimb, costume.limb, costume.build.frontLimb);
    attach(*arm, costume.arm, costume.build.shoulder.value_or(Vec2{0}));
}

void Puppet::SetLook(Look look) const {
    backLimb->look = frontLimb->look = body->look = arm->look = look;
}

Costume HeroCostume(Element element) {
    return Assemble(fmt::format("army/heroes/{}", elementNames[element]), hero, 1.1f, 1);
}

Costume WorkerCostume(bool laden) {
    Costume costume = Assemble("army/heroes/worker", worker, 0.8f, 1);
    // The sack takes the place of the arm at the same shoulder; body and limbs stay those of the
    // unladen worker.
    if (laden) costume.arm = "army/heroes/worker-sack";
    return costume;
}

Costume CreatureCostume(int animation) {
    const auto creature = std::ranges::find(creatures, animation, &Creature::animation);
    // Must come before creature is used below, as the end of the table is no entry.
    if (creature == std::end(creatures)) throw std::logic_error(fmt::format("there is no creature {}", animation));
    return Assemble(fmt::format("army/creatures/{}", creature->name), creature->build, creature->size, -1);
}

Image HeroPortrait(Element element) {
    return fmt::format("army/heroes/{}-portrait", elementNames[element]);
}

Image SkillImage(Element element, int animation) {
    return fmt::format("army/skills/{}{}", elementNames[element], animation);
}

Image ElementBadge(Element element) {
    return fmt::format("army/skills/{}-badge", elementNames[element]);
}

}  // namespace army
