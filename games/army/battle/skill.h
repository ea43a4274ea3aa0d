// A ranged attack on its way, and what it does to whom it touches.
#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "games/army/battle/c_actor.h"

namespace army {

class Skill : public engine::Component {
public:
    struct Shot {
        Element element = fire;
        cActor::Side side = cActor::player;
        int damage = 0;  // before the elements' rules
        engine::Vec2 from{0};
        engine::Vec2 to{0};
    };

    engine::Ref<engine::Sprite> art;
    engine::Ref<engine::Collider> collider;

    /// Enemies too shoot with the army's level of their element.
    static void Launch(const Shot& shot);

private:
    void InitSkill(const Shot& shot);
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Hit(cActor& target);
    /// Does what the element does on a lucky roll, and gives the damage of that hit.
    int HitSpecially(cActor& target, int level) const;
    void Destroy() { object().SetActive(false); }

    Shot shot_;
    int Lv = 0;  // of its element, at the launch
    SkillMovement _moveSkill = MOVE_AND_DESTROY;
    engine::Vec2 targetDirection{1, 0};
};

/// The short burst where a skill has hit.
class Effect : public engine::Component {
public:
    engine::Ref<engine::Sprite> art;
    engine::Ref<engine::Particles> sparks;
    std::array<engine::Color, elementCount> sparkColors;
    float scale = 1;  // of its art, and twice that on the boss

    static void Show(Element element, bool isSpecial, const cActor& target);
    void EndEffect() { object().SetActive(false); }
};

}  // namespace army
