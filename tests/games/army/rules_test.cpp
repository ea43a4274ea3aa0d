// The army game's rules that need no scene.
#include "games/army/battle/rules.h"
#include "engine/core/math.h"

namespace army {
namespace {

// The unequal cases fit 4% per level, counted from one: ice at level 19 turns 550 into 990 or 110,
// which is 80% either way. At level 0 the share of 4 is only 0.16, yet it still moves the damage
// by a whole point.
TEST(ArmyRules, AdvantageGrowsWithTheLevelAndIsNeverNothing) {
    constexpr struct {
        int damage;
        Element skill;
        int level;
        Element target;
        int dealt;
    } cases[] = {{4, fire, 0, poison, 5},   {4, fire, 0, ice, 3},      {4, fire, 0, wind, 4},
                 {4, fire, 0, fire, 4},     {550, ice, 19, fire, 990}, {550, ice, 19, wind, 110},
                 {45, poison, 9, wind, 63}, {45, wind, 9, poison, 27}};
    for (const auto& c : cases) EXPECT_EQ(WithAdvantage(c.damage, c.skill, c.level, c.target), c.dealt);
}

// The cases fit 2% off per armour point: fire meets 15 + 10 points and loses half of 40, while ice
// counts its own 10 twice and loses 40%.
TEST(ArmyRules, ArmourAddsIceToTheOwnElementAndLetsAPointThrough) {
    EXPECT_EQ(AfterArmor(40, fire, {15, 0, 0, 10}), 20);
    EXPECT_EQ(AfterArmor(40, poison, {15, 0, 0, 10}), 32);
    EXPECT_EQ(AfterArmor(40, ice, {15, 0, 0, 10}), 24);
    EXPECT_EQ(AfterArmor(1, ice, {19, 19, 19, 19}), 1);
}

TEST(ArmyRules, SpecialHitsAndBosses) {
    EXPECT_EQ(SpecialOdds(fire, 19).best, 24);
    EXPECT_EQ(SpecialOdds(fire, 19).bound, 169);
    EXPECT_EQ(CriticalFactor(0), 2);
    EXPECT_EQ(CriticalFactor(19), 6);
    EXPECT_EQ(PoisonDamage(19, 99), 0);
    EXPECT_EQ(PoisonDamage(2, 850), 24);
    EXPECT_EQ(BossOf(Define::DataEnemy[0]).health, 800);
    EXPECT_EQ(BossOf(Define::DataEnemy[0]).energy, 30);
}

// Steps count from one, so level 9 has ten of them, 4 + 4 + 2. At level 19 all twenty are taken
// and the next icon stays the last.
TEST(ArmyRules, UpgradesFillTheIconsInTurn) {
    constexpr struct {
        int level;
        std::array<int, NumberSKillEachStyle> steps;
        int next;
    } cases[] = {{0, {1, 0, 0, 0, 0}, 0}, {3, {4, 0, 0, 0, 0}, 1}, {9, {4, 4, 2, 0, 0}, 2}, {19, {4, 4, 4, 4, 4}, 4}};
    for (const auto& c : cases) {
        for (int i = 0; i < NumberSKillEachStyle; ++i) EXPECT_EQ(StepsOnIcon(i, c.level), c.steps[i]);
        EXPECT_EQ(NextIcon(c.level), c.next);
    }
}

TEST(ArmyRules, TheFieldHasItsLeftEdgeButNotItsRight) {
    EXPECT_TRUE(IsInField({-2.3f, 1.7f}));
    EXPECT_FALSE(IsInField({6, 0}));
}

}  // namespace
}  // namespace army
