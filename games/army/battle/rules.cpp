/*
 * Computes battle numbers, prices and upgrade panel texts from arguments and constants alone,
 * keeping no state. Percentages use whole numbers, so fractions are dropped.
 */
#include "games/army/battle/rules.h"

#include <fmt/core.h>

#include "engine/core/math.h"

namespace army {

Odds SpecialOdds(Element element, int level) {
    // Indexed by the element's number; at() throws past the third.
    constexpr std::array bounds{150, 170, 120};
    return {level + 5, level + bounds.at(element)};
}

int CriticalFactor(int level) {
    // Whole division raises it every four levels: levels 0 to 3 give 2, 4 to 7 give 3.
    return (level + 4) / 4 + 1;
}

int PoisonPercent(int level) {
    return level + 1;
}

int PoisonDamage(int level, int targetHealth) {
    // Counts full hundreds of health: 250 at level 4 gives 5 * 2 = 10, and below 100 gives 0.
    return PoisonPercent(level) * (targetHealth / 100);
}

Element BeatenBy(Element element) {
    return elements[(element + 1) % elementCount];
}

Element WinnerOver(Element element) {
    // Adding elementCount - 1 steps back one place without a negative remainder.
    return elements[(element + elementCount - 1) % elementCount];
}

int AdvantagePercent(int level) {
    return (level + 1) * Define::Percent5Hanh;
}

int WithAdvantage(int damage, Element skill, int level, Element target) {
    // At 25 percent, 40 becomes 50 or 30. A hit of 1 can drop to 0, which Skill::Hit lifts back to
    // 1.
    const int bonus = std::max(damage * AdvantagePercent(level) / 100, 1);
    if (target == BeatenBy(skill)) return damage + bonus;
    return target == WinnerOver(skill) ? damage - bonus : damage;
}

int ArmorPercent(int level) {
    return 2 * level;
}

int AfterArmor(int damage, Element unit, const SkillLevels& levels) {
    // An ice unit counts its level twice: at level 5 that is 20 percent, so a hit of 50 takes 40.
    const int armor = ArmorPercent(levels[unit]) + ArmorPercent(levels[ice]);
    return std::max(damage - damage * armor / 100, 1);
}

EnemyRow BossOf(EnemyRow row) {
    row.damage *= 3;
    row.health *= 200;
    row.energy *= 15;
    row.rangeAtt += 5;
    row.rangeSee += 5;
    return row;
}

int UnitPrice(int unitsPlaced) {
    return Define::CostPlayer + unitsPlaced * Define::CostIncreasePlayerTime;
}

bool IsInField(engine::Vec2 point) {
    return field.Contains(point) && point.x < field.max.x;
}

int StepsOnIcon(int icon, int level) {
    // With 4 levels to an icon, level 5 fills 4 steps on icon 0, 2 on icon 1 and none beyond.
    return std::clamp(level + 1 - icon * NumberLevelSKillEachStyle, 0, NumberLevelSKillEachStyle);
}

int NextIcon(int level) {
    return std::min((level + 1) / NumberLevelSKillEachStyle, NumberSKillEachStyle - 1);
}

std::string SpeedText(int interval) {
    constexpr std::pair<int, const char*> grades[] = {
        {30, "VERY SLOW"}, {20, "SLOW"}, {15, "NORMAL"}, {10, "FAST"}, {5, "VERY FAST"}};
    // Runs from the highest bound down, so the first match wins: 17 is NORMAL.
    for (const auto& [least, grade] : grades) {
        if (interval >= least) return fmt::format("ATTSPEED  : {}", grade);
    }
    return fmt::format("ATTSPEED{}", interval);
}

std::string SpecialText(Element element, int level) {
    if (element == ice) return fmt::format("Slow enemy {}s\n+{}% armor all hero", slowSeconds, ArmorPercent(level));
    const int chance = SpecialOdds(element, level).best;
    if (element == fire) return fmt::format("{}%\nx{} damge", chance, CriticalFactor(level));
    if (element == poison) return fmt::format("{}%\n-{}% blood enemy", chance, PoisonPercent(level));
    return fmt::format("{}%\nStun {}s (boss {}s)", chance, stunSeconds, bossStunSeconds);
}

}  // namespace army
