// The upgrade panel, where energy raises the level of an element.
#pragma once

#include "games/army/hud/texts.h"
#include "games/army/screens/skill_sheet.h"

namespace army {

class StateUpdateSkill : public Component {
public:
    static inline Ref<StateUpdateSkill> instance;

    StateUpdateSkill() { instance = this; }

    std::array<UpgradeRow, Define::skillLevels> upgrades = Define::Upgrades;
    SkillSheet sheet;
    /// Offers the choice between a chance and a sure upgrade, at a level whose upgrade can fail.
    Ref<Dialog> PopUpUpdate;
    Ref<Text> textUpdatePercent;
    Ref<Text> textCostePercent;
    Ref<Text> textCost100;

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
