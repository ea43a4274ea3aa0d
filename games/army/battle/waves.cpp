/*
 * Runs the countdown that sends enemies into a battle. Each frame Advance adds to one timer; when
 * that is full, it starts the SendWave sequence or, once all the waves are out, brings in the
 * boss. _currentWave picks the wave and decides which of the two happens, so Restart has to clear
 * it and the timer before a new battle.
 */
#include "games/army/battle/waves.h"

#include <fmt/core.h>

#include "engine/animation/motions.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"
#include "games/army/battle/c_actor.h"
#include "games/army/battle/pools.h"
#include "games/army/hero_game.h"
#include "games/army/hud/videos.h"

namespace army {

using engine::Pulse;
using engine::Random;
using engine::Rect;
using engine::Seconds;
using engine::Sequence;
using engine::Time;

namespace {

constexpr Rect muster{{11.1f, field.min.y}, {13.1f, field.max.y}};  // out of sight, to the right
constexpr float secondsBetweenGroups = 0.3f;
/// The coin offer comes once this many waves have been sent. Its video is asked for a wave earlier.
constexpr int offerWaves[] = {5, 13};

cActor& CreateEnemy() {
    cActor& enemy = HeroPoolPlayer::Take<cActor>(Pooled::enemy);
    enemy.Enter(muster.At({Random().Float(0, 1), Random().Float(0, 1)}));
    return enemy;
}

}  // namespace

void Waves::Restart() {
    _currentTimeCreateEnemy = 0;
    _currentWave = 0;
    _textMeshNextTime->text = "";
}

void Waves::Advance() {
    // With 19 waves, a count of 0 to 18 sends a wave, 19 sends the boss, and 20 ends the countdown
    // until Restart.
    if (_currentWave > Define::waveCount) return;
    _currentTimeCreateEnemy += Time::Delta();
    const int secondsLeft = static_cast<int>(Define::MAX_TIME_NEXT_WAVE - _currentTimeCreateEnemy);
    _textMeshNextTime->text = fmt::format("Next wave({}/{}) : {}s", _currentWave, Define::waveCount, secondsLeft);
    if (_currentTimeCreateEnemy < Define::MAX_TIME_NEXT_WAVE) return;

    _currentTimeCreateEnemy = 0;
    Pulse(_textMeshNextTime->object());
    if (_currentWave < Define::waveCount) {
        Start(SendWave());
    } else {
        CreateEnemy().SetUpBoss(HeroGame::instance->_currentLevel);
        ++_currentWave;
    }
}

Sequence Waves::SendWave() {
    for (const WaveGroup& group : Define::EnemyWaveLevel[_currentWave]) {
        // On level 4, an offset of 2 takes enemy row 6.
        const int row = HeroGame::instance->_currentLevel + group.offset;
        for (int i = 0; i < group.count; ++i) CreateEnemy().SetUpEnemy(row);
        co_await Seconds(secondsBetweenGroups);
    }
    // Counted only after the last group's pause, so four groups take 1.2 seconds. A wave must be
    // out before MAX_TIME_NEXT_WAVE has passed again, or Advance would send the same one twice.
    ++_currentWave;
    for (const int offerWave : offerWaves) {
        if (_currentWave == offerWave - 1) VideoGold::LoadVideoAds();
        if (_currentWave == offerWave) VideoGold::instace->CheckAppear();
    }
}

}  // namespace army
