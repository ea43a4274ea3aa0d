#include "games/army/battle/skill.h"

#include <fmt/core.h>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "games/army/battle/pools.h"
#include "games/army/hero_game.h"
#include "games/army/hero_sound.h"
#include "games/army/hud/texts.h"
#include "services/messages/floating_text.h"

namespace army {

using engine::AngleOf;
using engine::Camera;
using engine::Collider;
using engine::Image;
using engine::Object;
using engine::Random;
using engine::Ref;
using engine::Sprite;
using engine::Time;
using engine::UnitVector;
using engine::Vec2;

namespace {

constexpr float flightSpeed = 8;  // units per second
// Sorting orders of hit effects.
constexpr int effectOrder = 5;
constexpr int criticalOrder = 1;
// Design pixels that the art of a skill and of a hit may take before it is shown smaller.
constexpr float skillRoom = 64;
constexpr float hitRoom = 48;
/// A hit shows no burst of its own where this many still show within `nearby` design pixels, on the boss twice as far:
/// a pile of them would hide the enemy, and its flinch tells of the hit.
constexpr int burstsNearby = 2;
constexpr float nearby = 60;

float LifeSeconds(const SkillRow& row) {
    return static_cast<float>(row.range + 2) / 10;
}

/// Strong skills and their hits are drawn large. Beyond `roomy` design pixels they are shown at the square root of
/// their size, so that they still grow with the level and leave the fighters in sight.
void ShowArt(Sprite& art, Image image, float roomy) {
    const float longest = std::max(image.size().x, image.size().y);
    const float scale = longest > roomy ? std::sqrt(roomy / longest) : 1;
    art.size = image.size() * scale / Camera::Main()->pixelsPerUnit;
    art.image = std::move(image);
}

bool RollsSpecial(Element element, int level) {
    if (element == ice) return false;
    const Odds odds = SpecialOdds(element, level);
    return Random().Int(0, odds.bound) <= odds.best;
}

bool IsCrowded(const cActor& target) {
    const float reach = nearby * (target.isBoss() ? 2.0f : 1.0f) / Camera::Main()->pixelsPerUnit;
    const Vec2 at = target.object().position();
    const auto isNear = [&](const Ref<Object>& burst) {
        return burst->activeSelf() && glm::distance(Vec2{burst->position()}, at) <= reach;
    };
    return std::ranges::count_if(HeroPoolPlayer::current->Copies(static_cast<int>(Pooled::effect)), isNear) >=
           burstsNearby;
}

}  // namespace

void Skill::Launch(const Shot& shot) {
    PoolSkill::current->GetPoolObject(shot.element)->Get<Skill>()->InitSkill(shot);
}

void Skill::InitSkill(const Shot& shot) {
    shot_ = shot;
    Lv = HeroGame::instance->_levelSkill[shot.element];
    const SkillRow& row = cActor::GetInforPlayer(shot.element, Lv);
    _moveSkill = shot.side == cActor::player ? row.movement : MOVE_AND_MOVE;
    ShowArt(*art, SkillImage(shot.element, row.animation), skillRoom);

    const float heading = AngleOf(shot.to - shot.from);
    targetDirection = UnitVector(heading);
    object().SetPosition(_moveSkill == ON_TARGET ? shot.to : shot.from);
    object().SetRotation(_moveSkill == ON_TARGET || shot.element == wind ? 0 : heading);
    collider->SetEnabled(true);
    object().SetActive(true);
    Delay("Destroy", LifeSeconds(row), &Skill::Destroy);
    HeroSound::Instance->PlaySoundFXLoop(shot.element);
}

void Skill::OnFrame() {
    if (!MainGame::InBattle() || _moveSkill == ON_TARGET) return;
    if (!collider->enabled()) return Destroy();
    object().Translate(targetDirection * flightSpeed * Time::Delta());
}

void Skill::OnTriggerEnter(Collider& other) {
    if (!collider->enabled() || other.object().tag != (shot_.side == cActor::player ? "Enemy" : "Player")) return;
    if (_moveSkill != MOVE_AND_MOVE) collider->SetEnabled(false);
    Hit(*other.object().Get<cActor>());
}

void Skill::Hit(cActor& target) {
    const int level = HeroGame::instance->_levelSkill[shot_.element];
    const bool isSpecial = RollsSpecial(shot_.element, level);
    int damage = isSpecial ? HitSpecially(target, level) : shot_.damage;
    if (shot_.element == ice) target.Slow();
    if (cActor::GetInforPlayer(shot_.element, Lv).effect != noEffect) Effect::Show(shot_.element, isSpecial, target);

    if (shot_.side == cActor::player) damage = WithAdvantage(damage, shot_.element, Lv, target.element());
    target.DamgeBlood(std::max(damage, 1));
}

int Skill::HitSpecially(cActor& target, int level) const {
    const Vec2 at = target.object().position();
    if (shot_.element == fire) {
        HeroTextNew::ShowMeesergerText(fmt::format("Critical X{}", CriticalFactor(level)), at,
                                       HeroTextNew::COLOR_RED_YE);
        return shot_.damage * CriticalFactor(level);
    }
    if (shot_.element == poison) {
        HeroTextNew::ShowMeesergerText(fmt::format("-{}%HP", PoisonPercent(level)), at, HeroTextNew::COLORGREEN_YE);
        return shot_.damage + PoisonDamage(level, std::max(target.blood(), 0));
    }
    target.Stun();
    return shot_.damage;
}

void Effect::Show(Element element, bool isSpecial, const cActor& target) {
    if (IsCrowded(target)) return;
    Effect& effect = HeroPoolPlayer::Take<Effect>(Pooled::effect);
    ShowArt(*effect.art, fmt::format("army/skills/{}-{}", elementNames[element], isSpecial ? "special" : "hit"),
            hitRoom);
    effect.art->order = element == fire && isSpecial ? criticalOrder : effectOrder;
    effect.sparks->color = effect.sparkColors[element];
    effect.object().SetPosition(target.object().position());
    effect.object().SetLocalScale(effect.scale * (target.isBoss() ? 2.0f : 1.0f));
    effect.object().SetActive(true);
}

}  // namespace army
