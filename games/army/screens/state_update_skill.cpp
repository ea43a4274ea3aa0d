/*
 * Sells skill levels for energy, one element at a time. Upgrade buys at once when success is
 * certain, and otherwise opens a popup that leads to UpgradeByChance or UpgradeSurely. Each
 * purchase ends in Pay, which takes the energy, saves and redraws. Levels and energy belong to
 * HeroGame, and a lack of energy swaps this panel for the exchange. The tutorial can hold back
 * selecting, upgrading and closing.
 */
#include "games/army/screens/state_update_skill.h"

#include <fmt/core.h>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/platform/analytics.h"
#include "engine/render/camera.h"
#include "games/army/battle/all_game.h"
#include "games/army/data/hero_save_game.h"
#include "games/army/hero_game.h"
#include "games/army/hero_sound.h"
#include "games/army/hud/texts.h"
#include "games/army/hud/tutorial.h"
#include "games/army/screens/iap_coin1.h"
#include "services/messages/floating_text.h"

namespace army {

using engine::Analytics;
using engine::Camera;
using engine::Random;
using engine::Ref;
using engine::Vec2;

void StateUpdateSkill::InitState() {
    HeroGame::instance->OpenPanel(object(), STATE_UPDATE_ITEM);
    UpdateInformationSkill();
}

// What it said of an upgrade goes with it, rather than float on over the battle.
void StateUpdateSkill::OnDisable() {
    HeroTextNew::HideOnPanel();
}

void StateUpdateSkill::Select(Element element) {
    // The tutorial's tab steps must follow fireTab in the order of the Element values.
    const auto step = static_cast<Tutorial::Step>(Tutorial::fireTab + static_cast<int>(element));
    if (!Tutorial::instance->Allows(step)) return;
    CurrentStyleUpdate = element;
    UpdateInformationSkill();
    Tutorial::instance->Pass(step);
}

void StateUpdateSkill::Close() {
    Tutorial& tutorial = *Tutorial::instance;
    if (!tutorial.Allows(Tutorial::closeUpgrades)) return;
    ClosePopUp();
    // When this closing is the tutorial's current step, the panel goes back to fire for its next
    // opening.
    if (tutorial.IsAt(Tutorial::closeUpgrades)) CurrentStyleUpdate = fire;
    HeroGame::instance->ChangeStateToGamePlayFromSubState();
    object().SetActive(false);
    tutorial.Pass(Tutorial::closeUpgrades);
}

void StateUpdateSkill::Upgrade() {
    // The check for the last level also keeps LevelUp from going past the table.
    if (!Tutorial::instance->IsOver() || Level() == lastSkillLevel) return;
    const UpgradeRow terms = upgrades[Level()];
    if (!CanPay(terms.price)) return;
    if (terms.successPercent < 100) return OpenPopUp(terms);
    LevelUp();
    // Pay comes after LevelUp, so that the save and the redrawn sheet include the new level.
    Pay(terms.price);
}

void StateUpdateSkill::OpenPopUp(const UpgradeRow& terms) {
    PopUpUpdate->object().SetActive(true);
    textUpdatePercent->text = fmt::format("{}% Update success!", terms.successPercent);
    textCostePercent->text = std::to_string(terms.price);
    textCost100->text = std::to_string(terms.price * Define::CostPer100Update);
}

// Reached from the popup, which Upgrade opens only after it has checked this same price.
void StateUpdateSkill::UpgradeByChance() {
    ClosePopUp();
    // A copy taken before LevelUp, since the row for Level() would afterwards be that of the next
    // upgrade.
    const UpgradeRow terms = upgrades[Level()];
    if (Random().Int(0, 100) > terms.successPercent) {
        LogUpgrade("UpdateFailXPer");
        HeroSound::Play(Fx::failure);
        Announce("Update Fail!", HeroTextNew::COLORWHITE_BLACK);
    } else {
        LevelUp();
        LogUpgrade("UpdateSuccessXPer");
    }
    // The price is due whether the upgrade succeeded or failed.
    Pay(terms.price);
}

void StateUpdateSkill::UpgradeSurely() {
    ClosePopUp();
    const int price = upgrades[Level()].price * Define::CostPer100Update;
    // The sure price is a multiple of the one Upgrade checked, so it needs its own check. With a
    // factor of 3, a price of 50 would become 150.
    if (!CanPay(price)) return;
    LevelUp();
    LogUpgrade("UpdateSuccess100Per");
    Pay(price);
}

// Returns a reference into HeroGame's own levels, so ++Level() changes the game's state directly.
int& StateUpdateSkill::Level() const {
    return HeroGame::instance->_levelSkill[CurrentStyleUpdate];
}

bool StateUpdateSkill::CanPay(int price) {
    // Energy equal to the price is enough.
    if (HeroGame::instance->E.value() >= price) return true;
    object().SetActive(false);
    IAP_COIN1::instance->ShowIAP();
    return false;
}

void StateUpdateSkill::Pay(int price) {
    HeroGame::instance->E.Add(-price);
    HeroSaveGame::current->SaveAll();
    UpdateInformationSkill();
}

void StateUpdateSkill::LevelUp() {
    // Announced before the level rises, so the text appears over the icon of the step being
    // bought.
    Announce("Level Up!", HeroTextNew::COLOR_RED_YE);
    ++Level();
    // Units already in the battle are set up again, but only those of the raised element.
    for (const Ref<cActor>& unit : AllGame::current->_listPlayer) {
        if (unit->element() == CurrentStyleUpdate) unit->SetUpPlayer(CurrentStyleUpdate);
    }
    HeroSound::Play(Fx::reward);
}

// Over the icon that the price button stands under, clear of the counters under the icons.
void StateUpdateSkill::Announce(std::string text, HeroTextNew::Colors color) const {
    // With 100 pixels to a unit, 70 pixels are 0.7 units. The call passes 0.7 - 1 = -0.3, and the
    // added unit brings the text back to 0.7.
    constexpr float above = 70;  // design pixels, over the middle of the icon
    const Vec2 icon = sheet.IconSkill[NextIcon(Level())].picture->object().position();
    // The text shows a unit higher than it is asked to.
    HeroTextNew::ShowOnPanel(std::move(text), icon + Vec2{0, above / Camera::Main()->pixelsPerUnit - 1}, color);
}

// Reads the level at the time of the call: the new one after a success, the unchanged one after a
// failure.
void StateUpdateSkill::LogUpgrade(const char* event) const {
    Analytics::LogEvent(event, fmt::format("type:{}", static_cast<int>(CurrentStyleUpdate)),
                        fmt::format("Level:{}", Level()));
}

void StateUpdateSkill::UpdateInformationSkill() const {
    sheet.Show(CurrentStyleUpdate, HeroGame::instance->_levelSkill, upgrades[Level()].price);
}

}  // namespace army
