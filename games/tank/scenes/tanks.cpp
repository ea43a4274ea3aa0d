// The templates of the tanks and their bullets.
#include <fmt/core.h>

#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/ease.h"
#include "engine/core/color.h"
#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"
#include "engine/ui/palette.h"
#include "games/tank/battle/ai_enemy.h"
#include "games/tank/battle/layers.h"
#include "games/tank/battle/player_controls.h"
#include "games/tank/scenes/parts.h"

namespace tank {

using engine::Body;
using engine::BodyType;
using engine::BoxCollider;
using engine::CanvasGroup;
using engine::Clip;
using engine::ClipPlayer;
using engine::Color;
using engine::Image;
using engine::Layer;
using engine::Object;
using engine::Sprite;
using engine::Template;
using engine::Vec2;
namespace ease = engine::ease;
namespace palette = engine::palette;

namespace {

// Slightly less than one unit, which leaves 0.02 on either side in a lane one unit wide.
constexpr Vec2 tankSize{0.96f};
/// Wider than it looks, so that a shot clears a way as wide as the tank.
constexpr Vec2 bulletSize{0.54f, 0.25f};

// Indexed by upgrade level, from 0. BuildPlayerTank also makes one hull per entry, so a fifth gun
// needs a fifth picture, "-4", for each player. Members left out keep the defaults of
// Shooting::Parameters.
constexpr Shooting::Parameters playerGuns[] = {
    {.SpeedBullet = 7},
    {.SpeedBullet = 10},
    {.SpeedBullet = 10, .MaxBullet = 2, .ShotDelay = 0.16f},
    {.SpeedBullet = 11, .MaxBullet = 2, .ShotDelay = 0.16f, .ArmorPiercing = true},
};

// `armor` is also the number of hull pictures, and `points` also picks the sprite that shows the
// score, so 400 needs a "points-400" on the field's sheet.
struct EnemyKind {
    const char* picture;  // with "-N" for the armour that is left, less one
    int armor;
    int points;
    float speed;  // cells per second
    Shooting::Parameters gun;
};

// The value of EnemyType is the index, so the entries must stay in the order of that enum.
constexpr EnemyKind enemyKinds[enemyTypeCount] = {
    {"beetle", 1, 100, 1.3f, {.SpeedBullet = 4, .ShotDelay = 1.2f}},
    {"dart", 1, 200, 2.45f, {.SpeedBullet = 5, .ShotDelay = 1}},
    {"lancer", 2, 300, 1.5f, {.SpeedBullet = 9, .ShotDelay = 0.9f}},
    {"buffalo", 4, 400, 1, {.SpeedBullet = 5, .MaxBullet = 2, .ShotDelay = 0.6f}},
};

// For "lancer" and 2 levels this gives lancer-0 and lancer-1. EnemyPicture and AddChassis take the
// last entry, so `levels` must be at least 1.
std::vector<Image> Hulls(std::string_view picture, int levels) {
    std::vector<Image> hulls;
    for (int level = 0; level < levels; ++level) hulls.push_back(FieldArt(fmt::format("{}-{}", picture, level)));
    return hulls;
}

// The template keeps the bare pointer and reads it each time a bullet is built, so `picture` must
// live as long as the template. The callers here pass string literals.
Template Bullet(Layer layer, const char* picture) {
    return [layer, picture](Object& bullet) {
        bullet.name = bullet.tag = tags::bullet;
        bullet.SetLayer(layer);
        bullet.Add<Sprite>(FieldArt(picture)).order = orders::bullet;
        bullet.Add<Body>(BodyType::kinematic);
        bullet.Add<BoxCollider>(bulletSize).trigger = true;
        bullet.Add<BulletController>().PrefabExplosion = BuildSmallExplosion;
    };
}

/// The collider, the hull on its tracks, and the kick of the gun.
void AddChassis(Object& tank, Movement& movement, Shooting& shooting) {
    // Before the call, the caller must have filled movement.AnimLevel and set a movement.SpeedMove
    // other than 0, as both are read below.
    tank.Add<BoxCollider>(tankSize);
    AddFieldSprite(tank, "tank-shadow", orders::rubble);
    // The shadow hangs on the tank itself, outside "Look", so neither the recoil of "Body" nor a
    // CanvasGroup on "Look" touches it.
    movement.look = tank.AddChild("Look");
    Object& body = movement.look->AddChild("Body");
    movement.hull = body.Add<Sprite>(movement.AnimLevel.back());
    movement.hull->order = orders::tank;

    Object& tracks = AddFieldSprite(body, "tracks-0", orders::tank).object();
    // One loop lasts as long as the tank takes to cover 0.3 cells, so the tracks keep pace with
    // the ground: at speed 1.3 about 0.23 s, at 2.45 about 0.12 s. The length is worked out once,
    // and a later change of SpeedMove does not alter it.
    movement.animator = AddRunningClip(tracks, FrameLoop("", "tracks", 3, 0.3f / movement.SpeedMove));

    // The recoil clip finds this child by its name, "muzzle", so the two must match. The clip
    // shows it for the first 0.07 s, while the body is thrown back by 0.09 and eases home by 0.16
    // s.
    AddFieldSprite(body, "muzzle", orders::bullet, {0, 0.55f}).object().SetActive(false);
    shooting.recoil = body.Add<ClipPlayer>(Clip("Recoil", 0.16f)
                                               .Position("", {{0, {0, -0.09f}}, {0.16f, {0, 0}, ease::Out}})
                                               .Active("muzzle", {{0, true}, {0.07f, false}}));
}

/// A gold ring with a gift, which blinks.
ClipPlayer& AddCarrierMark(Object& tank) {
    // The mark stays hidden until something activates it, and the blink then starts by itself
    // because AddRunningClip plays on enable.
    Object& mark = AddFieldSprite(tank, "carrier", orders::tank).object();
    mark.SetActive(false);
    // The tint dips to a quarter of the opacity halfway and ends on the key it began with, so the
    // loop has no jump.
    const Color dim = palette::white.WithAlpha(0.25f);
    return AddRunningClip(
        mark, Clip("Blink", 0.5f).Looping().Tint("", {{0, {}}, {0.25f, dim, ease::In}, {0.5f, {}, ease::Out}}));
}

}  // namespace

Image EnemyPicture(EnemyType type) {
    // An unknown type gets the picture of entry 0. BuildEnemyTank has no such fallback and needs a
    // known type.
    const EnemyKind& kind = enemyKinds[IsKnown(type) ? static_cast<int>(type) : 0];
    return Hulls(kind.picture, kind.armor).back();
}

void BuildPlayerTank(Object& tank, Block player) {
    tank.tag = tags::player;
    tank.SetLayer(Layers().player[player]);
    TankPlayerController& controller = tank.Add<TankPlayerController>(player);
    controller.PrefabSpawn = BuildSpawnFlash;
    controller.PrefabShield = BuildShield;
    controller.PrefabExplosion = BuildLargeExplosion;

    MovementPlayer& movement = tank.Add<MovementPlayer>();
    movement.tank = controller;
    // As many hulls as guns, so that one upgrade level can index both lists.
    movement.AnimLevel = Hulls(InfoOf(player).picture, std::ssize(playerGuns));

    ShootingPlayer& shooting = tank.Add<ShootingPlayer>();
    shooting.tank = controller;
    shooting.ParamsUpgrade.assign(std::begin(playerGuns), std::end(playerGuns));
    shooting.PrefabBullet = Bullet(Layers().playerBullet[player], "bullet-player");

    AddChassis(tank, movement, shooting);
    // AddChassis puts on the last hull, which for a player is that of the highest upgrade, so the
    // tank is set to level 0 afterwards. An enemy needs no such step, since its last hull is the
    // unharmed one.
    movement.SetAnimationsLevel(0);
    // The animator exists only once AddChassis has made the tracks.
    controller.animator = movement.animator;

    // The flash is added switched off, and its target covers the hull, tracks and muzzle but not
    // the shadow.
    FlashSprite& flashing = tank.Add<FlashSprite>();
    flashing.Target = movement.look->Add<CanvasGroup>();
    flashing.SetEnabled(false);
}

void BuildEnemyTank(Object& tank, EnemyType type) {
    const EnemyKind& kind = enemyKinds[static_cast<int>(type)];
    // The tank is switched off before its components are added and is still off on return, so
    // whoever spawns it has to activate it.
    tank.SetActive(false);
    tank.tag = tags::enemy;
    tank.SetLayer(Layers().enemy);
    EnemyController& enemy = tank.Add<EnemyController>();
    enemy.Type = type;
    enemy.Armor = kind.armor;
    enemy.Points = kind.points;
    enemy.SpritePoints = FieldArt(fmt::format("points-{}", kind.points));
    enemy.PrefabExplosion = BuildLargeExplosion;
    enemy.PrefabBonus = BuildBonus;

    AIEnemy& ai = tank.Add<AIEnemy>();
    MovementEnemy& movement = tank.Add<MovementEnemy>();
    ShootingEnemy& shooting = tank.Add<ShootingEnemy>();
    // The AI, the movement and the gun all refer to the one EnemyController of this tank.
    ai.enemy = movement.enemy = shooting.enemy = enemy;
    ai.movement = movement;
    // Speed and hulls are set ahead of AddChassis, which times the tracks by the one and takes the
    // first picture from the other.
    movement.SpeedMove = kind.speed;
    movement.AnimLevel = Hulls(kind.picture, kind.armor);
    shooting.parameters = kind.gun;
    shooting.PrefabBullet = Bullet(Layers().enemyBullet, "bullet-enemy");

    AddChassis(tank, movement, shooting);
    enemy.BonusAnimation = AddCarrierMark(tank);
    movement.frost = AddFieldSprite(tank, "frost", orders::tank).object();
    movement.frost->SetActive(false);
}

}  // namespace tank
