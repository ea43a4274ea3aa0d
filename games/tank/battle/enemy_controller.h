// An enemy tank: its armour, the bonus that it may carry, and how it drives and fires.
#pragma once

#include "games/tank/battle/movement.h"
#include "games/tank/battle/shooting.h"

namespace tank {

class EnemyController : public IDestroy {
public:
    /// After a hit that it survives. Gives the armour that is left, less one.
    Event<int> ChangedArmorEvent;
    int Index = 0;  // in the stage's spawn order, from 1
    EnemyType Type = EnemyType::Enemy1;
    int Armor = 1;  // hits that it takes to destroy it
    int Points = 100;
    Image SpritePoints;
    Template PrefabExplosion;
    Template PrefabBonus;
    Ref<ClipPlayer> BonusAnimation;  // its object is active while the tank carries a bonus

    /// It is built inactive.
    void Show() { object().SetActive(true); }

    bool IsBonus() const { return BonusAnimation->object().activeSelf(); }
    void SetBonus(bool carries) { BonusAnimation->object().SetActive(carries); }
    bool IsFreezed() const;

    /// `visiblePoint`: whether its points are shown afterwards.
    void Explosion(bool visiblePoint);

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void DropBonus();
};

class MovementEnemy : public Movement {
public:
    Ref<EnemyController> enemy;
    Ref<Object> frost;  // shows while it is frozen

private:
    void OnCreate() override { enemy->ChangedArmorEvent.Add(*this, &MovementEnemy::ShowDamage); }
    void OnEnable() override { Appear(Direction::Bottom); }
    void OnStep() override;
    void ShowDamage(int level);
};

/// Fires at random.
class ShootingEnemy : public Shooting {
public:
    Ref<EnemyController> enemy;

private:
    void OnStep() override;
};

/// Wins one time in `odds`.
inline bool OneIn(int odds) {
    return Random().Int(0, odds) == 0;
}

}  // namespace tank
