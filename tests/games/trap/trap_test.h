// A player for the trap levels, who follows a route with the arrow keys.
//
// A route is moves with semicolons between them:
//     run X      to that x                    jump X    a full jump, steering to that x until it lands
//     wait S     for that many seconds        duck S    the same, crouching
//     go X Y     swim or steer to there       hover Y S keep to that height for that long
//     tap KEY    press and let go             ride X    stand until carried to that x
//     meet X Y   wait until an orbiting brick is there   hold KEY S that key alone, for that many seconds, or
//                                                                  those keys, as Right+Up
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "games/trap/level_sets.h"
#include "games/trap/trap_game_manager.h"
#include "tests/support/app_test.h"
#include "tools/harness/recorder.h"

/// A control, or a part of the HUD, and the screen rectangle that it takes.
struct Cover {
    std::string name;
    engine::Rect area;
};

class TrapTest : public AppTest {
protected:
    static trap::TrapGameManager& Game() { return *trap::TrapGameManager::instance; }
    static trap::PlayerManager& Player() { return *Game().playerManager; }
    static engine::Vec2 Place() { return Game().player().position(); }

    /// From a start to the game's menu.
    void OpenTrap();
    void StartWorld(trap::LevelSet world);
    /// By way of the first level and the saved progress.
    void JumpToLevel(trap::LevelSet world, int level);
    /// From a start, with the rate prompt out of the way.
    void OpenAt(trap::LevelSet world, int level);
    /// How far a move is off, in seconds: late, or early if negative. Asked once a move.
    using Slop = std::function<float()>;
    /// Until the route, the level or the player ends.
    void Follow(const std::string& route, const Slop& slop);
    /// Every move `slop` seconds off.
    void Follow(const std::string& route, float slop = 0) {
        Follow(route, [slop] { return slop; });
    }
    testing::AssertionResult Wins(trap::LevelSet world, const Slop& slop);
    testing::AssertionResult Wins(trap::LevelSet world, float slop = 0) {
        return Wins(world, [slop] { return slop; });
    }
    void AwaitRestart();
    /// The level that is shown, by its index.
    static int ShownLevel();

    /// What lies over the level while it is played.
    static std::vector<Cover> Covers();
    /// On the screen, round the object's colliders: those that are on, or all that are shown.
    static std::optional<engine::Rect> Extent(engine::Object& object, bool onesThatAreOn);
    /// The names of the covers that hide more than a sliver of that screen rectangle.
    static std::string HiddenBy(const engine::Rect& area, const std::vector<Cover>& covers);

    harness::Recorder input{*this};
    /// Runs after every frame of a route.
    std::function<void()> onFrame;

private:
    bool Over() const;
    void Hold(const std::string& key, bool down);
    void Step();
    void While(const std::function<bool()>& going);
    void For(
        float seconds, const std::function<void()>& each = [] {});
    void SteerTo(float x);
    void KeepHeight(float y);
    void Move(std::istringstream words, float slop);

    std::set<std::string> held_;
    int level_ = 0;
    int sinceStroke_ = 0;  // frames
    std::string trail_;
};

struct Routes {
    const char* solution;
    const char* naive;   // what a first-timer does
    const char* killer;  // what that runs into: part of the object's path
    float deathX;        // and where, to within a tile
};
const std::vector<Routes>& RoutesOf(trap::LevelSet world);
