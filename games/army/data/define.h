// Every number that balances the game.
#pragma once

#include <array>
#include <vector>

namespace army {

/// Each beats the next, and the last beats the first.
enum Element { fire, poison, wind, ice };
inline constexpr int elementCount = 4;
inline constexpr std::array elements{fire, poison, wind, ice};

enum SkillMovement {
    MOVE_AND_DESTROY,  // flies until its first hit
    MOVE_AND_MOVE,     // flies through everything
    ON_TARGET,         // appears where its target stands
};

/// An army unit at one upgrade level.
struct SkillRow {
    int damage;
    int interval;  // tenths of a second between attacks
    int range;     // world units
    int health;
    SkillMovement movement;
    int animation;
    int effect;  // the look of its hits; noEffect shows none
};

inline constexpr int noEffect = -1;

/// The step from one upgrade level to the next, for any element.
struct UpgradeRow {
    int price;  // energy
    int successPercent;
};

struct EnemyRow {
    int damage;
    int interval;  // tenths of a second between attacks
    int health;
    int speed;      // tenths of a world unit per second
    int animation;  // which creature
    int energy;
    // Squared distances.
    int rangeAtt = 1;
    int rangeSee = 6;
};

struct WaveGroup {
    int count;
    int offset;  // from the level's own enemy row
};

namespace Define {

inline constexpr int skillLevels = 20;
inline constexpr int enemyRows = 58;
inline constexpr int waveCount = 19;

inline constexpr float MAX_TIME_NEXT_WAVE = 20;  // seconds
inline constexpr int CointStartLevel = 1500;
inline constexpr int coinsPerLevel = 10;
inline constexpr int EStartLevel = 0;
inline constexpr int DStartLevel = 10;
inline constexpr int CostWorker = 250;
inline constexpr int CostPlayer = 200;
inline constexpr int CostIncreasePlayerTime = 5;  // for each unit placed in the level
inline constexpr float TimeCD = 7;                // seconds for which the worker button rests
inline constexpr int Percent5Hanh = 4;            // element advantage, per upgrade level
inline constexpr int CostPer100Update = 5;        // a sure upgrade costs that many times the price

extern const SkillRow PlayerSkill[elementCount][skillLevels];
extern const std::array<UpgradeRow, skillLevels> Upgrades;
extern const EnemyRow DataEnemy[enemyRows];
extern const std::vector<WaveGroup> EnemyWaveLevel[waveCount];

}  // namespace Define
}  // namespace army
