// The army game, played from the hub by touch.
#include <fmt/core.h>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/render/visual.h"
#include "engine/ui/dialog.h"
#include "engine/ui/widget.h"
#include "games/army/battle/all_game.h"
#include "games/army/battle/missile.h"
#include "games/army/battle/player_temp.h"
#include "games/army/battle/pools.h"
#include "games/army/battle/skill.h"
#include "games/army/hero_game.h"
#include "games/army/hud/texts.h"
#include "games/army/screens/iap_coin1.h"
#include "games/army/screens/state_update_skill.h"
#include "services/data_game.h"
#include "tests/support/app_test.h"

namespace army {

using engine::Camera;
using engine::CaptureScreen;
using engine::FindNamed;
using engine::Int2;
using engine::Object;
using engine::Pixel;
using engine::Placement;
using engine::PlaceVisuals;
using engine::Prefs;
using engine::Rect;
using engine::Ref;
using engine::Scenes;
using engine::Screen;
using engine::Sprite;
using engine::Text;
using engine::Time;
using engine::ToScreen;
using engine::Vec2;
using engine::Widget;
using services::DataGame;

namespace {

using testing::Contains;

/// Where six units stand: in a column at the front of the field, in three columns of two over it, or in a row across
/// it.
enum class Formation { front, grid, row };

/// Of the field's width and height, from its bottom left.
Vec2 Share(Formation formation, int unit) {
    const auto i = static_cast<float>(unit);
    const std::array shares{Vec2{0.97f, (i + 0.5f) / 6},
                            Vec2{(std::floor(i / 2) * 2 + 1) / 6, std::fmod(i, 2) / 2 + 0.25f},
                            Vec2{(i + 0.5f) / 6, 0.5f}};
    return shares[static_cast<int>(formation)];
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

constexpr float phone = 390.0f / 720;  // window pixels to a design pixel, in a window 844 x 390
constexpr float leastHero = 32;        // window pixels of height at 844 x 390
constexpr float leastCreature = 22;    // two thirds of that

class ArmyTest : public AppTest {
protected:
    using Saved = std::map<std::string, int>;

    static HeroGame& Game() { return *HeroGame::instance; }
    static GameState State() { return MainGame::instance->_state; }
    static int UnitCount() { return static_cast<int>(AllGame::current->_listPlayer.size()); }

    void WaitFor(GameState state, float seconds = 10) {
        ASSERT_TRUE(WaitUntil([state] { return State() == state; }, seconds)) << State();
        Wait(0.3f);
    }

    /// From the hub to the logo, as a player who has been through the tutorial.
    void Return(const Saved& saved) {
        Prefs::SetInt("cc14", 1);
        for (const auto& [key, value] : saved) Prefs::SetInt(key, value);
        Tap("PlayHero");
    }

    void OpenSelect(const Saved& saved = {}) {
        OpenHub();
        Return(saved);
        WaitFor(STATE_SELECTLEVEL);
    }

    void OpenBattle(const Saved& saved = {}) {
        OpenSelect(saved);
        Tap("0");
    }

    /// Taps a button that opens something, and lets that pop in.
    void Open(const std::string& name) {
        Tap(name);
        Wait(0.3f);
    }

    void Place(Element element) {
        const Vec2 spot{-2.2f + 0.6f * static_cast<float>(UnitCount() / 5 % 12),
                        -2 + 0.8f * static_cast<float>(UnitCount() % 5)};
        Tap(std::to_string(element));
        TapAt(Camera::WorldToScreen(spot));
    }

    /// Six units, each dragged there from the castle's gate as a player would.
    void Deploy(Formation formation) {
        constexpr std::array mix{fire, ice, poison, wind, fire, ice};
        for (int i = 0; i < 6; ++i) {
            Tap(std::to_string(mix[i]));
            Drag(ToScreen(*FindNamed("PlayerTemp")).origin, Camera::WorldToScreen(field.At(Share(formation, i))));
        }
        ASSERT_EQ(UnitCount(), 6);
    }

    /// Hires workers while it is early, and spends all other coins on up to 40 units, until `over`; `look` follows each
    /// frame.
    void Defend(
        const std::function<bool()>& over = [] { return false; }, const std::function<void()>& look = {}) {
        constexpr std::array mix{fire, ice, fire, poison, wind};
        Tap("X");
        for (int second = 0; second < 600 && State() == STATE_GAMEPLAY && !over(); ++second) {
            if (UnitCount() >= 4 && second < 60 && Game().Coin.value() >= Define::CostWorker) {
                Tap("IconBuyDan");
            } else if (UnitCount() < 40 && Game().Coin.value() >= PlayerTemp::instance->Price()) {
                Place(mix[UnitCount() % mix.size()]);
            }
            for (int frame = 0; frame < Time::framesPerSecond; ++frame) {
                Frames(1);
                if (look) look();
            }
        }
    }

    void LeaveResult() {
        Wait(4.1f);
        Open("Continue");
    }

    void WatchVideo(const std::string& button, bool toTheEnd) {
        Tap(button);
        Wait(toTheEnd ? 5.5f : 1);
        if (Shows("CloseAd")) Tap("CloseAd");
        Wait(0.3f);
    }

    /// Samples of an enemy fighting a unit hand to hand, and how much of each of the two bodies shows in them under
    /// the other fighters drawn over it: looked at by drawn pixels every few frames.
    class MeleeWatch {
    public:
        int pairs = 0, pairsSeen = 0;  // in which both show half their bodies or more
        std::vector<float> least;      // of each sample, the smaller share of the two

        void Look() {
            if (++frame_ % 4 != 0) return;
            std::vector<std::pair<const cActor*, const cActor*>> fights;
            for (const Ref<cActor>& enemy : AllGame::current->_listEnemy) {
                const Ref<cActor>& target = enemy->target();
                // On the ground: a fighter's depth goes with how far up the lane it stands, and is no further distance.
                if (enemy->isBoss() || !target ||
                    glm::distance(Vec2{enemy->object().position()}, Vec2{target->object().position()}) > 1)
                    continue;
                if (target->blood() > 0) fights.emplace_back(enemy.get(), target.get());
            }
            if (fights.empty()) return;
            std::vector<const Object*> parts;  // each body, and then each bar and badge over it
            std::map<const cActor*, std::size_t> bodies;
            for (const auto* list : {&AllGame::current->_listEnemy, &AllGame::current->_listPlayer}) {
                for (const Ref<cActor>& fighter : *list) {
                    bodies[fighter.get()] = parts.size();
                    parts.push_back(&fighter->figure->object());
                }
            }
            for (const auto& [fighter, index] : bodies) parts.push_back(fighter->overhead.get());
            const std::vector<float> shares = ShowingShares(parts);
            for (const auto& [enemy, unit] : fights) {
                const float share = std::min(shares[bodies.at(enemy)], shares[bodies.at(unit)]);
                ++pairs;
                pairsSeen += share >= 0.5f;
                least.push_back(share);
            }
        }

        std::string Figures() {
            if (least.empty()) return "no fights";
            std::ranges::sort(least);
            return fmt::format(
                "{} of {} samples show both halves; the smaller share: median {:.2f}, 5th percentile {:.2f}", pairsSeen,
                pairs, least[least.size() / 2], least[least.size() / 20]);
        }

    private:
        int frame_ = 0;
    };

    void FollowTutorial() {
        Tap("IconPause");
        Tap("IconBuyDan");
        Tap("1");
        EXPECT_FALSE(Shows("PlayerTemp"));
        Place(fire);
        Open("IconUpdateSkill");
        Tap("IconCloseUpdateSkill");
        EXPECT_EQ(TextOf("TextDialog"), "Information Army!");
        for (const char* name : {"Vorla", "Fu", "Kaka", "Quillet", "IconCloseUpdateSkill"}) Tap(name);
        EXPECT_EQ(TextOf("TextDialog"), "Let Go!");
    }
};

TEST_F(ArmyTest, TheTutorialsWayHomeLiesUnderItsShadeAndStillLeads) {
    OpenGame("PlayHero");
    WaitFor(STATE_SELECTLEVEL);
    Tap("0");
    Wait(1);
    ASSERT_TRUE(Shows("TutorialCover"));
    const Vec2 middle = ToScreen(*FindNamed("BackMM")).origin;
    const auto light = [&middle] {
        const Pixel pixel = CaptureScreen().At(static_cast<int>(640 + middle.x), static_cast<int>(360 - middle.y));
        return pixel.r + pixel.g + pixel.b;
    };
    const int dimmed = light();
    Object& shade = *FindNamed("Shade");
    shade.SetActive(false);
    EXPECT_LT(dimmed, light() * 3 / 4) << "as dim as all that the lesson does not point at";
    shade.SetActive(true);
    Tap("BackMM");
    EXPECT_TRUE(WaitUntil([] { return Scenes::CurrentName() == "MainScene"; }, 3));
}

TEST_F(ArmyTest, ANewPlayerLearnsWinsRatesAndFindsTheProgressKept) {
    OpenGame("PlayHero");
    WaitFor(STATE_SELECTLEVEL);
    Tap("1");
    ASSERT_EQ(State(), STATE_SELECTLEVEL);
    Tap("0");
    FollowTutorial();
    EXPECT_EQ(TextOf("TextCoin"), "1050");
    Open("ENERGY");
    Tap("IAP_COIN2");
    Tap("IconCloseIAP");
    Open("IconUpdateSkill");
    for (const char* name : {"BGCoin", "BGCoin", "Quillet", "BGCoin", "IconCloseUpdateSkill"}) Tap(name);
    EXPECT_EQ(Game().E.value(), 350);

    Defend();
    ASSERT_TRUE(Shows("Win"));
    LeaveResult();
    for (const char* name : {"OnRateDialogStar5Click", "OnRateDialogStar2Click", "OKConfirm"}) Tap(name);
    EXPECT_FALSE(Shows("OKConfirm"));
    WaitFor(STATE_SELECTLEVEL);
    EXPECT_EQ(Prefs::GetInt("isRating1"), 1);
    const int energy = Game().E.value();
    EXPECT_EQ(energy, 350 + 228 * 2 + 30) << "every orb has reached the counter";

    OpenSelect();
    EXPECT_EQ(Game().E.value(), energy);
    EXPECT_EQ(Game()._levelSkill, (SkillLevels{2, 0, 0, 1}));
    Tap("1");
    EXPECT_EQ(TextOf("TextCoin"), "1510");
}

using Battle = std::tuple<Formation, int>;  // and the level of every element

std::string BattleName(const testing::TestParamInfo<Battle>& info) {
    constexpr std::array names{"Front", "Grid", "Row"};
    return fmt::format("{}AtLevel{}", names[static_cast<int>(std::get<0>(info.param))], std::get<1>(info.param));
}

class ArmyBattleTest : public ArmyTest, public testing::WithParamInterface<Battle> {
protected:
    /// Where each fighter's body, bar and badge are drawn, on the screen.
    static std::map<const cActor*, Rect> DrawnFighters() {
        std::map<const cActor*, Rect> drawn;
        for (const Placement& placed : PlaceVisuals()) {
            const Object& object = placed.visual->object();
            const Ref<cActor> fighter = object.GetAbove<cActor>();
            if (!fighter || !dynamic_cast<const Sprite*>(placed.visual)) continue;
            if (object.parent()->name != "Trunk" && object.parent()->name != "Overhead") continue;
            const Rect area = placed.visual->Extent(placed).value_or(Rect{});
            const auto [at, isNew] = drawn.try_emplace(fighter.get(), area);
            if (!isNew) at->second = at->second.Union(area);
        }
        return drawn;
    }

    /// What a player sees of the fighters over a battle, looked at frame by frame.
    class FieldWatch {
    public:
        int falls = 0, fallsInView = 0;  // of ordinary enemies
        int bossFalls = 0, bossFallsInView = 0;
        MeleeWatch melee;
        int covered = 0;            // samples of a fighter under the HUD
        float shortestHero = 1e9f;  // of what is drawn of a live one, in design pixels

        FieldWatch() {
            for (const char* canvas : {"Hud", "Counters", "Video"}) {
                for (const Widget* widget : FindNamed(canvas)->GetAllBelow<Widget>())
                    hud_.push_back(ToScreen(widget->object()).Bounds(Rect::Around({}, widget->size)));
            }
        }

        /// After each frame.
        void Look() {
            const std::vector<Ref<cActor>>& listed = AllGame::current->_listEnemy;
            for (const Ref<cActor>& enemy : enemies_) {
                if (enemy->blood() > 0 || std::ranges::count(listed, enemy) > 0) continue;
                const bool inView = Encloses(Screen::Bounds(), drawn_[enemy.get()]);
                (enemy->isBoss() ? bossFalls : falls) += 1;
                (enemy->isBoss() ? bossFallsInView : fallsInView) += inView;
            }
            enemies_ = listed;
            drawn_ = DrawnFighters();

            melee.Look();
            for (const auto& [fighter, area] : drawn_) {
                covered += std::ranges::any_of(hud_, [&area](const Rect& rect) { return rect.Overlaps(area); });
            }
            if (++frame_ % 30 != 0) return;
            for (const Ref<cActor>& unit : AllGame::current->_listPlayer) {
                if (unit->blood() > 0)
                    shortestHero = std::min(shortestHero, DrawnArea(unit->figure->object()).size().y);
            }
        }

    private:
        std::vector<Rect> hud_;
        std::vector<Ref<cActor>> enemies_;     // in the frame before
        std::map<const cActor*, Rect> drawn_;  // in the frame before
        int frame_ = 0;
    };
};

/// The first level, played to its end with the camera at rest: wherever the units stand and however strong they are,
/// the player sees the castle, the enemies coming and where they fall, fighters that stand apart, and no fighter
/// under the HUD.
TEST_P(ArmyBattleTest, ThePlayerSeesEveryFightAtRest) {
    const auto [formation, level] = GetParam();
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        options.seed = seed;
        OpenBattle({{"K0", level}, {"K1", level}, {"K2", level}, {"K3", level}});
        const Rect view = Screen::Bounds();
        EXPECT_TRUE(view.Contains(Camera::WorldToScreen({-7, 0}))) << "the castle";
        Deploy(formation);

        FieldWatch watch;
        for (int frame = 0; frame < 600 * 60 && State() == STATE_GAMEPLAY; ++frame) {
            Frames(1);
            watch.Look();
        }
        EXPECT_EQ(State(), STATE_WIN_LOSE);
        EXPECT_GE(watch.falls, 40);
        EXPECT_GE(watch.fallsInView * 10, watch.falls * 9)
            << watch.fallsInView << " of " << watch.falls << " fell in view";
        EXPECT_EQ(watch.bossFallsInView, watch.bossFalls) << "the boss fell out of view";
        EXPECT_GE(watch.melee.pairsSeen * 20, watch.melee.pairs * 19) << watch.melee.Figures();
        EXPECT_EQ(watch.covered, 0) << "samples of a fighter under the HUD";
        EXPECT_GE(watch.shortestHero * phone, leastHero);
    }
}

INSTANTIATE_TEST_SUITE_P(, ArmyBattleTest,
                         testing::Combine(testing::Values(Formation::front, Formation::grid, Formation::row),
                                          testing::Values(0, 10, 19)),
                         BattleName);

using Fight = std::tuple<int, Int2>;  // the level, from 0, and the window

std::string FightName(const testing::TestParamInfo<Fight>& info) {
    const auto [level, window] = info.param;
    return fmt::format("Level{}At{}x{}", level + 1, window.x, window.y);
}

class ArmyFightTest : public ArmyTest, public testing::WithParamInterface<Fight> {};

/// Levels early and late, played on several seeds by an army upgraded as far as still lets the enemies reach it:
/// wherever an enemy fights a unit hand to hand, the player sees at least half of each of the two bodies, by what is
/// drawn over them.
TEST_P(ArmyFightTest, EachFighterInMeleeShowsHalfItsBody) {
    const auto [level, window] = GetParam();
    options.window.size = window;
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        options.seed = seed;
        const int elements = level < 10 ? 0 : level < 30 ? 10 : 19;  // at which the enemies reach the units
        OpenSelect({{"K0", elements}, {"K1", elements}, {"K2", elements}, {"K3", elements}, {"M1", 55}});
        for (int page = 0; page < level / 15; ++page) Open("R");
        Tap(std::to_string(level % 15));
        ASSERT_EQ(TextOf("TextCoin"), std::to_string(1500 + 10 * level));
        Deploy(Formation::grid);
        MeleeWatch watch;
        Defend([] { return false; }, [&watch] { watch.Look(); });
        EXPECT_GE(watch.pairs, 100);
        EXPECT_GE(watch.pairsSeen * 20, watch.pairs * 19) << watch.Figures();
    }
}

INSTANTIATE_TEST_SUITE_P(, ArmyFightTest,
                         testing::Combine(testing::Values(0, 19, 39, 54),
                                          testing::Values(Int2{1280, 720}, Int2{844, 390})),
                         FightName);

/// At a late level with every element at its top, hits rain on the enemies at the front: each shows a few bursts at
/// most, and the texts of its special hits stand apart or merge, whole on the screen.
TEST_F(ArmyTest, AStrongArmysHitsShowAFewBurstsAndTextsThatStandApart) {
    OpenSelect({{"K0", 19}, {"K1", 19}, {"K2", 19}, {"K3", 19}, {"M1", 40}});
    Open("R");
    Tap("14");
    ASSERT_EQ(TextOf("TextCoin"), "1790") << "the thirtieth level";
    Deploy(Formation::front);

    const Rect view = Screen::Bounds();
    constexpr float near = 40;  // design pixels
    int enemyFrames = 0, crowded = 0, most = 0, texts = 0, textsCut = 0, textsOverlapping = 0;
    for (int frame = 0; frame < 150 * 60 && State() == STATE_GAMEPLAY; ++frame) {
        Frames(1);
        std::vector<Vec2> bursts;
        std::vector<Rect> shown;
        for (const Placement& placed : PlaceVisuals()) {
            const Object& object = placed.visual->object();
            if (object.GetAbove<Effect>() && object.name == "Art") bursts.push_back(placed.toScreen.origin);
            if (!object.Get<HeroTextNew>()) continue;
            const Rect area = placed.visual->Extent(placed).value_or(Rect{});
            ++texts;
            textsCut += !Encloses(view, area);
            textsOverlapping += std::ranges::any_of(shown, [&area](const Rect& other) { return other.Overlaps(area); });
            shown.push_back(area);
        }
        for (const Ref<cActor>& enemy : AllGame::current->_listEnemy) {
            const Vec2 at = Camera::WorldToScreen(enemy->object().position());
            const auto around = static_cast<int>(
                std::ranges::count_if(bursts, [&at](Vec2 burst) { return glm::distance(burst, at) <= near; }));
            ++enemyFrames;
            crowded += around >= 3;
            most = std::max(most, around);
        }
    }
    EXPECT_GT(texts, 1000);
    EXPECT_LE(most, 3);
    EXPECT_LE(crowded * 20, enemyFrames) << crowded << " of " << enemyFrames << " enemy-frames had 3 bursts or more";
    EXPECT_EQ(textsCut, 0);
    EXPECT_EQ(textsOverlapping, 0);
}

/// The upgrade panel, opened while orbs fly, texts rise and a unit is being placed, hides them all; and what it says
/// of an upgrade stands clear of the counters under its icons.
TEST_F(ArmyTest, APanelOpenedMidFightHidesTheBattleAndItsNewsIsClear) {
    OpenBattle({{"K0", 12}, {"K1", 12}, {"K2", 12}, {"K3", 12}, {"C1", 100'000}});
    Deploy(Formation::front);
    ASSERT_TRUE(WaitUntil([] { return Shows("Missile") && Shows("HeroTextNew"); }, 200));
    Game().Coin.Set(1000);
    Tap("1");
    Tap("IconUpdateSkill");
    ASSERT_EQ(State(), STATE_UPDATE_ITEM);
    Wait(engine::Dialog::settleSeconds);

    const Object& panel = *FindNamed("StateUpdateSkill");
    std::vector<Rect> counters;
    for (Object* step : FindNamed("IconSkill")->Children()) {
        if (const Ref<Object> counter = step->Find("Counter")) counters.push_back(ScreenArea(*counter));
    }
    int battle = 0, battleOverPanel = 0, news = 0, newsOverCounters = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        if (frame % 60 == 0) Tap("BGCoin");
        Frames(1);
        bool isPanelDrawn = false;
        for (const Placement& placed : PlaceVisuals()) {
            const Object& object = placed.visual->object();
            isPanelDrawn |= object.IsWithin(panel);
            const Ref<HeroTextNew> text = object.Get<HeroTextNew>();
            if (text && object.Get<Text>()->text == "Level Up!") {
                ++news;
                const Rect area = placed.visual->Extent(placed).value_or(Rect{});
                newsOverCounters += std::ranges::any_of(counters, [&area](const Rect& c) { return c.Overlaps(area); });
            } else if (text || object.GetAbove<Missile>() || object.GetAbove<PlayerTemp>()) {
                ++battle;
                battleOverPanel += isPanelDrawn;
            }
        }
    }
    EXPECT_EQ(Game()._levelSkill[fire], 16);
    EXPECT_GT(battle, 0);
    EXPECT_GT(news, 100);
    EXPECT_EQ(battleOverPanel, 0) << "texts and orbs of the battle drawn over the panel, by frames";
    EXPECT_EQ(newsOverCounters, 0);
    Tap("IconCloseUpdateSkill");
    EXPECT_TRUE(Shows("PlayerTemp")) << "the unit is still to be placed";
}

/// Strong skills are large and many: drawn over the fighters, they would hide them. Orbs cross the screen to the energy
/// counter, and must leave the wave label readable on the way. Each frame is looked at as it is drawn, back to front.
TEST_F(ArmyTest, StrongSkillsPassBehindTheFightersAndOrbsKeepClearOfTheWaveLabel) {
    OpenBattle({{"K0", 19}, {"K1", 19}, {"K2", 19}, {"K3", 19}});
    Deploy(Formation::grid);
    const Text& label = *FindNamed("TextTimeNextLV")->Get<Text>();

    int skillsOverFighters = 0, orbsOverLabel = 0, skillsSeen = 0, orbsSeen = 0;
    for (int frame = 0; frame < 100 * 60; ++frame) {
        Frames(1);
        const Rect wave = ToScreen(label.object()).Bounds(Rect::Around({}, label.layout().extent));
        std::vector<Rect> fighters;  // drawn so far, and so under what follows
        for (const Placement& placed : PlaceVisuals()) {
            const auto* sprite = dynamic_cast<const Sprite*>(placed.visual);
            if (!sprite || !sprite->image) continue;
            const Object& object = sprite->object();
            const Vec2 size = sprite->size == Vec2{0} ? sprite->image.size() * placed.pixel : sprite->size;
            const Vec2 pivot = sprite->image.region().pivot;
            const Rect shown = placed.toScreen.Bounds({-size * pivot, size * (1.0f - pivot)});
            if (object.GetAbove<cActor>() && object.parent()->name == "Trunk") {
                fighters.push_back(shown);
            } else if (object.GetAbove<Skill>() && object.name == "Art") {
                ++skillsSeen;
                skillsOverFighters += std::ranges::any_of(fighters, [&](const Rect& f) { return f.Overlaps(shown); });
            } else if (object.Get<Missile>()) {
                ++orbsSeen;
                orbsOverLabel += shown.Overlaps(wave);
            }
        }
    }
    EXPECT_GT(skillsSeen, 1000);
    EXPECT_GT(orbsSeen, 1000);
    EXPECT_EQ(skillsOverFighters, 0);
    EXPECT_EQ(orbsOverLabel, 0);
}

TEST_F(ArmyTest, AnUndefendedLevelIsLostAndOpensNothing) {
    options.settings = {"ads=off"};
    OpenBattle();
    WaitFor(STATE_WIN_LOSE, 45);
    Tap("Continue");
    EXPECT_TRUE(Shows("Lose"));
    LeaveResult();
    EXPECT_EQ(State(), STATE_SELECTLEVEL);
    EXPECT_FALSE(Shows("Enemy"));
    EXPECT_EQ(Prefs::GetInt("M1"), 0);
}

TEST_F(ArmyTest, AReplayedLevelOpensNothingAndTheRatingIsAskedOnceAVisit) {
    OpenSelect({{"K0", 19}, {"K1", 19}, {"K2", 19}, {"K3", 19}, {"M1", 2}});
    for (const bool isFirst : {true, false}) {
        Tap("0");
        Defend();
        ASSERT_TRUE(Shows("Win"));
        LeaveResult();
        EXPECT_EQ(Shows("RateDialog"), isFirst);
        if (isFirst) {
            for (const char* name : {"OnRateDialogStar2Click", "OKConfirm"}) Tap(name);
            Wait(2.5f);
        }
        EXPECT_EQ(State(), STATE_SELECTLEVEL);
    }
    EXPECT_EQ(Game().MaxLevel, 2);
    EXPECT_EQ(Prefs::GetInt("M1"), 2);
    EXPECT_THAT(Take("score"), testing::ElementsAre("army|3", "army|3"));
}

TEST_F(ArmyTest, ALateLevelFallsToUpgradedElementsFromAnOutlandishSave) {
    OpenSelect({{"K0", 99}, {"K1", 19}, {"K2", 19}, {"K3", 1 << 30}, {"M1", 999}, {"C1", -5}, {"D1", 2'147'483'647}});
    EXPECT_EQ(Game().MaxLevel, 54);
    for (const char* name : {"R", "R", "5", "COIN"}) Open(name);
    for (const char* name : {"IAP_COIN1", "IAP_COIN1", "IAP_COIN1", "IconCloseIAP"}) Tap(name);
    Defend();
    EXPECT_TRUE(Shows("Win"));
}

/// Fighters set up straight from the pool at a level's start, out of each other's sight, and the frames of one second.
class ArmyFigureTest : public ArmyTest {
protected:
    static cActor& Bring(Pooled kind, Vec2 at) {
        cActor& fighter = HeroPoolPlayer::Take<cActor>(kind);
        fighter.Enter(at);
        return fighter;
    }

    /// The least drawn height of each, in design pixels, over a second of its gait.
    std::vector<float> LeastHeights(const std::vector<cActor*>& fighters) {
        std::vector<float> least(fighters.size(), 1e9f);
        for (int frame = 0; frame < Time::framesPerSecond; ++frame) {
            Frames(1);
            for (std::size_t i = 0; i < fighters.size(); ++i)
                least[i] = std::min(least[i], DrawnArea(fighters[i]->figure->object()).size().y);
        }
        return least;
    }
};

/// On a phone's screen a hero stands at least 32 pixels tall, and the least creature two thirds of that.
TEST_F(ArmyFigureTest, EveryFighterIsDrawnTallEnoughForAPhone) {
    OpenBattle();
    std::vector<cActor*> heroes, creatures;
    for (const Element element : elements) {
        heroes.push_back(&Bring(Pooled::unit, {-8, static_cast<float>(element) - 2}));
        heroes.back()->SetUpPlayer(element);
    }
    for (std::size_t row = 0; row < std::size(Define::DataEnemy); ++row) {
        creatures.push_back(&Bring(Pooled::enemy, {12, -2 + static_cast<float>(row % 4)}));
        creatures.back()->SetUpEnemy(static_cast<int>(row));
    }
    const std::vector<float> heroHeights = LeastHeights(heroes);
    for (const float height : heroHeights) EXPECT_GE(height * phone, leastHero);
    const std::vector<float> creatureHeights = LeastHeights(creatures);
    for (std::size_t row = 0; row < creatureHeights.size(); ++row)
        EXPECT_GE(creatureHeights[row] * phone, leastCreature) << "row " << row;
}

/// The boss of every level, held by the wind where it comes out at the right and struck down there, falls wholly on the
/// screen.
TEST_F(ArmyFigureTest, EveryBossFallsOnTheScreen) {
    OpenBattle();
    const Rect view = Screen::Bounds();
    constexpr std::array heights{field.min.y, 0.0f, field.max.y};
    std::vector<cActor*> bosses;
    for (int level = 0; level < DataGame::MAXLEVEL; ++level) {
        for (const float y : heights) {
            bosses.push_back(&Bring(Pooled::enemy, {13.1f, y}));  // the right side of where enemies come out
            bosses.back()->SetUpBoss(level);
        }
    }
    for (cActor* boss : bosses) boss->Stun();
    Wait(0.5f);
    for (cActor* boss : bosses) boss->DamgeBlood(boss->blood());
    std::vector<Rect> falls(bosses.size());
    for (int frame = 0; frame < Time::framesPerSecond && State() == STATE_GAMEPLAY; ++frame) {
        Frames(1);
        if (frame == 0) {
            for (std::size_t i = 0; i < bosses.size(); ++i) falls[i] = DrawnArea(bosses[i]->figure->object());
        }
        for (std::size_t i = 0; i < bosses.size(); ++i) {
            const Rect drawn = DrawnArea(bosses[i]->figure->object());
            if (bosses[i]->object().active() && drawn.size() != Vec2{0}) falls[i] = falls[i].Union(drawn);
        }
    }
    for (std::size_t i = 0; i < bosses.size(); ++i) {
        EXPECT_TRUE(Encloses(view, falls[i]))
            << "level " << i / heights.size() + 1 << " at y " << heights[i % heights.size()] << ": x " << falls[i].min.x
            << " to " << falls[i].max.x << ", y " << falls[i].min.y << " to " << falls[i].max.y << " in x "
            << view.min.x << " to " << view.max.x;
    }
}

TEST_F(ArmyTest, EveryCreatureAndSkillHasItsArt) {
    Boot();
    for (const EnemyRow& row : Define::DataEnemy) EXPECT_TRUE(CreatureCostume(row.animation).body);
    for (const Element element : elements) {
        for (const SkillRow& row : Define::PlayerSkill[element]) EXPECT_TRUE(SkillImage(element, row.animation));
    }
}

TEST_F(ArmyTest, DiamondsEarnedDuringTheLogosAreAddedToTheSavedGame) {
    OpenHub();
    Return({{"D1", 70}, {"K0", 7}});
    Wait(1);
    WatchVideo("AdsVideo", true);
    EXPECT_EQ(Prefs::GetInt("K0"), 7);
    WaitFor(STATE_SELECTLEVEL);
    WatchVideo("AdsVideo", false);
    EXPECT_EQ(Prefs::GetInt("D1"), 72);

    for (const float pause : {0.2f, 2.0f, 2.0f}) {
        Tap("FBShare");
        Wait(pause);
    }
    EXPECT_EQ(Prefs::GetInt("D1"), 92);
}

TEST_F(ArmyTest, TheCoinOfferPaysOnlyWhenWatchedAndKeepsTheSpeed) {
    for (const bool watched : {true, false}) {
        OpenBattle({{"K0", 10}});
        Defend([] { return Shows("VideoAdsGold"); });
        const int coins = Game().Coin.value();
        WatchVideo("VideoAdsGold", watched);
        EXPECT_EQ(Game().Coin.value() >= coins + 500, watched);
        EXPECT_FALSE(Shows("VideoAdsGold"));
        EXPECT_EQ(Time::Scale(), 1.5f);
    }
}

TEST_F(ArmyTest, TheBattleRunsAtTheSpeedOnItsLabelAfterEveryInterruption) {
    OpenBattle();
    Tap("X");
    Open("FreeDiamonNew");
    EXPECT_EQ(Time::Scale(), 1);
    Open("IconCloseMyAds");
    EXPECT_EQ(Time::Scale(), 1.5f);
    WatchVideo("AdsVideo", false);
    EXPECT_EQ(Time::Scale(), 1.5f);

    Open("IconPause");
    Open("BackMM");
    if (Shows("CloseAd")) Open("CloseAd");
    Return({});
    WaitFor(STATE_SELECTLEVEL);
    Open("0");
    EXPECT_EQ(TextOf("TextSpeedGame"), "X2");
    EXPECT_EQ(Time::Scale(), 1.5f);
}

TEST_F(ArmyTest, APickedUnitIsNotPlacedOnceAWorkerHasTakenItsCoins) {
    OpenBattle();
    Game().Coin.Set(300);
    Tap("0");
    Tap("IconBuyDan");
    TapAt(Camera::WorldToScreen({0, 0}));
    EXPECT_EQ(Game().Coin.value(), 50);
    EXPECT_EQ(UnitCount(), 0);
    EXPECT_EQ(State(), STATE_IAP_COIN);
}

/// The result screen says that a tap goes on for as long as it waits for one, and only once a tap would be taken.
TEST_F(ArmyTest, TheResultScreenAsksForItsTapUntilItGetsIt) {
    OpenBattle();
    Game().SetWinLose(false);
    ASSERT_TRUE(Sees("Lose"));
    Wait(3.5f);
    EXPECT_FALSE(Sees("TextDialog"));
    for (const float seconds : {1.0f, 10.0f, 40.0f}) {
        Wait(seconds);
        EXPECT_TRUE(WaitUntil([] { return Sees("TextDialog"); }, 2)) << seconds;
        EXPECT_EQ(TextOf("TextDialog"), "Tap screen to Continue!");
    }
    Tap("Continue");
    EXPECT_FALSE(Shows("TextDialog"));
    WaitFor(STATE_SELECTLEVEL);
}

/// The exchange that a unit picked without the coins opens does not take the tap meant to place the unit, wherever on
/// it that falls; one made once it has settled does buy.
TEST_F(ArmyTest, AnExchangeThatOpensItselfTakesNoTapMeantForTheField) {
    OpenBattle({{"D1", 100}});
    for (int row = 0; row < IAP_COIN1::packCount; ++row) {
        Game().Coin.Set(0);
        Tap(std::to_string(row));
        ASSERT_EQ(State(), STATE_IAP_COIN);
        TapAt(ToScreen(*FindNamed(fmt::format("IAP_COIN{}", row))).origin);
        EXPECT_EQ(Game().Diamond.value(), 100) << row;
        EXPECT_EQ(Game().E.value(), 0) << row;
        EXPECT_EQ(State(), STATE_IAP_COIN) << row;
        Tap("IconCloseIAP");
        ASSERT_EQ(State(), STATE_GAMEPLAY) << row;
    }

    Game().Coin.Set(0);
    Tap("0");
    Tap("IAP_COIN2");
    EXPECT_EQ(Game().E.value(), 1000);
}

/// However fast the upgrades are tapped, one "Level Up!" shows at a time, and none is left once the panel closes.
TEST_F(ArmyTest, LevelUpNewsNeverStacksNorOutlivesItsPanel) {
    OpenBattle({{"C1", 100'000}});
    const auto shown = [] { return std::ranges::count(Texts(), "Level Up!"); };
    for (const int tapsApart : {3, 10, 30}) {
        Open("IconUpdateSkill");
        std::ptrdiff_t most = 0;
        for (int tap = 0; tap < 4; ++tap) {
            Tap("BGCoin");
            for (int frame = 0; frame < tapsApart; ++frame) {
                most = std::max(most, shown());
                Frames(1);
            }
        }
        EXPECT_EQ(most, 1) << tapsApart;
        Tap("IconCloseUpdateSkill");
        EXPECT_EQ(shown(), 0) << tapsApart;
        EXPECT_FALSE(Shows("HeroTextNew") && TextOf("HeroTextNew") == "Level Up!") << tapsApart;
    }
    EXPECT_EQ(Game()._levelSkill[fire], 12);
}

TEST_F(ArmyTest, NothingReactsThroughAPanelAndTheHudStaysPut) {
    OpenBattle({{"D1", 0}});
    const Vec2 before = ToScreen(*FindNamed("IconPause")).origin;
    Drag({300, 0}, {-300, 0});
    EXPECT_FLOAT_EQ(Camera::Main()->object().position().x, 1.35f);
    EXPECT_NEAR(ToScreen(*FindNamed("IconPause")).origin.x, before.x, 0.01f);

    Tap("2");
    Open("IconPause");
    Tap("IconBuyDan");
    Tap("IconClose");
    Open("FreeDiamonNew");
    WatchVideo("AdsVideo", true);
    Tap("IconCloseMyAds");
    EXPECT_EQ(Game().Coin.value(), 1500);
    EXPECT_EQ(Game().Diamond.value(), 2);

    Tap("IconBuyDan");
    Tap("IconBuyDan");
    EXPECT_EQ(Game().Coin.value(), 1250);
}

TEST_F(ArmyTest, AnUpgradeThatCanFailOffersASureOneAndShortagesLeadToTheExchange) {
    OpenBattle({{"C1", 1100}});
    for (UpgradeRow& row : StateUpdateSkill::instance->upgrades) row.successPercent = 1;
    for (const char* name : {"IconUpdateSkill", "BGCoin", "BGUpdateX", "BGCoin", "BGUpdate100"}) Open(name);
    EXPECT_EQ(Prefs::GetInt("K0"), 1);
    EXPECT_EQ(Prefs::GetInt("C1"), 200);
    Open("BGCoin");
    Tap("IAP_COIN0");
    EXPECT_THAT(Texts(), Contains("You don't have enough Diamond! "));
    EXPECT_EQ(State(), STATE_GAMEPLAY);
}

TEST_F(ArmyTest, SurvivesTheMonkey) {
    MonkeyIn([this] {
        Return({{"M1", 30}, {"C1", 5000}});
        Wait(7);
    });
}

}  // namespace
}  // namespace army
