// A cannon fires across the reef.
// Breathe first. Bricks stop the bullets, those that get by come tumbling back, and the pillar falls on the hasty.
#include "engine/animation/clip.h"
#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/body.h"
#include "games/trap/scenes/classic/levels.h"
#include "games/trap/scenes/classic/sea.h"

namespace trap {

using engine::Body;
using engine::BodyType;
using engine::Clip;
using engine::Object;
using engine::Vec2;
namespace ease = engine::ease;

namespace {

// Prepares a reef with a cannon at the left, walls that stop its shots, and a pillar and a spike
// near the exit. The cannon is given a function instead of a finished bullet, and that function
// turns an object into a bullet by adding its parts. Limits and muzzle are passed as marker
// objects. The cannon and both late traps go into stage.events.level7NewObjects with their
// triggers.
void BuildBullet(Object& bullet) {
    Object& spikes = AddBall(bullet, "mine", {}, 0.16f);
    // Matches the first key of Bristle, so the spikes grow from their resting size without a jump.
    spikes.SetLocalScale(0.4f);
    AddClip(spikes,
            Clip("Bristle", 0.15f).Scale("", {{0, Vec2{0.4f}}, {0.15f, Vec2{0.9f}, ease::OutBack}}).Event(0, "spike"));
    AddPicture(bullet, "shot", {}, order::hazard);
    AddArea(bullet, "Feeler", "", {0.12f, 0}, Vec2{0.1f}).Add<TellDadToFall>();
    bullet.Add<Body>(BodyType::kinematic).gravityScale = 1;  // so that those that fall are soon gone
    bullet.Add<CannonBulletScript>();
}

}  // namespace

void TheCannon(const Stage& stage) {
    Level level(stage, themes::reef, R"(
        |###########################| 2
        |##########    #############| 2
        |                           |
        |                           |
        |   S    =                  |
        |        =                  |
        |                           | 2
        |            =              |
        |            =            F |
        |###########################| 3)");
    Level7NewObjects& record = stage.events.level7NewObjects;
    AddAir(level.root, "L_7PlaceToBreathe1", {-0.45f, 1.1f}, 4, 0.6f);
    // Hung on the start marker, so it stays with the start if the map is changed.
    AddArea(level.Start(), "L_7DecrementOxygen", "", {}, Vec2{0.4f});

    Object& mount = level.root.AddChild("Cannon", {-3.6f, -1.35f});
    AddPicture(mount, "cannon");
    CannonScript& cannon = mount.Add<CannonScript>();
    cannon.bulletToFire = BuildBullet;
    // A child of the mount, so the firing point moves with the cannon. The three limits below
    // belong to the root and stay put when it moves.
    cannon.bulletFirePos = mount.AddChild("Muzzle", {0, 0.2f});
    cannon.rightMostPos = level.root.AddChild("RightMost", {3.8f, 0});
    cannon.upMax = level.root.AddChild("UpMax", {0, 0.8f});
    cannon.downMin = level.root.AddChild("DownMin", {0, -0.9f});
    record.cannon = cannon;
    record.startShootingCannonTrigger = level.Gate("L_7StartShootingCannon", -2.4f);

    // The clip turns this parent, so the pillar and its spikes swing as one around the foot. The
    // pillar's centre is half its height, 1.05, above the hinge; a taller pillar needs a larger
    // offset.
    Object& hinge = level.root.AddChild("SideWall", {2.4f, -1.35f});
    level.Slab(hinge, "Pillar", {0.15f, 1.05f}, {1, 7});
    AddSpikes(hinge, {0, 1.05f}, 7, Facing::left);
    record.sideWallFallAnim = AddClip(
        hinge, Clip("Topple", 0.9f).Rotation("", {{0, 0}, {0.9f, 88, ease::In}}).Event(0, "crack").Event(0.9f, "thud"));
    // Lies 1.8 before the hinge, within the length of the falling pillar.
    record.sideWallFallTrigger = level.Gate("L_7SideWallFall", 0.6f);
    record.spikeTopLast = level.HiddenSpike({3, 1.05f}, Facing::down, {.reach = 1.5f, .hold = 0.7f});
    // Comes after the pillar's gate and 0.8 short of the spike.
    record.spikeTopLastTrigger = level.Gate("L_7SpikeTopLast", 2.2f);
}

}  // namespace trap
