/*
 * Shows the levels page by page and starts the one that is tapped. A level is the icon's place
 * plus the page times the icons per page, so the number of icons decides the number of pages.
 * InitState copies the highest open level from HeroGame, and DrawPage and Choose then compare
 * levels against that copy. The page is kept between visits.
 */
#include "games/army/screens/state_select_level.h"

#include <fmt/core.h>

#include "engine/animation/motions.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/army/hero_game.h"
#include "services/data_game.h"
#include "services/messages/floating_text.h"

namespace army {

using engine::Button;
using engine::Color;
using engine::Lerp;
using engine::PopIn;
using engine::Rgb;
using engine::SetTone;
using engine::Tone;
using services::DataGame;
using services::FloatingText;
namespace palette = engine::palette;

namespace {

// Three tenths of the way from black to yellow, dark enough to hide the details of the boss.
constexpr Color lockedTint = Lerp(Rgb(0x000000), Rgb(0xffeb04), 0.3f);

}  // namespace

void StateSelectLevel::InitState() {
    DataGame::LevelMaxCurrent() = HeroGame::instance->MaxLevel;
    DrawPage();
}

// Clamping makes a step past either end redraw the same page.
void StateSelectLevel::TurnPage(int step) {
    _currentPageSelectLevel = std::clamp(_currentPageSelectLevel + step, 0, LastPage());
    DrawPage();
}

void StateSelectLevel::Choose(int icon) {
    // Must be set before the state changes, because StatePlayGame reads it as it opens.
    Level = LevelOf(icon);
    if (Level <= DataGame::LevelMaxCurrent()) MyEvent::OnChangeState(STATE_GAMEPLAY);
}

// Counts from 0, and `icons` must not be empty. With 12 icons, 24 levels give 23 / 12 = 1 and 25
// levels give 24 / 12 = 2.
int StateSelectLevel::LastPage() const {
    return (DataGame::MAXLEVEL - 1) / MAX_ICON_SELECT_LEVEL();
}

void StateSelectLevel::DrawPage() {
    PrePage->SetActive(_currentPageSelectLevel > 0);
    NextPage->SetActive(_currentPageSelectLevel < LastPage());
    pageLabel->text = fmt::format("{} / {}", _currentPageSelectLevel + 1, LastPage() + 1);
    for (int i = 0; i < MAX_ICON_SELECT_LEVEL(); ++i) {
        // The last page may have icons to spare. They are hidden and not drawn, since DrawIcon
        // would look up an enemy for a level that does not exist.
        const bool exists = LevelOf(i) < DataGame::MAXLEVEL;
        icons[i].button->object().SetActive(exists);
        if (exists) DrawIcon(icons[i], LevelOf(i));
    }
}

void StateSelectLevel::DrawIcon(const Icon& icon, int level) {
    const bool isOpen = level <= DataGame::LevelMaxCurrent();
    Button& button = *icon.button;
    button.SetEnabled(isOpen);
    // The highest open level gets a tone of its own, apart from the open ones before it.
    const Tone& openTone = level == DataGame::LevelMaxCurrent() ? palette::sun : palette::cream;
    SetTone(button, isOpen ? openTone : palette::slate);
    // Levels count from 0 inside and from 1 on the screen.
    icon.number->text = std::to_string(level + 1);
    FloatingText::Paint(*icon.number, isOpen ? FloatingText::COLORGREEN_YE : FloatingText::COLORRED);
    icon.boss.Wear(CreatureCostume(Define::DataEnemy[level].animation), 1);
    icon.picture->tint = isOpen ? palette::white : lockedTint;
    icon.lock->SetEnabled(!isOpen);
    PopIn(button.object());
}

}  // namespace army
