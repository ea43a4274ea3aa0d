/*
 * Places a unit by drag: the picked element waits at the castle gate, follows a touch that reaches
 * the bare field, and on release there is paid for and replaced by a pooled unit. State changes go
 * through SetState, which refreshes what is shown as well.
 */
#include "games/army/battle/player_temp.h"

#include "engine/animation/motions.h"
#include "engine/core/math.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/palette.h"
#include "engine/ui/ui.h"
#include "games/army/battle/c_actor.h"
#include "games/army/battle/pools.h"
#include "games/army/hero_game.h"
#include "games/army/hero_sound.h"
#include "games/army/hud/battle_hud.h"
#include "games/army/hud/tutorial.h"

namespace army {

using engine::Camera;
using engine::Input;
using engine::PopIn;
using engine::Ui;
using engine::Vec2;
using engine::Vec3;
namespace palette = engine::palette;

namespace {

constexpr Vec2 castleGate{-5, -0.44f};

}  // namespace

void PlayerTemp::Reset() {
    HideTempPlayer();
    // Zeroed before the label is written, since Price() reads it.
    CountPlayerCurrent = 0;
    _textMeshCostPlayer->text = std::to_string(Price());
}

void PlayerTemp::CreatePlayerTemp(Element element) {
    _stylePlayerTemp = element;
    likeness->image = spr[element];
    MoveTo(castleGate);
    footing->color = palette::white;
    SetState(State::waiting);
    PopIn(likeness->object());
}

void PlayerTemp::SetState(State state) {
    _statePlayerTemp = state;
    Show();
}

// A panel over the battle hides it until the panel has gone.
void PlayerTemp::Show() {
    const bool isShown = IsPlacing() && MainGame::InBattle();
    likeness->object().SetActive(isShown);
    fieldOutline->SetActive(isShown);
}

// A touch counts once it has been on the bare field, so that nothing is dropped through a button or a panel.
void PlayerTemp::OnFrame() {
    if (!IsPlacing()) return;
    // Leaving the battle also breaks off a drag, so a touch has to find the bare field again
    // afterwards.
    if (!MainGame::InBattle()) return SetState(State::waiting);
    Show();
    if (Input::Held() && _statePlayerTemp == State::waiting && !Ui::WidgetAt(Input::Pointer()))
        SetState(State::following);
    if (_statePlayerTemp != State::following) return;

    const Vec2 point = Camera::ScreenToWorld(Input::Pointer());
    MoveTo(point);
    if (!Input::Released()) return;
    // Waiting comes before the field test: a release outside leaves the likeness there for another
    // touch, while Drop ends the placing.
    SetState(State::waiting);
    if (IsInField(point)) Drop();
}

void PlayerTemp::MoveTo(Vec2 point) {
    likeness->object().SetPosition(Vec3{point, point.y});
    footing->color = IsInField(point) ? palette::white : palette::coral.mid;
}

void PlayerTemp::Drop() {
    // Placing ends even when the price can't be paid; then nothing is charged or spawned.
    HideTempPlayer();
    if (!BattleHud::CanPay(Price())) return;  // a worker may have been hired since the unit was picked
    // Charged before the count goes up, as Price() depends on it; the label below then shows the
    // next unit's price.
    HeroGame::instance->Coin.Add(-Price());
    ++CountPlayerCurrent;
    _textMeshCostPlayer->text = std::to_string(Price());

    cActor& unit = HeroPoolPlayer::Take<cActor>(Pooled::unit);
    unit.Enter(likeness->object().position());
    unit.SetUpPlayer(_stylePlayerTemp);
    HeroSound::Instance->PlaySoundFX(_stylePlayerTemp);
    Tutorial::instance->Pass(Tutorial::dropUnit);
}

}  // namespace army
