// What lies behind and over the board: the backdrop, the menu and the two kinds of message.
#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"

namespace tiles {

/// A world canvas: the menu's background, which hides the board, or the board's own.
class Backdrop : public engine::Component {
public:
    engine::Ref<engine::Object> bay;
    engine::Ref<engine::Object> sea;

    void CoverBoard();
    void GoBehindBoard();
    void ShowSea(bool shown);
};

/// The menu, which is the pause screen too.
class Menu : public engine::Component {
public:
    engine::Ref<engine::Button> ButtonPlay;
    engine::Ref<engine::Text> caption;
    engine::Ref<engine::Object> MyAds;

    void Show(std::string playLabel, std::string captionText, bool withPromo);
    void Hide() { object().SetActive(false); }
};

/// A line of text on a plate that fits it. Each message takes the place of the one before.
class Messenger : public engine::Component {
public:
    static constexpr float brief = 1.5f;  // seconds

    engine::Ref<engine::Text> MessergerText;

    void ShowMessenger(std::string text, std::optional<float> seconds = brief);
    void Hide() { object().SetActive(false); }
};

struct Ending {
    engine::Image mood;
    std::string title;
    std::string m1, m2, m3;  // the lines
};

/// The message at the end of a game.
class BigMessage : public engine::Component {
public:
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> M1;
    engine::Ref<engine::Text> M2;
    engine::Ref<engine::Text> M3;
    engine::Ref<engine::Sprite> face;

    void ShowBigMesserger(const Ending& ending);
};

}  // namespace tiles
