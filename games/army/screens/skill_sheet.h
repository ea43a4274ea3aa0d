// What the upgrade panel shows of one element.
#pragma once

#include <array>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/render/visual.h"
#include "engine/ui/button.h"
#include "games/army/battle/rules.h"

namespace army {

struct SkillSheet {
    /// A picture, and a text that goes with it.
    struct Captioned {
        engine::Ref<engine::Sprite> picture;
        engine::Ref<engine::Text> caption;
    };

    std::array<engine::Ref<engine::CanvasGroup>, elementCount> tabs;
    std::array<Captioned, NumberSKillEachStyle> IconSkill;
    engine::Ref<engine::Button> BGCoin;  // the price
    engine::Ref<engine::Text> damage;
    engine::Ref<engine::Text> speed;
    engine::Ref<engine::Text> armor;
    engine::Ref<engine::Text> iceArmor;
    engine::Ref<engine::Text> blood;
    Captioned special;
    Captioned advantage;
    Captioned disadvantage;

    void Show(Element element, const SkillLevels& levels, int price) const;

private:
    void ShowSteps(Element element, int level, int price) const;
    void ShowFigures(Element element, const SkillLevels& levels) const;
};

}  // namespace army
