// Sends a level's waves of enemies, and then its boss.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/render/text.h"

namespace army {

class Waves : public engine::Component {
public:
    engine::Ref<engine::Text> _textMeshNextTime;
    int _currentWave = 0;  // waves sent so far; the boss counts as one more

    void Restart();
    /// One frame of the battle.
    void Advance();

private:
    engine::Sequence SendWave();

    float _currentTimeCreateEnemy = 0;  // seconds since the last wave
};

}  // namespace army
