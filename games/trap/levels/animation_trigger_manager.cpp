#include "games/trap/levels/animation_trigger_manager.h"

#include "games/trap/trap_game_manager.h"

namespace trap {

/// What belongs to one level keyword.
struct AnimationTriggerManager::Script {
    const char* keyword;
    int code;
    World world;
    int level;
    void (Self::*handle)(Name);
    void (Self::*reset)();
};

// In the order in which a name is searched. "W2L8" holds "L8" too, so such a zone reaches both handlers.
const AnimationTriggerManager::Script AnimationTriggerManager::scripts[] = {
    {"L2", 2, World::classic, 1, &Self::HandleLevel2Animations, &Self::ResetLevel2},
    {"L3", 3, World::classic, 2, &Self::HandleLevel3Animations, &Self::ResetLevel3},
    {"L4", 4, World::classic, 3, &Self::HandleLevel4Animations, &Self::ResetLevel4},
    {"L5", 5, World::newWorld, 17, &Self::HandleLevel5Animations, &Self::ResetLevel5},
    {"L6", 6, World::newWorld, 1, &Self::HandleLevel6Animations, &Self::ResetLevel6},
    {"L8", 8, World::newWorld, 3, &Self::HandleLevel8Animations, &Self::ResetLevel8},
    {"L9", 9, World::newWorld, 5, &Self::HandleLevel9Animations, &Self::ResetLevel9},
    {"L10", 10, World::newWorld, 4, &Self::HandleLevel10Animations, &Self::ResetLevel10},
    {"L_6", 60, World::classic, 5, &Self::HandleLevel6NewAnimations, &Self::ResetLevel6New},
    {"L_7", 70, World::classic, 6, &Self::HandleLevel7NewAnimations, &Self::ResetLevel7New},
    {"L_8", 80, World::classic, 7, &Self::HandleLevel8NewAnimations, &Self::ResetLevel8New},
    {"L_9", 90, World::classic, 8, &Self::HandleLevel9NewAnimations, &Self::ResetLevel9New},
    {"L_10", 1000, World::classic, 9, &Self::HandleW1L10Animations, &Self::ResetW1L10},
    {"L_11", 1100, World::classic, 10, &Self::HandleW1L11Animations, &Self::ResetW1L11},
    {"L_12", 1200, World::classic, 11, &Self::HandleW1L12Animations, &Self::ResetW1L12},
    {"W2L8", 280, World::newWorld, 7, &Self::HandleW2L8Animations, &Self::ResetW2L8},
    {"W2L9", 290, World::newWorld, 8, &Self::HandleW2L9Animations, &Self::ResetW2L9},
    {"W2L10", 2000, World::newWorld, 9, &Self::HandleW2L10Animations, &Self::ResetW2L10},
    {"W2L12", 212, World::newWorld, 11, &Self::HandleW2L12Animations, &Self::ResetW2L12},
    {"W2L13", 213, World::newWorld, 12, &Self::HandleW2L13Animations, &Self::ResetW2L13},
    {"W2L14", 214, World::newWorld, 13, &Self::HandleW2L14Animations, &Self::ResetW2L14},
    {"W2L15", 215, World::newWorld, 14, &Self::HandleW2L15Animations, &Self::ResetW2L15},
    {"W2L16", 216, World::newWorld, 15, nullptr, &Self::ResetW2L16},
    {"W2L17", 217, World::newWorld, 16, &Self::HandleW2L17Animations, &Self::ResetW2L17},
    {"W2L7", 270, World::newWorld, 6, &Self::HandleW2L7Animations, &Self::ResetW2L7},
    {"W1L5", 50, World::classic, 4, nullptr, &Self::ResetW1L5},
    {"W1LEnd", 100, World::classic, 12, &Self::HandleW1LEndAnimations, &Self::ResetW1LEnd},
};

void AnimationTriggerManager::EnterZone(const std::string& name) {
    for (const Script& script : scripts) {
        if (Contains(name, script.keyword)) TriggerAnimation(script.code, name);
    }
}

void AnimationTriggerManager::TriggerAnimation(int level, std::string_view type) {
    const Script* script = std::ranges::find(scripts, level, &Script::code);
    if (script != std::end(scripts) && script->handle) (this->*script->handle)(type);
}

void AnimationTriggerManager::ResetAll(int level, World world) {
    for (const Script& script : scripts) {
        if (script.world == world && script.level == level) (this->*script.reset)();
    }
}

void AnimationTriggerManager::SetPlayer(PlayerManager& character) {
    player = character;
    level7NewObjects.cannon->player = character.object();
    w1Level8Objects.spikeBallMoveAnim->object().Get<SpikeBallMoveTowardsPlayer>()->playerManager = character;
    level8Objects.platformThatRotates->player = character;
    w2Level8Objects.UIArrow->Get<UIAnchor>()->objectToFollow = character.object();
}

/// The two spikes that keep under the player, each within its stretch of ground.
void AnimationTriggerManager::OnFrame() {
    const float x = player->object().position().x;
    if (makeSpikeFollowPlayer && TrapGameManager::instance->gameRunning && x > 2.2f && x < 3.49f) {
        SetX(*level2Objects.spikeThatFollowsPlayer, x);
    }
    if (level8MakeSpikeFollowPlayer && x > -2.59f && x <= -1.89f) {
        Object& spike = *level8Objects.spikeThatFollowsPlayer;
        Approach(spike, {x, spike.position().y}, 2);
    }
}

}  // namespace trap
