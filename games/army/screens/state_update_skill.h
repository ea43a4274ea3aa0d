// The upgrade panel, where energy raises the level of an element.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/text.h"
#include "engine/ui/dialog.h"
#include "games/army/hud/texts.h"
#include "games/army/screens/skill_sheet.h"
#include "services/messages/floating_text.h"

namespace army {

class StateUpdateSkill : public engine::Component {
public:
    static inline engine::Ref<StateUpdateSkill> instance;

    StateUpdateSkill() { instance = this; }

    std::array<UpgradeRow, Define::skillLevels> upgrades = Define::Upgrades;
    SkillSheet sheet;
    /// Offers the choice between a chance and a sure upgrade, at a level whose upgrade can fail.
    engine::Ref<engine::Dialog> PopUpUpdate;
    engine::Ref<engine::Text> textUpdatePercent;
    engine::Ref<engine::Text> textCostePercent;
    engine::Ref<engine::Text> textCost100;

    void InitState();
    void Select(Element element);
    /// The price button.
    void Upgrade();
    void UpgradeByChance();
    void UpgradeSurely();
    void ClosePopUp() { PopUpUpdate->object().SetActive(false); }
    void Close();

private:
    void OnDisable() override;
    int& Level() const;
    /// If not, the panel gives way to the exchange.
    bool CanPay(int price);
    void Pay(int price);
    void OpenPopUp(const UpgradeRow& terms);
    void LevelUp();
    void Announce(std::string text, HeroTextNew::Colors color) const;
    void LogUpgrade(const char* event) const;
    void UpdateInformationSkill() const;

    Element CurrentStyleUpdate = fire;
};

}  // namespace army
