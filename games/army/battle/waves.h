// Sends a level's waves of enemies, and then its boss.
#pragma once

#include "games/army/common.h"

namespace army {

class Waves : public Component {
public:
    Ref<Text> _textMeshNextTime;
    int _currentWave = 0;  // waves sent so far; the boss counts as one more

    void Restart();
    /// One frame of the battle.
    void Advance();

private:
    Sequence SendWave();

    float _currentTimeCreateEnemy = 0;  // seconds since the last wave
};

}  // namespace army
