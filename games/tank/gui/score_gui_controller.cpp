/*
 * Plays the tally as a chain of sequences: Show starts Count, which awaits CountKind for each kind
 * and then Conclude, which gives the bonus and calls finish_. A skip in OnFrame stops that chain,
 * fills in the final numbers and starts Conclude alone. The counts come from players_, the copy
 * taken by Show, while the bonus is added to the shared Records(). canSkip_ and bonusGiven_ keep
 * the skip and the bonus to one for each Show.
 */
#include "games/tank/gui/score_gui_controller.h"

#include <fmt/core.h>

#include "engine/animation/motions.h"
#include "engine/core/event.h"
#include "engine/core/sequence.h"
#include "engine/platform/input.h"
#include "engine/render/text.h"
#include "games/tank/audio_manager.h"
#include "games/tank/players.h"

namespace tank {

using engine::Action;
using engine::Input;
using engine::Pulse;
using engine::Seconds;
using engine::Sequence;
using engine::Text;

namespace {

constexpr float beat = 0.14f;  // seconds for each tank
constexpr int twoPlayerBonus = 1000;

constexpr const char* AudioCalculation = "tank/tick";
constexpr const char* AudioBonus = "tank/pick-up";

void ShowNumber(Text& label, int number) {
    const std::string text = std::to_string(number);
    // The exchange stores the new text in any case and gives back the old one, so a label pulses
    // only when its number has changed.
    if (std::exchange(label.text, text) != text && label.object().active()) Pulse(label.object());
}

}  // namespace

void ScoreGUIController::OnCreate() {
    Instance = this;
    Hide();
}

void ScoreGUIController::Hide() {
    object().SetActive(false);
    finish_ = {};
    UIStage->text = LevelName;
    for (int kind = 0; kind < enemyTypeCount; ++kind) ShowKind(kind, 0);
    for (const Block player : bothPlayers) {
        columns[player].UIScore->text = columns[player].UITotalTanks->text = "0";
        columns[player].UIBonus->SetActive(false);
    }
}

void ScoreGUIController::Show(Action finish, int levelNumber, const PerPlayer<PlayerData>& players) {
    columns.Player2.UIParent->SetActive(!Records().SinglePlayer);
    columnsChanged.Raise(Records().SinglePlayer ? 1 : 2);
    canSkip_ = true;
    bonusGiven_ = false;
    object().SetActive(true);
    finish_ = std::move(finish);
    players_ = players;
    HiScoreText->text = std::to_string(Records().HiScore);
    UIStage->text = fmt::format("{} {}", LevelName, levelNumber);
    for (const Block player : bothPlayers) columns[player].UIScore->text = std::to_string(players[player].Score());
    Start(Count());
}

void ScoreGUIController::OnFrame() {
    // Remembered across frames, because CountKind looks at it only once a beat and would miss a
    // press in between.
    hurried_ |= Input::AnyPressed();
    const bool skips = PauseInputPressed() || Input::BackPressed();  // the back key, for a phone
    // The exchange is reached only on a skip, so other frames leave canSkip_ as it is, and a
    // second press cannot start Conclude again.
    if (!skips || !std::exchange(canSkip_, false)) return;
    // The count has to stop first, or its next beat would write smaller numbers over the final
    // ones.
    StopSequences();
    for (int kind = 0; kind < enemyTypeCount; ++kind) ShowKind(kind, all);
    Start(Conclude(2));
}

Sequence ScoreGUIController::Count() {
    for (int kind = 0; kind < enemyTypeCount; ++kind) co_await CountKind(kind);
    co_await Seconds(2 * beat);
    co_await Conclude(10 * beat);
}

Sequence ScoreGUIController::CountKind(int kind) {
    const int most = std::max(players_.Player1.Enemy[kind], players_.Player2.Enemy[kind]);
    hurried_ = false;
    if (most > 0) co_await Seconds(2 * beat);
    for (int tanks = 0; tanks <= most; ++tanks) {
        if (tanks > 0) AudioManager::PlaySecondarySound(AudioCalculation);
        // Jumps to the last step: with most = 5 and a press after 2 tanks, the next beat shows 5
        // and the loop ends. A kind that nobody destroyed still gets one beat, for its 0.
        if (hurried_) tanks = most;
        ShowKind(kind, tanks);
        co_await Seconds(beat);
    }
}

Sequence ScoreGUIController::Conclude(float rest) {
    for (const Block player : bothPlayers) ShowNumber(*columns[player].UITotalTanks, players_[player].TotalEnemies());
    co_await Seconds(1);
    GiveTwoPlayerBonus();
    co_await Seconds(rest);
    // The screen stays up after this, and a later skip would call finish_ a second time.
    canSkip_ = false;
    finish_();
}

void ScoreGUIController::ShowKind(int kind, int tanks) {
    for (const Block player : bothPlayers) {
        // The lower count stops early: at step 3, a player with 2 tanks of the 200-point kind
        // keeps showing 2 and 400.
        const int shown = std::min(tanks, players_[player].Enemy[kind]);
        ShowNumber(*columns[player].UIEnemyTanks[kind], shown);
        ShowNumber(*columns[player].UIEnemyPTS[kind], shown * EnemyPoints[kind]);
    }
}

void ScoreGUIController::GiveTwoPlayerBonus() {
    const int lead = players_.Player1.TotalEnemies() - players_.Player2.TotalEnemies();
    // The exchange comes last, so the bonus is marked as given only when one is due; a tie gives
    // none.
    if (Records().SinglePlayer || lead == 0 || std::exchange(bonusGiven_, true)) return;
    const Block winner = lead > 0 ? Block::Player1 : Block::Player2;
    PlayerData& record = Records().players[winner];
    record.AddScore(twoPlayerBonus);
    ShowNumber(*columns[winner].UIScore, record.Score());
    columns[winner].UIBonus->SetActive(true);
    AudioManager::PlaySecondarySound(AudioBonus);
}

}  // namespace tank
