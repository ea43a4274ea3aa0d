/*
 * Releases a stage's enemies one by one from its spawn points and moves on to the next stage when
 * all are gone. The points register themselves and the order is set before StartSpawn, which runs
 * ReleaseAll as a sequence. Each release shows a flash whose end creates the enemy, and the
 * enemy's end reports back to OnEnemyDestroyed. The counts of enemies left and on the field decide
 * both when to release and when the stage is over.
 */
#include "games/tank/battle/spawn_point_enemies.h"

#include <fmt/core.h>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite.h"
#include "games/tank/battle/enemy_controller.h"
#include "games/tank/battle/field_controller.h"
#include "games/tank/gui/game_gui_controller.h"
#include "games/tank/tank_game_manager.h"
#include "services/ads/ads_all.h"

namespace tank {

using engine::Action;
using engine::NextFrame;
using engine::Object;
using engine::Ref;
using engine::Seconds;
using engine::Sequence;
using engine::Sprite;
using services::AdsAll;

namespace {

/// The 4th, the 11th, the 18th...
bool CarriesBonus(int index) {
    // The index counts from 1, as ReleaseNext hands it out.
    return index % 7 == 4;
}

}  // namespace

void SpawnPointEnemies::OnStart() {
    if (EditorMode()) return;
    object().Get<Sprite>()->SetEnabled(false);
    SpawnPointEnemiesManager::Instance->AddSpawn(*this);
}

void SpawnPointEnemies::Spawn(int index, EnemyType type, Action onDestroy) {
    Object& flash = FieldController::Instance->AddOtherObject(PrefabSpawn, SpawnPoint());
    // The lambda runs after Spawn has returned, so it copies its values. onDestroy goes to the
    // enemy and not to the flash, whose end must not count as a kill.
    flash.Get<SpawnController>()->DestroyEvent.Add(*this, [this, index, type, onDestroy] {
        auto& enemy = *FieldController::Instance->AddEnemy(GetEnemy(type), SpawnPoint()).Get<EnemyController>();
        enemy.object().name = fmt::format("Enemy{}", index);
        enemy.Index = index;
        enemy.SetBonus(CarriesBonus(index));
        enemy.DestroyEvent.Add(onDestroy);
        enemy.Show();
    });
}

float SpawnPointEnemiesManager::TimeRespawn() {
    // In sixtieths of a second.
    constexpr int first = 190, perStage = 4, perPlayer = 20;
    const Ref<GameGUIController> gui = GameGUIController::Instance;
    const int stage = gui ? gui->UILevelNumber->value() : 1;
    const int players = gui ? gui->GetPlayerCount() : 1;
    // Stage 1 with one player gives 190 / 60, about 3.17 s; stage 10 with two gives 134 / 60,
    // about 2.23 s. For one player it falls below 0 from stage 49. The cast keeps the division
    // from dropping the fraction.
    return static_cast<float>(first - (stage - 1) * perStage - (players - 1) * perPlayer) / 60;
}

int SpawnPointEnemiesManager::MaxCountEnemies() {
    const Ref<GameGUIController> gui = GameGUIController::Instance;
    return gui && gui->GetPlayerCount() == 2 ? 6 : 4;
}

void SpawnPointEnemiesManager::Reset() {
    // A release still waiting from the last stage must stop before the lists it uses are cleared.
    // The order itself is kept until it is set again.
    StopSequences();
    points_.clear();
    nextPoint_ = 0;
    indexEnemy_ = 0;
    enemiesLeft_ = 0;
    enemiesOnField_ = 0;
}

void SpawnPointEnemiesManager::AddSpawn(SpawnPointEnemies& point) {
    points_.emplace_back(point);
    // Recomputed with each point, so the first release comes from the middle one: of three points,
    // index 1, then 2, 0 and 1 again.
    nextPoint_ = points_.size() / 2;
}

void SpawnPointEnemiesManager::StartSpawn() {
    enemiesLeft_ = static_cast<int>(order_.size());
    GameGUIController::Instance->UIEnemies->SetCount(enemiesLeft_);
    if (!points_.empty()) Start(ReleaseAll());
}

Sequence SpawnPointEnemiesManager::ReleaseAll() {
    // The interval is fixed for the stage, while the limit on the field is asked for again before
    // each release.
    const float interval = TimeRespawn();
    while (enemiesLeft_ > 0) {
        while (enemiesOnField_ >= MaxCountEnemies()) co_await NextFrame();
        ReleaseNext();
        co_await Seconds(interval);
    }
}

void SpawnPointEnemiesManager::ReleaseNext() {
    GameGUIController::Instance->UIEnemies->SetCount(--enemiesLeft_);
    ++enemiesOnField_;
    // The first enemy takes order_[0] but is passed on as number 1, because the index has moved on
    // by the next line.
    const EnemyType type = order_[indexEnemy_++];
    points_[nextPoint_]->Spawn(indexEnemy_, type, {*this, &SpawnPointEnemiesManager::OnEnemyDestroyed});
    nextPoint_ = (nextPoint_ + 1) % points_.size();
}

void SpawnPointEnemiesManager::OnEnemyDestroyed() {
    // The field can be empty between two releases, so the stage ends only if none are left to
    // release either.
    if (--enemiesOnField_ == 0 && enemiesLeft_ == 0) Start(EndStage());
}

Sequence SpawnPointEnemiesManager::EndStage() {
    co_await Seconds(TimeRespawn());
    TankGameManager& game = TankGameManager::getInstance();
    while (game.Pause()) co_await NextFrame();  // an interval of 0 runs out in a pause too
    // Tested after the wait, so a game lost in that interval does not advance.
    if (game.isGameOver()) co_return;
    game.NextLevel();
    AdsAll::Instance->ShowInterstitial();
}

}  // namespace tank
