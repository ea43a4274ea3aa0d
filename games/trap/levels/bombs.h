// The submarine's bombs, and the tiles that they break.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "games/trap/tags.h"

namespace trap {

/// On the character.
class DropBombs : public engine::Component {
public:
    engine::Template bombPrefab;
    engine::Template explosionPrefab;
    // Bombs and explosions are spawned under these two parents, so that all of them can be
    // destroyed or hidden together.
    engine::Ref<engine::Object> bombParent;
    engine::Ref<engine::Object> explosionParent;
    // Read at each drop, so a new marker counts from the next bomb on.
    engine::Ref<engine::Object> bombDropPos;

    void StartDroppingBombs() { StartDropping(period); }
    // Only the first bomb comes sooner, after 1.2 seconds instead of 1.5. The later ones keep the
    // usual period.
    void StartDroppingBombsFaster() { StartDropping(1.2f); }
    void StopDroppingBombs();
    void SetBombDropPos(engine::Object& position) { bombDropPos = position; }
    /// Only while bombs are being dropped.
    void InstantiateExplosion(engine::Vec2 position);
    void DestroyBombsAndExplosions();
    void DeactivateBombs();

private:
    static constexpr float period = 1.5f;

    void StartDropping(float firstAfter);
    void DropBomb();

    // Decides whether a hit makes an explosion. The timer does not look at it.
    bool dropBombs = false;
};

class BombScript : public engine::Component {
public:
    float moveDownSpeed = 3.6f;

    void Setup(DropBombs& dropper);

private:
    // Scaled by the frame time, so the fall is equally fast at any frame rate.
    void OnFrame() override { object().Translate({0, -moveDownSpeed * engine::Time::Delta()}); }
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<DropBombs> dropBombsScript;
};

// The tile is switched off, not destroyed, so it can be switched on again.
class BreakTiles : public engine::Component {
    void OnTriggerEnter(engine::Collider& other) override {
        if (other.object().tag == tags::bombExplosion) object().SetActive(false);
    }
};

}  // namespace trap
