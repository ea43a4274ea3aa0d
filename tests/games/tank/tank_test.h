// The fixture of the tank game's tests: the real scenes, entered from the hub, on stock stages or on small maps.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "games/tank/battle/enemy_controller.h"
#include "games/tank/battle/field_controller.h"
#include "games/tank/battle/player_controls.h"
#include "games/tank/tank_game_manager.h"
#include "tests/support/app_test.h"

namespace tank {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Phase = TankGameManager::Phase;
using Map = std::vector<std::string_view>;  // as in the stages' source

// Rows are given from the top while y counts from the bottom, so in {"E.", ".1"} the 1 lands at
// (1, 0) and the E at (0, 1). The first row sets the width, and no row may be shorter.
inline BlockGrid GridOf(const Map& rows) {
    BlockGrid grid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < grid.Height; ++y) {
        for (int x = 0; x < grid.Width; ++x) {
            // A symbol's index in blockInfos is taken as its Block value, so the table must follow
            // the enum's order, and maps may use only symbols it lists.
            const auto info = std::ranges::find(blockInfos, rows[grid.Height - 1 - y][x], &BlockInfo::symbol);
            grid.At(x, y) = static_cast<Block>(info - blockInfos.begin());
        }
    }
    return grid;
}

inline FieldData StockLevel(int number) {
    return ReadLevel(engine::ReadFile(engine::AssetPath(fmt::format("Levels/Level {}.lvl", number))).value()).value();
}

class TankTest : public AppTest {
protected:
    TankTest() { options.settings = {"ads=off"}; }

    static TankGameManager& Game() { return TankGameManager::getInstance(); }
    // Reads Instance at each call, so it follows the field from stage to stage, but a field must
    // exist by then.
    static FieldController& Field() { return *FieldController::Instance; }
    static engine::Object& Tank(Block player = Block::Player1) { return Field().FindBlock(player)->object(); }
    static engine::Vec2 TankPosition() { return Tank().position(); }
    static PlayerData& Player() { return Records().players.Player1; }
    static Block KindAt(engine::Int2 cell) {
        return Field().GetCell(cell) ? Field().GetCell(cell)->TypeItem : Block::Empty;
    }
    // A level in the profile takes the place of the stock stage of that name, which Play() relies
    // on.
    std::filesystem::path LevelFile(const std::string& name) const {
        return profile.path() / "Levels" / (name + ".lvl");
    }

    void OpenMenu() {
        OpenGame("PlayTank");
        Wait(0.6f);
    }
    void WaitFor(Phase phase) {
        // A failed ASSERT in a helper leaves only the helper: the test is marked as failed but
        // runs on from its next line.
        ASSERT_TRUE(WaitUntil([phase] { return Game().phase() == phase; }, 30));
    }
    void WaitToSee(const std::string& name) {
        ASSERT_TRUE(WaitUntil([&] { return Shows(name); }, 30)) << name;
    }

    /// From the menu, until the tank has shown up.
    void StartStage(int position = 0) {
        Tap("OnClickPlayer1");
        Tap(fmt::format("startGame:{}", position));
        WaitFor(Phase::battle);
        Wait(1.1f);
    }

    /// Plays the map as stage 1.
    void Play(const Map& map, SpawnOrder order = {}, bool singlePlayer = true) {
        // Written before the menu opens, so that the map is in place by the time the stage is
        // loaded.
        engine::WriteFile(LevelFile("Level 1"),
                          WriteLevel({.OrderSpawnEnemies = std::move(order), .Blocks = GridOf(map)}));
        OpenMenu();
        if (singlePlayer) return StartStage();
        // StartStage() taps the button for one player, so a game for two goes round the menu: it
        // is hidden by hand and the manager is started directly.
        engine::FindNamed("Menu")->SetActive(false);
        Game().StartGame(false, {});
        WaitFor(Phase::battle);
        Wait(1.1f);
    }

    void Hold(const std::string& key, float seconds) {
        engine::Input::Feed(engine::KeyDown{key});
        Wait(seconds);
        engine::Input::Feed(engine::KeyUp{key});
        // One more frame lets the release take effect before the test goes on.
        Frames(1);
    }

    /// One shot, and the time for it to land.
    void Fire() {
        Hold("Space", 0.04f);
        Wait(0.7f);
    }
};

}  // namespace tank
