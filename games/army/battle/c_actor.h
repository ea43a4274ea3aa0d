// A fighter: an army unit, which stands where it was placed, or an enemy or a boss, which makes for the castle.
#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "games/army/battle/figure.h"

namespace army {

class cActor : public engine::Component {
public:
    /// The value is the way along x that it faces.
    enum Side { enemy = -1, player = 1 };

    explicit cActor(Side side) : _isPlayer(side) {}

    engine::Ref<Figure> figure;
    engine::Ref<engine::Object> overhead;  // carries the bar and the badge
    engine::Ref<engine::Sprite> BarHealth;
    engine::Ref<engine::Sprite> _sprElement;   // of an enemy
    engine::Ref<engine::Object> ShadowsEnemy;  // under the large ones
    engine::Ref<engine::Particles> mist;       // of the cave that an enemy comes out of

    /// Comes out of the pool onto the field. A set-up must follow.
    void Enter(engine::Vec2 position);
    void SetUpEnemy(int row);
    void SetUpBoss(int row);
    /// Also for a unit on the field whose element has been upgraded.
    void SetUpPlayer(Element element);

    static const EnemyRow& GetInforEnemy(int row) { return Define::DataEnemy[row]; }
    static const SkillRow& GetInforPlayer(Element element, int level) { return Define::PlayerSkill[element][level]; }

    void DamgeBlood(int damage);
    void Stun();
    void Slow();

    Element element() const { return _type; }
    int blood() const { return _blood; }
    bool isBoss() const { return _isBoss; }
    Side side() const { return _isPlayer; }
    /// Whom it runs at or fights, if anyone.
    const engine::Ref<cActor>& target() const { return _target; }
    engine::Vec2 position() const { return object().position(); }
    /// Closes in on its target to strike it with its own arm, or strikes it.
    bool FightsHandToHand() const;
    /// Fights hand to hand and reaches its target.
    bool StrikesHandToHand() const;

    // How it is drawn, in world units.
    /// Of its body, as it stands.
    engine::Vec2 DrawnSize() const;
    /// How far from its middle its body and its arms reach to either side as it stands and strikes.
    float DrawnReach() const;
    /// Where the track of its bar and its badge lie, from its middle; one that it lacks is empty.
    using Overhead = std::array<engine::Rect, 2>;
    Overhead OverheadParts() const;
    /// Draws it `offset` from where it stands, and in front of all that are not `engaged` in a fight.
    void DrawAside(engine::Vec2 offset, bool engaged);

private:
    /// What a set-up takes from the tables.
    struct Stats {
        int _dame = 0;
        int Maxblood = 1;
        float _timeUpdateIdle = 0;  // seconds between attacks
        float _speedMax = 0;        // units per second
        int _rangeAtt = 0;          // squared
        int _rangeSee = 0;          // squared
        int _enegy = 0;             // that its orb carries
    };

    void OnCreate() override;
    void OnFrame() override;

    void SetUpFromRow(const EnemyRow& row, bool isBoss);
    void SetUp(Element element, const Stats& stats, const Costume& costume);
    /// Counts down the stun and the slow, and gives the share of its pace that they leave.
    float EndureEffects();
    void SetState(Pose state);
    void Run(float speed);
    void Attack();
    void Idle();
    void Die();
    void Destroy();

    engine::Ref<cActor> NearestOpponent() const;
    float SquaredDistanceTo(const cActor& other) const;
    void FaceTarget();
    /// Falls where the player sees the whole fall.
    void Fall();
    void Strike();
    void PlaceAt(engine::Vec2 position) { object().SetPosition(engine::Vec3{position, position.y}); }
    std::vector<engine::Ref<cActor>>& Comrades() const;
    std::vector<engine::Ref<cActor>>& Opponents() const;

    Side _isPlayer;
    int _id = 0;
    Element _type = fire;
    bool _isBoss = false;
    Stats stats_;
    int _blood = 0;
    Pose _state = Pose::idle;
    engine::Ref<cActor> _target;
    float _timeCountUpdateIdle = 0;  // since the last attack
    float _timeEffectFreeze = 0;     // seconds of slow that are left
    float _timeEffectWind = 0;       // seconds of stun that are left
    // Set by the figure's events.
    bool _startAtt = false;
    bool _endDie = false;
};

}  // namespace army
