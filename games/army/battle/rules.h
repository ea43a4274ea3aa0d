// The rules of damage, advantage and upgrades. A `level` is an element's upgrade level, from 0.
#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"
#include "games/army/data/define.h"

namespace army {

using SkillLevels = std::array<int, elementCount>;

inline constexpr int lastSkillLevel = Define::skillLevels - 1;

// The elements' special hits.

inline constexpr float stunSeconds = 2;
inline constexpr float bossStunSeconds = 1;
inline constexpr float slowSeconds = 2;

/// A hit is special when a roll below `bound` is at most `best`.
struct Odds {
    int best;
    int bound;
};

/// Not for Ice, which always slows.
Odds SpecialOdds(Element element, int level);
int CriticalFactor(int level);
/// The share of the target's health that a special Poison hit takes.
int PoisonPercent(int level);
int PoisonDamage(int level, int targetHealth);

// Advantage and armour.

Element BeatenBy(Element element);
Element WinnerOver(Element element);
int AdvantagePercent(int level);
/// The damage of an army skill against that element.
int WithAdvantage(int damage, Element skill, int level, Element target);
/// What one element's level adds to a unit's armour. Ice's counts for every unit, on top of its own.
int ArmorPercent(int level);
/// What a unit of that element takes of a hit.
int AfterArmor(int damage, Element unit, const SkillLevels& levels);

// The field.

EnemyRow BossOf(EnemyRow row);
int UnitPrice(int unitsPlaced);
inline constexpr float MIN_MAPX = -2.3f;
inline constexpr float MAX_MAPX = 6;
inline constexpr float MIN_MAPY = -2.5f;
inline constexpr float MAX_MAPY = 1.7f;
inline constexpr engine::Rect field{{MIN_MAPX, MIN_MAPY}, {MAX_MAPX, MAX_MAPY}};
/// Whether a unit may stand there. The right edge is not part of the field.
bool IsInField(engine::Vec2 point);

// The upgrade panel, which shows an element's levels as a row of icons.

inline constexpr int NumberSKillEachStyle = 5;                                                // icons of an element
inline constexpr int NumberLevelSKillEachStyle = Define::skillLevels / NumberSKillEachStyle;  // levels an icon shows

int StepsOnIcon(int icon, int level);
/// The icon that the next upgrade adds a step to.
int NextIcon(int level);
std::string SpeedText(int interval);
std::string SpecialText(Element element, int level);

}  // namespace army
