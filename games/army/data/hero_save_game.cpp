/*
 * Copies the player's progress between HeroGame and the stored preferences. The Load event runs
 * LoadGameAtLogoLoading, which reads the progress of a player who has finished the tutorial and
 * then sets loaded_. Until that is set, Write drops whatever the Save methods pass to it, so
 * starting values cannot replace stored ones.
 */
#include "games/army/data/hero_save_game.h"

#include "engine/platform/prefs.h"
#include "games/army/hero_game.h"
#include "games/army/hud/tutorial.h"
#include "services/data_game.h"

namespace army {

using engine::Prefs;
using services::DataGame;

namespace {

constexpr const char* _dbCount = "cc14";
constexpr const char* _dbMaxLevel = "M1";
constexpr const char* _dbE = "C1";
constexpr const char* _dbD = "D1";
constexpr std::array _dbSkill{"K0", "K1", "K2", "K3"};

void ReadProgress(HeroGame& game) {
    for (const Element e : elements) game._levelSkill[e] = std::min(Prefs::GetCount(_dbSkill[e]), lastSkillLevel);
    game.MaxLevel = std::min(Prefs::GetCount(_dbMaxLevel), DataGame::MAXLEVEL - 1);
    game.E.Set(Prefs::GetCount(_dbE));
    // Keeps diamonds gained before the load: with 10 to start, 15 held and 40 stored, the result
    // is 45. Running this twice would add the stored amount again.
    const int earnedDuringLogos = game.Diamond.value() - Define::DStartLevel;
    game.Diamond.Set(Prefs::GetCount(_dbD) + earnedDuringLogos);
}

}  // namespace

void HeroSaveGame::OnCreate() {
    current = this;
    MyEvent::instance->Load.Add(*this, &HeroSaveGame::LoadGameAtLogoLoading);
}

bool HeroSaveGame::IsFirstPlayGame() {
    return !Prefs::Has(_dbCount);
}

void HeroSaveGame::LoadGameAtLogoLoading() {
    if (!IsFirstPlayGame()) {
        ReadProgress(*HeroGame::instance);
        Tutorial::instance->End();
    }
    loaded_ = true;
    // On a first play this stores the starting values, over any that an unfinished tutorial left
    // behind. It does not write _dbCount; only SaveCount does.
    SaveAll();
}

void HeroSaveGame::SaveAll() const {
    SaveLevelSkill();
    SaveE();
    SaveD();
    SaveMaxLevel();
}

void HeroSaveGame::SaveLevelSkill() const {
    for (const Element element : elements) Write(_dbSkill[element], HeroGame::instance->_levelSkill[element]);
}

void HeroSaveGame::SaveD() const {
    Write(_dbD, HeroGame::instance->Diamond.value());
}

void HeroSaveGame::SaveMaxLevel() const {
    Write(_dbMaxLevel, HeroGame::instance->MaxLevel);
}

void HeroSaveGame::SaveE() const {
    Write(_dbE, HeroGame::instance->E.value());
}

void HeroSaveGame::SaveCount() const {
    Write(_dbCount, 1);
}

void HeroSaveGame::Write(const char* key, int value) const {
    if (loaded_) Prefs::SetInt(key, value);
}

}  // namespace army
