/*
 * Picks handlers and resets for the levels' surprises from one table. EnterZone looks for each
 * row's keyword in a zone's name and sends the row's code to TriggerAnimation, which calls that
 * row's handler with the whole name, so that the handler can look for its own event words.
 * ResetAll picks by world and level index instead. SetPlayer hands the character to the props that
 * aim at it or follow it, and has to run before the first frame, because OnFrame reads the
 * player's position.
 */
#include "games/trap/levels/animation_trigger_manager.h"

#include "engine/core/object.h"
#include "games/trap/helpers.h"
#include "games/trap/level_sets.h"
#include "games/trap/trap_game_manager.h"

namespace trap {

using engine::Object;

/// What belongs to one level keyword.
struct AnimationTriggerManager::Script {
    const char* keyword;
    // TriggerAnimation takes the first row with its code, so each code has to be unique.
    int code;
    LevelSet world;
    // The index that ResetAll compares, not the number in the keyword: "L2" is index 1 of its
    // world, and "L5" is index 17.
    int level;
    // Null where a level has nothing to set off by zone, as for "W2L16". The reset is called
    // without a test, so each row needs one.
    void (Self::*handle)(Name);
    void (Self::*reset)();
};

// In the order in which a name is searched. "W2L8" holds "L8" too, so such a zone reaches both handlers.
const AnimationTriggerManager::Script AnimationTriggerManager::scripts[] = {
    {"L2", 2, LevelSet::classic, 1, &Self::HandleLevel2Animations, &Self::ResetLevel2},
    {"L3", 3, LevelSet::classic, 2, &Self::HandleLevel3Animations, &Self::ResetLevel3},
    {"L4", 4, LevelSet::classic, 3, &Self::HandleLevel4Animations, &Self::ResetLevel4},
    {"L5", 5, LevelSet::newWorld, 17, &Self::HandleLevel5Animations, &Self::ResetLevel5},
    {"L6", 6, LevelSet::newWorld, 1, &Self::HandleLevel6Animations, &Self::ResetLevel6},
    {"L8", 8, LevelSet::newWorld, 3, &Self::HandleLevel8Animations, &Self::ResetLevel8},
    {"L9", 9, LevelSet::newWorld, 5, &Self::HandleLevel9Animations, &Self::ResetLevel9},
    {"L10", 10, LevelSet::newWorld, 4, &Self::HandleLevel10Animations, &Self::ResetLevel10},
    {"L_6", 60, LevelSet::classic, 5, &Self::HandleLevel6NewAnimations, &Self::ResetLevel6New},
    {"L_7", 70, LevelSet::classic, 6, &Self::HandleLevel7NewAnimations, &Self::ResetLevel7New},
    {"L_8", 80, LevelSet::classic, 7, &Self::HandleLevel8NewAnimations, &Self::ResetLevel8New},
    {"L_9", 90, LevelSet::classic, 8, &Self::HandleLevel9NewAnimations, &Self::ResetLevel9New},
    {"L_10", 1000, LevelSet::classic, 9, &Self::HandleW1L10Animations, &Self::ResetW1L10},
    {"L_11", 1100, LevelSet::classic, 10, &Self::HandleW1L11Animations, &Self::ResetW1L11},
    {"L_12", 1200, LevelSet::classic, 11, &Self::HandleW1L12Animations, &Self::ResetW1L12},
    {"W2L8", 280, LevelSet::newWorld, 7, &Self::HandleW2L8Animations, &Self::ResetW2L8},
    {"W2L9", 290, LevelSet::newWorld, 8, &Self::HandleW2L9Animations, &Self::ResetW2L9},
    {"W2L10", 2000, LevelSet::newWorld, 9, &Self::HandleW2L10Animations, &Self::ResetW2L10},
    {"W2L12", 212, LevelSet::newWorld, 11, &Self::HandleW2L12Animations, &Self::ResetW2L12},
    {"W2L13", 213, LevelSet::newWorld, 12, &Self::HandleW2L13Animations, &Self::ResetW2L13},
    {"W2L14", 214, LevelSet::newWorld, 13, &Self::HandleW2L14Animations, &Self::ResetW2L14},
    {"W2L15", 215, LevelSet::newWorld, 14, &Self::HandleW2L15Animations, &Self::ResetW2L15},
    {"W2L16", 216, LevelSet::newWorld, 15, nullptr, &Self::ResetW2L16},
    {"W2L17", 217, LevelSet::newWorld, 16, &Self::HandleW2L17Animations, &Self::ResetW2L17},
    {"W2L7", 270, LevelSet::newWorld, 6, &Self::HandleW2L7Animations, &Self::ResetW2L7},
    {"W1L5", 50, LevelSet::classic, 4, nullptr, &Self::ResetW1L5},
    {"W1LEnd", 100, LevelSet::classic, 12, &Self::HandleW1LEndAnimations, &Self::ResetW1LEnd},
};

void AnimationTriggerManager::EnterZone(const std::string& name) {
    // The loop goes on after a match. "L_11SetOnIce" fits only "L_11", so code 1100 goes out and
    // the handler then finds "SetOnIce" in the same name.
    for (const Script& script : scripts) {
        if (Contains(name, script.keyword)) TriggerAnimation(script.code, name);
    }
}

void AnimationTriggerManager::TriggerAnimation(int level, std::string_view type) {
    const Script* script = std::ranges::find(scripts, level, &Script::code);
    // An unknown code or a row without a handler does nothing.
    if (script != std::end(scripts) && script->handle) (this->*script->handle)(type);
}

void AnimationTriggerManager::ResetAll(int level, LevelSet world) {
    for (const Script& script : scripts) {
        // No two rows share a world and level, so at most one reset runs. A level without a row,
        // such as index 2 of the new world, is left as it is.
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
    // Outside the stretch the spike stays where it last stood. Inside, it takes the player's x at
    // once, with no lag.
    if (makeSpikeFollowPlayer && TrapGameManager::instance->gameRunning && x > 2.2f && x < 3.49f) {
        SetX(*level2Objects.spikeThatFollowsPlayer, x);
    }
    if (level8MakeSpikeFollowPlayer && x > -2.59f && x <= -1.89f) {
        Object& spike = *level8Objects.spikeThatFollowsPlayer;
        // This spike lags behind: at 2 units per second it moves at most about 0.033 in a frame of
        // 1/60 second. Its own y is the target's y, so it slides level.
        Approach(spike, {x, spike.position().y}, 2);
    }
}

}  // namespace trap
