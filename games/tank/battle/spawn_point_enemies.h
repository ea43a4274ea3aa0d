// The enemies' spawn points, and the manager that releases a stage's enemies from them in turn.
#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "games/tank/battle/block_controller.h"
#include "games/tank/editor/level_file.h"

namespace tank {

/// It can be seen only in the editor.
class SpawnPointEnemies : public BlockController {
public:
    engine::Template PrefabSpawn;
    std::array<engine::Template, enemyTypeCount> enemies;  // by EnemyType

    using BlockController::BlockController;

    /// A value that is no kind gives the first.
    const engine::Template& GetEnemy(EnemyType type) const {
        return enemies[IsKnown(type) ? static_cast<int>(type) : 0];
    }
    /// Shows a flash, and then the stage's enemy of that number.
    void Spawn(int index, EnemyType type, engine::Action onDestroy);

private:
    void OnStart() override;
};

class SpawnPointEnemiesManager : public engine::Component {
public:
    static inline engine::Ref<SpawnPointEnemiesManager> Instance;

    /// Seconds between two releases. It shrinks from stage to stage, and in the end below 0.
    static float TimeRespawn();
    /// On the field at once.
    static int MaxCountEnemies();

    void Reset();
    void AddSpawn(SpawnPointEnemies& point);
    void SetOrderSpawnEnemies(SpawnOrder order) { order_ = std::move(order); }
    /// A stage with no spawn point, or with no enemies, stays as it is until the player leaves it.
    void StartSpawn();

    /// Still to be released.
    int GetEnemiesCount() const { return enemiesLeft_; }

private:
    void OnCreate() override { Instance = this; }

    engine::Sequence ReleaseAll();
    void ReleaseNext();
    void OnEnemyDestroyed();
    engine::Sequence EndStage();

    std::vector<engine::Ref<SpawnPointEnemies>> points_;
    SpawnOrder order_;
    std::size_t nextPoint_ = 0;
    int indexEnemy_ = 0;  // the number of the last one released
    int enemiesLeft_ = 0;
    int enemiesOnField_ = 0;  // counting those behind a flash
};

}  // namespace tank
