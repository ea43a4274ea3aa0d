/*
 * Runs one fighter from its entry onto the field to its return to the pool. Enter adds it to its
 * side's list, and a set-up gives it stats, costume and the idle pose. OnFrame then moves it
 * between poses: idle without a target leads to run, run finds an opponent and leads to attack
 * once within reach, and the end of the attack animation leads back to idle. Blood at zero or
 * below overrides these and leads through the dying pose to Destroy. Blows wait for a flag that an
 * animation event raises.
 */
#include "games/army/battle/c_actor.h"

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/render/look.h"
#include "engine/render/sprite.h"
#include "games/army/battle/all_game.h"
#include "games/army/battle/hero_cam.h"
#include "games/army/battle/missile.h"
#include "games/army/battle/skill.h"
#include "games/army/hero_game.h"
#include "games/army/hero_sound.h"

namespace army {

using engine::Clamp01;
using engine::Look;
using engine::MoveToward;
using engine::Random;
using engine::Rect;
using engine::Ref;
using engine::RunState;
using engine::Sprite;
using engine::Time;
using engine::Vec2;

namespace {

constexpr float castleX = -7;
constexpr float bossScale = 2;
constexpr float slowedPace = 0.25f;
constexpr int leastRangedReach = 4;  // squared; whoever reaches less far fights hand to hand
constexpr int firstLargeCreature = 100;

struct IdGenaral {
    int next = 0;
};

float Tenths(int value) {
    return static_cast<float>(value) / 10;
}

}  // namespace

void cActor::OnCreate() {
    _id = RunState<IdGenaral>().next++;
    figure->animator->On("StartAtt", {*this, [this] { _startAtt = true; }})
        .On("EndAtt", {*this, [this] { SetState(Pose::idle); }})
        .On("EndDie", {*this, [this] { _endDie = true; }});
}

// Setting up.

void cActor::Enter(Vec2 position) {
    PlaceAt(position);
    object().SetActive(true);
    Comrades().emplace_back(this);
}

void cActor::SetUpEnemy(int row) {
    SetUpFromRow(GetInforEnemy(row), false);
}

void cActor::SetUpBoss(int row) {
    SetUpFromRow(BossOf(GetInforEnemy(row)), true);
}

void cActor::SetUpFromRow(const EnemyRow& row, bool isBoss) {
    _isBoss = isBoss;
    // Tables hold tenths, so an interval of 15 becomes 1.5 seconds. The enemies' ranges are taken
    // as already squared.
    const Stats stats{row.damage,   row.health, Tenths(row.interval), Tenths(row.speed), row.rangeAtt,
                      row.rangeSee, row.energy};
    SetUp(Random().Pick(elements), stats, CreatureCostume(row.animation));
    _sprElement->image = ElementBadge(_type);
    ShadowsEnemy->SetActive(row.animation >= firstLargeCreature);
    mist->Emit(6);
}

void cActor::SetUpPlayer(Element element) {
    const SkillRow& row = GetInforPlayer(element, HeroGame::instance->_levelSkill[element]);
    // Squared here, as distances are compared squared. A range of 1 stays 1 and strikes by hand; a
    // range of 2 gives 4, which is enough to launch skills.
    const int reach = row.range * row.range;
    SetUp(element, {row.damage, row.health, Tenths(row.interval), 0, reach, reach}, HeroCostume(element));
    figure->Sparkle();
}

// Also clears what the last use of the object left behind: lost blood, slow and stun. _isBoss must
// be set before this, because FaceTarget takes the scale from it.
void cActor::SetUp(Element element, const Stats& stats, const Costume& costume) {
    _type = element;
    stats_ = stats;
    _blood = stats.Maxblood;
    _timeEffectFreeze = _timeEffectWind = 0;
    BarHealth->fill = 1;
    FaceTarget();

    figure->Wear(costume);
    figure->puppet.SetLook(Look::plain);
    SetState(Pose::idle);
    overhead->SetLocalPosition(Vec2{0, figure->Height() / 2});
}

// Being hit.

void cActor::DamgeBlood(int damage) {
    // Only units of the army have armor. Blood may fall below zero, hence the clamp on the bar;
    // death itself waits for the next OnFrame.
    _blood -= _isPlayer == player ? AfterArmor(damage, _type, HeroGame::instance->_levelSkill) : damage;
    BarHealth->fill = Clamp01(static_cast<float>(_blood) / static_cast<float>(stats_.Maxblood));
    figure->Flinch();
}

void cActor::Stun() {
    // Starts the time again rather than adding to what is left.
    _timeEffectWind = _isBoss ? bossStunSeconds : stunSeconds;
}

void cActor::Slow() {
    _timeEffectFreeze = slowSeconds;
}

// A frame.

void cActor::OnFrame() {
    if (MainGame::StateReset()) return Destroy();
    if (!MainGame::InBattle()) return figure->SetPace(0);
    // Comes before the castle check, so an enemy killed as it arrives does not lose the battle,
    // and before the stun, so a stunned fighter can still die.
    if (_blood <= 0) return Die();
    if (_isPlayer == enemy && position().x <= castleX) return HeroGame::instance->SetWinLose(false);

    const float pace = EndureEffects();
    figure->SetPace(pace);
    if (pace == 0) return;
    if (_state == Pose::run) return Run(stats_._speedMax * pace);
    if (_state == Pose::attack) return Attack();
    Idle();
}

float cActor::EndureEffects() {
    // Both run down together, so a slow can wear off unseen beneath a stun, which is the stronger
    // of the two.
    for (float* left : {&_timeEffectFreeze, &_timeEffectWind}) *left = std::max(*left - Time::Delta(), 0.0f);
    if (_timeEffectWind > 0) {
        figure->puppet.SetLook(Look::stone);
        return 0;
    }
    figure->puppet.SetLook(_timeEffectFreeze > 0 ? Look::frozen : Look::plain);
    return _timeEffectFreeze > 0 ? slowedPace : 1;
}

void cActor::SetState(Pose state) {
    _state = state;
    // Flags raised by an earlier animation must not count for the new one, or a broken-off attack
    // would land its blow in the next.
    _startAtt = _endDie = false;
    figure->Play(state);
}

void cActor::Run(float speed) {
    const float stride = speed * Time::Delta();
    if (_target) {
        if (stride > 0) PlaceAt(MoveToward(position(), _target->position(), stride));
        if (SquaredDistanceTo(*_target) <= static_cast<float>(stats_._rangeAtt)) return SetState(Pose::attack);
        if (_isPlayer == player) _target = nullptr;  // it cannot follow what has just stepped out of its reach
        return;
    }
    // A search walks the whole opposing list, so each fighter makes it only at its own count, and
    // ids that follow one another take different turns.
    if (HeroGame::instance->_framecount == _id % HeroGame::searchPeriod) {
        _target = NearestOpponent();
        FaceTarget();
    }
    if (stride > 0) PlaceAt(position() + Vec2{static_cast<float>(_isPlayer) * stride, 0});
}

void cActor::Attack() {
    if (!_target) return SetState(Pose::idle);
    // The flag is taken down as it is read, so one StartAtt gives one blow however many frames the
    // pose lasts.
    if (std::exchange(_startAtt, false)) Strike();
}

void cActor::Strike() {
    if (stats_._rangeAtt < leastRangedReach) return _target->DamgeBlood(stats_._dame);
    Skill::Launch({_type, _isPlayer, stats_._dame, position(), _target->position()});
}

void cActor::Idle() {
    if (!_target) {
        // With no target this turns it to its side's own way again, after a fight with someone
        // behind it.
        FaceTarget();
        return SetState(Pose::run);
    }
    // Runs only in the idle pose, so the length of the attack animation comes on top of the
    // interval.
    _timeCountUpdateIdle += Time::Delta();
    if (_timeCountUpdateIdle < stats_._timeUpdateIdle) return;
    _timeCountUpdateIdle = 0;
    SetState(Pose::attack);
}

void cActor::Die() {
    // Done once, on the first frame of dying; later frames only wait for EndDie. Opponents who
    // already aim at it keep it as their target until Destroy.
    if (_state != Pose::die) {
        SetState(Pose::die);
        Fall();
        std::erase(Comrades(), Ref(*this));
        figure->Sparkle();
    }
    HeroSound::Play(ManyFx::dying);
    figure->SetPace(1);
    if (!_endDie) return;
    if (_isPlayer == enemy) Missile::Drop(position(), stats_._enegy);
    Destroy();
}

void cActor::Destroy() {
    // Finds nothing if Die has erased it already, but a reset comes here straight from any pose.
    std::erase(Comrades(), Ref(*this));
    // The pool may hand this object out again at once, and nobody is to take the newcomer for their old target.
    for (const Ref<cActor>& opponent : Opponents()) {
        if (opponent->_target.get() == this) opponent->_target = nullptr;
    }
    _target = nullptr;
    object().SetActive(false);
    if (_isBoss && MainGame::InBattle()) HeroGame::instance->SetWinLose(true);
}

bool cActor::FightsHandToHand() const {
    constexpr float closing = 4;  // squared world units from its target, within which it is as good as there
    // An enemy with a reach of 1 that is 1.5 units away has a squared distance of 2.25: it counts
    // as fighting here, but does not strike yet.
    return _target && stats_._rangeAtt < leastRangedReach && _blood > 0 && SquaredDistanceTo(*_target) <= closing;
}

bool cActor::StrikesHandToHand() const {
    return FightsHandToHand() && SquaredDistanceTo(*_target) <= static_cast<float>(stats_._rangeAtt);
}

Vec2 cActor::DrawnSize() const {
    // A fighter that is turned round has a negative x scale, which must not make its width
    // negative.
    return Vec2{figure->Width(), figure->Height()} * glm::abs(Vec2{object().localScale()});
}

float cActor::DrawnReach() const {
    return figure->Reach() * std::abs(object().localScale().x);
}

cActor::Overhead cActor::OverheadParts() const {
    std::vector<Rect> shown;
    for (const Sprite* sprite : overhead->GetAllBelow<Sprite>()) {
        if (sprite->object().activeSelf() && sprite->image)
            shown.push_back(Rect::Around(sprite->object().localPosition(), sprite->size));
    }
    // The bar lies within its track.
    std::erase_if(shown, [&shown](const Rect& part) {
        return std::ranges::any_of(shown,
                                   [&part](const Rect& other) { return other != part && other.Union(part) == other; });
    });
    Overhead parts{};
    const Vec2 scale = glm::abs(Vec2{object().localScale()});
    const Vec2 head{0, DrawnSize().y / 2};
    for (std::size_t i = 0; i < std::min(shown.size(), parts.size()); ++i)
        parts[i] = {shown[i].min * scale + head, shown[i].max * scale + head};
    return parts;
}

void cActor::DrawAside(Vec2 offset, bool engaged) {
    // Nor is a body drawn past the edge, where the player would see only half of it, nor its shadow.
    float reach = DrawnReach();
    if (ShadowsEnemy && ShadowsEnemy->active()) {
        const float shadow = ShadowsEnemy->Get<Sprite>()->size.x / 2 * figure->object().localScale().x;
        reach = std::max(reach, shadow * std::abs(object().localScale().x));
    }
    // With the edge at 8, a reach of 1 and the fighter at 6.5, it is moved at most 0.5 to the
    // right.
    offset.x = std::min(offset.x, HeroCam::RestingEdge() - reach - position().x);
    // Keeps the sign of the scale: for a boss turned round, at -2, a world offset of 1 becomes
    // -0.5, which its mirrored parent draws 1 to the right.
    const Vec2 local = offset / Vec2{object().localScale()};
    // Those who strike or are struck are drawn in front of all that walk, close in or wait, so that one walking past
    // a fight passes behind it.
    constexpr float engagedNearer = 10;  // units of depth, more than the field is deep
    figure->StandAside(local, engaged ? engagedNearer : 0);
    overhead->SetLocalPosition(local + Vec2{0, figure->Height() / 2});
}

void cActor::Fall() {
    // An enemy faces left at scale 1, so -1 * 1 is below zero and it falls to the right, where the
    // edge limits it. Turned round, it falls to the left with no limit.
    const bool backToTheRight = static_cast<float>(_isPlayer) * object().localScale().x < 0;
    const float room = backToTheRight ? HeroCam::RestingEdge() - figure->object().position().x
                                      : std::numeric_limits<float>::infinity();
    // From world units into those of the figure, which the fighter's scale enlarges.
    figure->Fall(room / std::abs(object().localScale().x));
}

// Finding a target.

Ref<cActor> cActor::NearestOpponent() const {
    Ref<cActor> nearest;
    // Starts at the limit of sight, so whoever stands exactly there or beyond is not seen. Of two
    // equally near, the first in the list wins.
    auto least = static_cast<float>(stats_._rangeSee);
    for (const Ref<cActor>& opponent : Opponents()) {
        const float distance = SquaredDistanceTo(*opponent);
        if (distance >= least) continue;
        least = distance;
        nearest = opponent;
    }
    return nearest;
}

float cActor::SquaredDistanceTo(const cActor& other) const {
    const Vec2 gap = other.position() - position();
    return glm::dot(gap, gap);
}

void cActor::FaceTarget() {
    // For an enemy at 3 with its target at 4, (4 - 3) * -1 is below zero, so the target is behind.
    // One at the same x counts as behind too.
    const bool isBehind = _target && (_target->position().x - position().x) * static_cast<float>(_isPlayer) <= 0;
    const Vec2 scale = Vec2{isBehind ? -1 : 1, 1} * (_isBoss ? bossScale : 1);
    if (scale == object().localScale()) return;
    object().SetLocalScale(scale);
    // Mirrors the overhead a second time, so that -1 * -1 cancels out; only the sign is taken, so
    // a boss's bar still grows with its body.
    overhead->SetLocalScale(glm::sign(scale));  // the bar does not turn round
}

std::vector<Ref<cActor>>& cActor::Comrades() const {
    return _isPlayer == player ? AllGame::current->_listPlayer : AllGame::current->_listEnemy;
}

std::vector<Ref<cActor>>& cActor::Opponents() const {
    return _isPlayer == player ? AllGame::current->_listEnemy : AllGame::current->_listPlayer;
}

}  // namespace army
