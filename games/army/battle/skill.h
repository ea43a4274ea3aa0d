// A ranged attack on its way, and what it does to whom it touches.
#pragma once

#include "games/army/battle/c_actor.h"

namespace army {

class Skill : public Component {
public:
    struct Shot {
        Element element = fire;
        cActor::Side side = cActor::player;
        int damage = 0;  // before the elements' rules
        Vec2 from{0};
        Vec2 to{0};
    };

    Ref<Sprite> art;
    Ref<Collider> collider;

    /// Enemies too shoot with the army's level of their element.
    static void Launch(const Shot& shot);

private:
    void InitSkill(const Shot& shot);
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void Hit(cActor& target);
    /// Does what the element does on a lucky roll, and gives the damage of that hit.
    int HitSpecially(cActor& target, int level) const;
    void Destroy() { object().SetActive(false); }

    Shot shot_;
    int Lv = 0;  // of its element, at the launch
    SkillMovement _moveSkill = MOVE_AND_DESTROY;
    Vec2 targetDirection{1, 0};
};

/// The short burst where a skill has hit.
class Effect : public Component {
public:
    Ref<Sprite> art;
    Ref<Particles> sparks;
    std::array<Color, elementCount> sparkColors;
    float scale = 1;  // of its art, and twice that on the boss

    static void Show(Element element, bool isSpecial, const cActor& target);
    void EndEffect() { object().SetActive(false); }
};

}  // namespace army
