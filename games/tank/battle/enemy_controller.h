// An enemy tank: its armour, the bonus that it may carry, and how it drives and fires.
#pragma once

#include "engine/animation/clip_player.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "games/tank/battle/movement.h"
#include "games/tank/battle/shooting.h"
#include "games/tank/kinds.h"

namespace tank {

class EnemyController : public IDestroy {
public:
    /// After a hit that it survives. Gives the armour that is left, less one.
    engine::Event<int> ChangedArmorEvent;
    int Index = 0;  // in the stage's spawn order, from 1
    EnemyType Type = EnemyType::Enemy1;
    int Armor = 1;  // hits that it takes to destroy it
    int Points = 100;
    engine::Image SpritePoints;
    engine::Template PrefabExplosion;
    engine::Template PrefabBonus;
    engine::Ref<engine::ClipPlayer> BonusAnimation;  // its object is active while the tank carries a bonus

    /// It is built inactive.
    void Show() { object().SetActive(true); }

    bool IsBonus() const { return BonusAnimation->object().activeSelf(); }
    void SetBonus(bool carries) { BonusAnimation->object().SetActive(carries); }
    bool IsFreezed() const;

    /// `visiblePoint`: whether its points are shown afterwards.
    void Explosion(bool visiblePoint);

private:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void DropBonus();
};

class MovementEnemy : public Movement {
public:
    engine::Ref<EnemyController> enemy;
    engine::Ref<engine::Object> frost;  // shows while it is frozen

private:
    void OnCreate() override { enemy->ChangedArmorEvent.Add(*this, &MovementEnemy::ShowDamage); }
    void OnEnable() override { Appear(Direction::Bottom); }
    void OnStep() override;
    void ShowDamage(int level);
};

/// Fires at random.
class ShootingEnemy : public Shooting {
public:
    engine::Ref<EnemyController> enemy;

private:
    void OnStep() override;
};

/// Wins one time in `odds`.
inline bool OneIn(int odds) {
    return engine::Random().Int(0, odds) == 0;
}

}  // namespace tank
