// A player of the tile game, who knows only what is on the screen.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "games/tiles/board_view.h"
#include "games/tiles/save_game.h"
#include "tests/games/tiles/boards.h"
#include "tests/support/app_test.h"

namespace tiles {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TilesTest : public AppTest {
protected:
    using Saved = std::map<std::string, engine::Prefs::Value>;

    TilesTest() { options.settings = {"ads=off"}; }

    /// Starts the app with that board saved at level 1, or as `saved` has it, and goes to the game's menu.
    void OpenSaved(const Board& board, Saved saved = {}) {
        OpenHub();
        saved.insert(
            {{"cc1", 1}, {"dbMap1", BoardText(board)}, {"dbLevel", 1}, {"dbHeart", 3}, {"dbScore", 0}, {"dbTime", 0}});
        for (const auto& [key, value] : saved) {
            if (const auto* text = std::get_if<std::string>(&value)) {
                engine::Prefs::SetString(key, *text);
            } else {
                engine::Prefs::SetInt(key, static_cast<int>(std::get<std::int64_t>(value)));
            }
        }
        Tap("PlayKimbaro");
    }

    void Resume(const Board& board, Saved saved = {}) {
        OpenSaved(board, std::move(saved));
        Tap("ButtonPlay");
        Take("sound");
    }

    static std::vector<engine::Object*> Tiles() {
        return engine::FindObjects([](const engine::Object& object) { return object.tag == "Player"; });
    }

    /// The board, with the kinds that the pictures have in that set.
    static Board Seen(const std::string& folder = "Animal/animal2") {
        const std::vector<engine::Image> pictures = engine::Image::AllOf(folder);
        Board board;
        for (const engine::Object* tile : Tiles()) {
            const auto picture = std::ranges::find(pictures, tile->Get<engine::Sprite>()->image);
            EXPECT_NE(picture, pictures.end());
            const engine::Int2 cell =
                glm::round((engine::Vec2{tile->position()} - engine::Vec2{-7.5f, 4.8f}) / engine::Vec2{0.97f, -1.1f});
            board[{cell.y, cell.x}] = static_cast<int>(picture - pictures.begin()) + 1;
        }
        return board;
    }

    void TapCell(Point cell) { TapAt(engine::Camera::WorldToScreen(GetPositionWorldXY(cell))); }

    void Match(Point first, Point second) {
        TapCell(first);
        TapCell(second);
    }

    /// Waits until the tiles show the last match.
    void Settle() { Wait(0.55f); }
};

}  // namespace tiles
