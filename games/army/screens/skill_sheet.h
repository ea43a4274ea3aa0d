// What the upgrade panel shows of one element.
#pragma once

#include "games/army/battle/rules.h"
#include "games/army/common.h"

namespace army {

struct SkillSheet {
    /// A picture, and a text that goes with it.
    struct Captioned {
        Ref<Sprite> picture;
        Ref<Text> caption;
    };

    std::array<Ref<CanvasGroup>, elementCount> tabs;
    std::array<Captioned, NumberSKillEachStyle> IconSkill;
    Ref<Button> BGCoin;  // the price
    Ref<Text> damage;
    Ref<Text> speed;
    Ref<Text> armor;
    Ref<Text> iceArmor;
    Ref<Text> blood;
    Captioned special;
    Captioned advantage;
    Captioned disadvantage;

    void Show(Element element, const SkillLevels& levels, int price) const;

private:
    void ShowSteps(Element element, int level, int price) const;
    void ShowFigures(Element element, const SkillLevels& levels) const;
};

}  // namespace army
