// The tile game's main component. play_game.cpp leads from screen to screen, and play_game_board.cpp plays a level.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "games/tiles/board_view.h"
#include "games/tiles/hud.h"
#include "games/tiles/screens.h"

namespace tiles {

class Rate;

class PlayGame : public engine::Component {
public:
    enum class State { tutorial, menu, playing, paused, newGameQuestion, tally, endMessage };

    static inline engine::Ref<PlayGame> current;

    engine::Ref<BoardView> view;
    engine::Ref<Hud> hud;
    engine::Ref<Backdrop> BGPause;
    engine::Ref<Menu> menu;
    engine::Ref<Messenger> Messerger;
    engine::Ref<BigMessage> BGBigMesserger;
    engine::Ref<engine::Object> BGPopUpNewGame;
    engine::Ref<engine::Object> BGPopUpTuto;
    engine::Ref<Rate> rating;
    engine::Template confetti;

    State state() const { return _stateGamePlay; }
    int hearts() const { return progress_._currentHeart; }

    // The menu's buttons.
    void ButtonPlay();
    void BackMMAllGame();

    // The icons.
    void ShowPauseGame();
    void ShowPopUpNewGame();
    void AnswerNewGame(bool yes);
    /// The hint.
    void CheckSameID();
    void SaveAndSaySo();
    void AddHearts(int count);

    /// Goes on to the level that has been reached.
    void SetWIN();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // From screen to screen.
    void ShowMainMenu();
    void RunTutorial();
    /// Shows a message that stays, after a while. Then a touch may end the tutorial.
    engine::Sequence ShowMessengerDelay(std::string text, float seconds);
    void EndTutorial();
    void ShowBoard();
    void StartNewLevel();
    engine::Sequence Tally();
    void FinishLevel();
    void EndGame(const Ending& ending);
    void LeaveEndMessage();
    void ChangeStyle();

    // A level.
    void Play();
    void Touch(Point cell);
    void Choose(std::optional<Point> cell);
    bool CheckHit(Point first, Point second);
    void RaiseHighScore();
    /// Shuffles until a pair can be removed.
    void CreateNewPathAvailable();
    /// The same after a match, once the board has been seen to be stuck.
    void UpdateNewMapAfterEndPath() { CreateNewPathAvailable(); }
    /// Shows a board that has just been laid out or loaded.
    void TakeUpBoard();

    State _stateGamePlay = State::menu;
    Progress progress_;
    SaveGame save_;
    Combo combo_;
    std::optional<Point> First;  // the chosen tile
    bool _isFinishtuto = false;  // a touch may end the tutorial
};

}  // namespace tiles
