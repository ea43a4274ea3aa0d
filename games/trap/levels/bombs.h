// The submarine's bombs, and the tiles that they break.
#pragma once

#include "games/trap/common.h"

namespace trap {

/// On the character.
class DropBombs : public Component {
public:
    Template bombPrefab;
    Template explosionPrefab;
    Ref<Object> bombParent;
    Ref<Object> explosionParent;
    Ref<Object> bombDropPos;

    void StartDroppingBombs() { StartDropping(period); }
    void StartDroppingBombsFaster() { StartDropping(1.2f); }
    void StopDroppingBombs();
    void SetBombDropPos(Object& position) { bombDropPos = position; }
    /// Only while bombs are being dropped.
    void InstantiateExplosion(Vec2 position);
    void DestroyBombsAndExplosions();
    void DeactivateBombs();

private:
    static constexpr float period = 1.5f;

    void StartDropping(float firstAfter);
    void DropBomb();

    bool dropBombs = false;
};

class BombScript : public Component {
public:
    float moveDownSpeed = 3.6f;

    void Setup(DropBombs& dropper);

private:
    void OnFrame() override { object().Translate({0, -moveDownSpeed * Time::Delta()}); }
    void OnTriggerEnter(Collider& other) override;

    Ref<DropBombs> dropBombsScript;
};

class BreakTiles : public Component {
    void OnTriggerEnter(Collider& other) override {
        if (other.object().tag == tags::bombExplosion) object().SetActive(false);
    }
};

}  // namespace trap
