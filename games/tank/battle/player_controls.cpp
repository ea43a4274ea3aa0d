/*
 * Turns the held direction and fire inputs into a player tank's driving, sliding, sound and shots.
 * In each step MovementPlayer reads the shared button state and either drives through Movement or
 * lets the tank slide, while ShootingPlayer tries to fire through Shooting. Both listen to the
 * tank's UpgradeEvent, which changes the hull image and the gun's parameters. The pause input is
 * handled apart from the tanks, in frames.
 */
#include "games/tank/battle/player_controls.h"

#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "games/tank/audio_manager.h"
#include "games/tank/battle/field_controller.h"
#include "games/tank/players.h"
#include "games/tank/tank_game_manager.h"

namespace tank {

using engine::Input;
using engine::Ref;
using engine::Time;

namespace {

constexpr const char* AudioIdle = "tank/idle";
constexpr const char* AudioMove = "tank/move";
constexpr const char* AudioStopOnIce = "tank/skid";
constexpr const char* AudioShot = "tank/shot";

}  // namespace

// The vertical axis wins a tie: LR 0.5 with UD -0.5 gives Bottom. Both at zero means that nothing
// is held.
std::optional<Direction> TankMoveButton::Way() const {
    if (std::abs(LR) > std::abs(UD)) return LR > 0 ? Direction::Right : Direction::Left;
    if (UD != 0) return UD > 0 ? Direction::Top : Direction::Bottom;
    return std::nullopt;
}

void MovementPlayer::OnEnable() {
    // A slide cut short when the tank was disabled must not resume when it comes back.
    wasMoving_ = false;
    slideLeft_ = 0;
    Appear(Direction::Top);
}

void MovementPlayer::OnStep() {
    using enum AudioManager::PlayerAudioType;
    if (tank->EditorMode() || LockMove) return;
    const std::optional<Direction> way = TankMoveButton::_current->Way();
    animator->SetEnabled(way.has_value());
    AudioManager::PlaySoundPlayer(way ? AudioMove : AudioIdle, true, tank->TypeItem, way ? Move : Idle);
    if (way) {
        // This must be set before Move, which probes, snaps and advances along it.
        CurrentDirection = *way;
        Movement::Move();
    } else {
        SlideOnIce();
    }
    // Updated last, because SlideOnIce needs the previous step's value to recognise the step in
    // which the input was let go.
    wasMoving_ = way.has_value();
}

void MovementPlayer::SlideOnIce() {
    const Ref<BlockController> under = FieldController::Instance->GetCell(CellAt(object().position()));
    // Leaving the ice or meeting an obstacle drops the rest of the slide.
    if (!under || under->TypeItem != Block::Ice || IsBlocked()) {
        slideLeft_ = 0;
        return;
    }
    if (wasMoving_) {
        AudioManager::PlaySecondarySound(AudioStopOnIce);
        slideLeft_ = 1;
    }
    // The last stride is cut to what is left, so the slide never exceeds one cell. At 2 cells per
    // second, a step of 0.02 s would move 0.04 cells.
    const float stride = std::min(slideLeft_, SpeedSlipOnIce * Time::step);
    slideLeft_ -= stride;
    object().Translate(VectorOf(CurrentDirection) * stride);
}

void ShootingPlayer::OnCreate() {
    tank->UpgradeEvent.Add(*this, &ShootingPlayer::SetParameters);
    Shooting::OnCreate();
}

void ShootingPlayer::SetParameters(int level) {
    if (level >= 0 && level < std::ssize(ParamsUpgrade)) parameters = ParamsUpgrade[level];
}

void ShootingPlayer::OnStep() {
    if (tank->EditorMode()) return;
    const bool wantsToFire = TankMoveButton::_current->Fire || Input::Held(fireInput[tank->TypeItem]);
    // A held input tries again in each step, so RunBullet's limits set the rate of fire. The sound
    // plays only for a shot that was really made.
    if (wantsToFire && RunBullet()) AudioManager::PlaySecondarySound(AudioShot);
}

void AdditionalButtons::OnFrame() {
    using enum TankGameManager::Phase;
    TankGameManager& game = TankGameManager::getInstance();
    // A lost game runs on to its tally, where a new high score is kept.
    const bool mayLeave = (game.phase() == opening || game.phase() == battle) && !game.isGameOver();
    if (PauseInputPressed() && mayLeave) game.Leave();
}

}  // namespace tank
