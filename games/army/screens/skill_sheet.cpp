/*
 * Fills the upgrade panel with the level, price and battle figures of one element. Show lights the
 * element's tab, has ShowSteps draw the icons and the price button, has ShowFigures write the
 * numbers, and then fills in the special skill and the two matchups. Nothing is kept between
 * calls, so the caller must call Show again after a change of element or level.
 */
#include "games/army/screens/skill_sheet.h"

#include <fmt/core.h>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/palette.h"
#include "games/army/data/costumes.h"

namespace army {

using engine::Color;
using engine::Object;
using engine::Rgb;
using engine::Vec2;
namespace palette = engine::palette;

namespace {

// Marks the tabs that are not chosen and the icons without a step.
constexpr Color greyed = Rgb(0x9c98a8);

}  // namespace

void SkillSheet::Show(Element element, const SkillLevels& levels, int price) const {
    const int level = levels[element];
    for (const Element tab : elements) tabs[tab]->tint = tab == element ? palette::white : greyed;
    ShowSteps(element, level, price);
    ShowFigures(element, levels);

    special.picture->image = fmt::format("army/skills/{}-icon-special", elementNames[element]);
    special.caption->text = SpecialText(element, level);
    // The two matchups differ in badge and sign but share one percentage.
    advantage.picture->image = ElementBadge(BeatenBy(element));
    advantage.caption->text = fmt::format("+ {} %Damge with enemy", AdvantagePercent(level));
    disadvantage.picture->image = ElementBadge(WinnerOver(element));
    disadvantage.caption->text = fmt::format("- {} %Damge with enemy", AdvantagePercent(level));
}

// `price` is only displayed here; whether the player can pay is for the caller to check.
void SkillSheet::ShowSteps(Element element, int level, int price) const {
    for (int i = 0; i < NumberSKillEachStyle; ++i) {
        const int steps = StepsOnIcon(i, level);
        IconSkill[i].picture->image = fmt::format("army/skills/{}-icon{}", elementNames[element], i);
        IconSkill[i].picture->color = steps > 0 ? palette::white : greyed;
        IconSkill[i].caption->text = fmt::format("{}/{}", steps, NumberLevelSKillEachStyle);
    }
    Object& button = BGCoin->object();
    // The button moves sideways to stand under the icon that NextIcon picks, and keeps its own
    // height.
    const float x = IconSkill[NextIcon(level)].picture->object().localPosition().x;
    button.SetLocalPosition(Vec2{x, button.localPosition().y});
    // At the last level there is nothing left to buy, so "MAX" replaces the price and the button
    // stops reacting.
    const bool isLast = level == lastSkillLevel;
    BGCoin->label->text = isLast ? "MAX" : std::to_string(price);
    BGCoin->interactable = !isLast;  // and looks it
}

void SkillSheet::ShowFigures(Element element, const SkillLevels& levels) const {
    const SkillRow& row = Define::PlayerSkill[element][levels[element]];
    damage->text = fmt::format("DAMGE          : {}", row.damage);
    speed->text = SpeedText(row.interval);
    armor->text = fmt::format("ARMOR          : {}% +", ArmorPercent(levels[element]));
    // This figure comes from the level of ice, whichever element is shown.
    iceArmor->text = fmt::format(" {} %", ArmorPercent(levels[ice]));
    // The armor text must be set first, because its width decides where this one begins.
    iceArmor->object().SetLocalPosition(Vec2{armor->layout().extent.x, 0});
    blood->text = fmt::format("BLOOD           : {}", row.health);
}

}  // namespace army
