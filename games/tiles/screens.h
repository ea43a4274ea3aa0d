// What lies behind and over the board: the backdrop, the menu and the two kinds of message.
#pragma once

#include "games/tiles/common.h"

namespace tiles {

/// A world canvas: the menu's background, which hides the board, or the board's own.
class Backdrop : public Component {
public:
    Ref<Object> bay;
    Ref<Object> sea;

    void CoverBoard();
    void GoBehindBoard();
    void ShowSea(bool shown);
};

/// The menu, which is the pause screen too.
class Menu : public Component {
public:
    Ref<Button> ButtonPlay;
    Ref<Text> caption;
    Ref<Object> MyAds;

    void Show(std::string playLabel, std::string captionText, bool withPromo);
    void Hide() { object().SetActive(false); }
};

/// A line of text on a plate that fits it. Each message takes the place of the one before.
class Messenger : public Component {
public:
    static constexpr float brief = 1.5f;  // seconds

    Ref<Text> MessergerText;

    void ShowMessenger(std::string text, std::optional<float> seconds = brief);
    void Hide() { object().SetActive(false); }
};

struct Ending {
    Image mood;
    std::string title;
    std::string m1, m2, m3;  // the lines
};

/// The message at the end of a game.
class BigMessage : public Component {
public:
    Ref<Text> Title;
    Ref<Text> M1;
    Ref<Text> M2;
    Ref<Text> M3;
    Ref<Sprite> face;

    void ShowBigMesserger(const Ending& ending);
};

}  // namespace tiles
