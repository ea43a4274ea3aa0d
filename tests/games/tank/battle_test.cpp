// The rules of the battle, on small maps in the real scene.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "games/tank/battle/ai_enemy.h"
#include "games/tank/battle/destruction.h"
#include "games/tank/battle/spawn_point_enemies.h"
#include "games/tank/scenes/parts.h"
#include "tests/games/tank/tank_test.h"

namespace tank {

using engine::Collider;
using engine::FindAllTagged;
using engine::FindNamed;
using engine::Input;
using engine::KeyDown;
using engine::Object;
using engine::Rect;
using engine::Spawn;
using engine::Template;
using engine::Vec2;
using engine::Vec3;

namespace {

using enum EnemyType;

// Runs battles on maps given as text. The top line of a map is its highest row and the first
// column is x = 0, so in a map of three rows the last line is y = 0. The helpers add what the
// player's own tank cannot bring about by itself: a shot from elsewhere, or a bonus at once.
class BattleTest : public TankTest {
protected:
    static std::vector<Object*> Enemies() { return FindAllTagged("Enemy"); }

    /// Fires the gun of an enemy's, or of a player's, that stands for a moment at that place.
    void ShootFrom(Vec2 position, Direction direction, std::optional<Block> player = std::nullopt) {
        // The heading is set before the shot, and the tank is destroyed in the same frame, so only
        // its bullet takes part in the battle. The half second at the end gives the bullet time to
        // land, and counts towards the timings of the tests that call this.
        const Template build = [&](Object& tank) {
            player ? BuildPlayerTank(tank, *player) : BuildEnemyTank(tank, Enemy1);
        };
        Object& gun = Spawn(build, position);
        gun.Get<Movement>()->CurrentDirection = direction;
        gun.Get<Shooting>()->RunBullet();
        gun.DestroyNow();
        Wait(0.5f);
    }

    void Give(Bonus bonus) {
        // Placed right on the player's tank, the bonus is picked up within the three frames. A
        // failed ASSERT here ends this helper and not the test that called it.
        Field().AddOtherObject(BuildBonus, TankPosition()).Get<BonusController>()->SetType(bonus);
        Frames(3);
        ASSERT_FALSE(Shows("Bonus"));
    }
};

TEST(TankRules, SnapAlignAndHead) {
    // Positions snap to steps of 0.5 across the direction of travel, and y is left at 4.3. A tie
    // goes to the even step: 3.25 is 6.5 steps and becomes 6, or 3.0, while 3.75 is 7.5 steps and
    // becomes 8, or 4.0.
    for (const auto& [x, snapped] : {std::pair{3.24f, 3.0f}, {3.25f, 3.0f}, {3.26f, 3.5f}, {3.75f, 4.0f}}) {
        EXPECT_EQ(RoundPosition({x, 4.3f}, Direction::Bottom), Vec2(snapped, 4.3f));
    }
    // The tolerance is not the same on both sides: 6.05 passes at 0.05 above a whole number, while
    // 5.98 fails at only 0.02 below one. 2.996 is near enough from below.
    for (const float aligned : {6.05f, 10.5f, 2.996f, -0.04f}) EXPECT_TRUE(IsAligned(aligned)) << aligned;
    for (const float astray : {6.1f, 5.98f}) EXPECT_FALSE(IsAligned(astray)) << astray;
    // The vertical gap is closed first, even when the horizontal one is far larger: one down beats
    // nine across. At 4.05 against 4 the rows count as aligned, so the heading turns to the side.
    EXPECT_EQ(Heading({0, 5}, {9, 4}), Direction::Bottom);
    EXPECT_EQ(Heading({0, 4.05f}, {9, 4}), Direction::Right);
}

TEST_F(BattleTest, TanksStopAtWaterAndWallsAndSlideOnIce) {
    Play({"X====..", "*......", "1.~...."});
    Hold("Right", 2);
    EXPECT_NEAR(TankPosition().x, 1, 0.05f);
    Hold("W", 2);
    EXPECT_NEAR(TankPosition().y, 2, 0.05f);
    Hold("Right", 0.25f);
    const float letGoAt = TankPosition().x;
    Wait(1);
    // The tank is on the ice of the top row here, and slides one more cell after the key is
    // released.
    EXPECT_NEAR(TankPosition().x, letGoAt + 1, 0.05f);
    EXPECT_EQ(TankPosition().y, 2);

    // A tank that stopped against something stays where it is when that goes.
    Hold("Left", 2);
    Wait(0.1f);
    // The tank stands on ice at x = 1, pressed against this cell. A slide that was still pending
    // would now carry it on to x = 0.
    Field().SetCell({0, 2}, Block::Empty);
    Wait(1);
    EXPECT_NEAR(TankPosition().x, 1, 0.05f);
}

TEST_F(BattleTest, LettingGoOfOneOfTwoKeysLeavesTheOtherSteering) {
    Play({"......", "1....."});
    // A key press with no release, so Right stays down through the rest of the test, while Hold
    // presses Up and lets it go again.
    Input::Feed(KeyDown{"Right"});
    Wait(0.1f);
    Hold("Up", 0.2f);
    Wait(1);
    EXPECT_GT(TankPosition().x, 1.8f);
}

TEST_F(BattleTest, BrickGoesByHalvesAndMetalOnlyToTheLastUpgrade) {
    Play({"X...", "#.`.", "~...", "1..."});
    // The number of pieces does not fall with each shot: the third leaves 2, as the second did,
    // because a hit can trim a piece without removing it. The fourth shot empties the cell.
    for (const std::size_t piecesLeft : {4, 2, 2}) {
        Fire();
        EXPECT_EQ(Field().GetCell({0, 2})->object().GetAllBelow<Destruction>().size(), piecesLeft);
    }
    Fire();
    EXPECT_EQ(KindAt({0, 2}), Block::Empty);
    Fire();
    // Without an upgrade the metal keeps its four parts. The fourth star below adds nothing, as
    // the upgrade stops at 3, and then two shots clear the cell.
    EXPECT_EQ(Field().GetCell({0, 3})->object().childCount(), 4);
    for (int star = 0; star < 4; ++star) Give(Bonus::Star);
    EXPECT_EQ(Player().Upgrade, 3);
    Fire();
    Fire();
    EXPECT_EQ(KindAt({0, 3}), Block::Empty);

    // From below and then from the right leaves the upper-left bit, in a square that is still closed to tanks.
    Object& piece = Field().GetCell({2, 2})->object().Child(0);
    ShootFrom({2, 1}, Direction::Top);
    ShootFrom({3.4f, 2.25f}, Direction::Left);
    EXPECT_EQ(piece.Get<Collider>()->Bounds(), (Rect{{2, 2.25f}, {2.25f, 2.5f}}));
    EXPECT_EQ(piece.Find("Outside")->Get<Collider>()->Bounds(), (Rect{{2, 2}, {2.5f, 2.5f}}));
    ShootFrom({2, 1}, Direction::Top);
    EXPECT_EQ(KindAt({2, 2}), Block::Empty);
}

TEST_F(BattleTest, AShieldHoldsAndALostLifeCostsTheUpgrade) {
    Play({"...", "...", "1.."});
    Give(Bonus::Star);
    Give(Bonus::Helmet);
    // The shield still holds for a shot fired after 8.5 seconds. The next is fired at about 8.5 +
    // 0.5 + 1.2 = 10.2 seconds, the 0.5 being the wait inside ShootFrom, and costs a life.
    Wait(8.5f);
    ShootFrom({0, 2}, Direction::Bottom);
    EXPECT_EQ(TextOf("Player1Life"), "2");
    Wait(1.2f);
    ShootFrom({0, 2}, Direction::Bottom);
    EXPECT_EQ(TextOf("Player1Life"), "1");
    Wait(1.8f);
    EXPECT_EQ(Tank().tag, "Shield");
    EXPECT_EQ(Player().Upgrade, 0);

    Give(Bonus::Life);
    EXPECT_EQ(Game().Life(Block::Player1), 2);
    // Three bonuses were picked up, at 500 points each.
    EXPECT_EQ(Player().Score(), 1500);
    // The cases build on each other, since lives once earned stay. One jump in the score can earn
    // several: from 40000 to 140000 the count goes from 5 to 12.
    for (const auto& [score, lives] : {std::pair{19999, 2}, {20000, 3}, {39999, 3}, {40000, 5}, {140000, 12}}) {
        Player().SetScore(score);
        EXPECT_EQ(Game().Life(Block::Player1), lives);
    }
    // The label stops at 9, although the count is 12.
    EXPECT_EQ(TextOf("Player1Life"), "9");
}

TEST_F(BattleTest, TheShovelWallsTheBaseInMetalAndSparesTheTankBesideIt) {
    Play({"....", "@1.."});
    Give(Bonus::Shovel);
    // The waits add up: metal at 16.7 seconds, brick at 17.2, metal again at 17.7 and brick at
    // 22.7. The wall flashes between the two before it ends as brick.
    for (const auto& [seconds, wall] : {std::pair{16.7f, Block::MetalBottom},
                                        {0.5f, Block::BrickBottom},
                                        {0.5f, Block::MetalBottom},
                                        {5.0f, Block::BrickBottom}}) {
        Wait(seconds);
        EXPECT_EQ(KindAt({0, 1}), wall);
    }
    EXPECT_EQ(KindAt({1, 0}), Block::Player1);
}

TEST_F(BattleTest, EnemiesComeFourAtATimeFreezeAndFallToTheBomb) {
    Play({"E....E....E", "...........", "...........", "XXXXXXXXXXX", "1.........."}, SpawnOrder(8, Enemy1));
    EXPECT_NEAR(FindNamed("Enemy1")->position().x, 5, 0.5f);
    Wait(20);
    ASSERT_EQ(Enemies().size(), 4u);
    EXPECT_EQ(TextOf("EnemiesCount"), "4");
    // The name gives the order of arrival and not the type: all eight are of type Enemy1, and the
    // fourth to arrive carries the bonus.
    for (Object* enemy : Enemies()) EXPECT_EQ(enemy->Get<EnemyController>()->IsBonus(), enemy->name == "Enemy4");

    Give(Bonus::Time);
    const Vec3 frozenAt = Enemies()[0]->position();
    Wait(9.8f);
    EXPECT_EQ(Enemies()[0]->position(), frozenAt);
    EXPECT_FALSE(Shows("Bullet"));
    EXPECT_TRUE(WaitUntil([&] { return Enemies()[0]->position() != frozenAt; }));

    Give(Bonus::Bomb);
    EXPECT_THAT(Enemies(), IsEmpty());
    // This is 500 for each of the two bonuses. The tanks that the bomb destroys add neither points
    // nor kills.
    EXPECT_EQ(Player().Score(), 1000);
    EXPECT_EQ(Player().TotalEnemies(), 0);
    WaitToSee("Enemy5");
}

TEST_F(BattleTest, ArmourShowsItsDamageAndACarrierDropsItsBonusAtTheFirstHit) {
    Play({"E.", "~.", "~.", "1."}, {Enemy4});  // which leaves no proper room for a bonus
    // Frozen, the enemy stays in the player's column, so that each shot hits it.
    Field().FreezedEnemies();
    Object& enemy = *FindNamed("Enemy1");
    enemy.Get<EnemyController>()->SetBonus(true);
    for (const char* hull : {"buffalo-2", "buffalo-1", "buffalo-0"}) {
        Fire();
        EXPECT_EQ(enemy.Get<Movement>()->hull->image, FieldArt(hull));
        // Still one after the second and third hits: the carrier drops its bonus once.
        EXPECT_EQ(FindAllTagged("Bonus").size(), 1u);
    }
    Fire();
    EXPECT_EQ(Player().Score(), 400);
    EXPECT_THAT(Player().Enemy, ElementsAre(0, 0, 0, 1));
}

TEST_F(BattleTest, AnOldEnemyGoesForTheBase) {
    // The player's tank is shut in at the upper right corner, out of the way, so the game has to
    // end at the base.
    Play({"E......X1", ".......XX", ".........", ".........", "......>@<"}, {Enemy1});
    EXPECT_TRUE(WaitUntil([] { return Game().isGameOver(); }, 120));
}

TEST_F(BattleTest, TwoPlayersLockEachOtherAndPlayUntilBothAreOut) {
    Play({".....", ".....", "1...2"}, {}, false);
    EXPECT_EQ(SpawnPointEnemiesManager::MaxCountEnemies(), 6);
    EXPECT_FLOAT_EQ(SpawnPointEnemiesManager::TimeRespawn(), 170 / 60.0f);
    Wait(3.1f);
    // The second hit comes 3 seconds after the first and starts the lock afresh. The tank is still
    // held 4.7 seconds after that hit, 7.7 after the first, and is moving again within 5.7 seconds
    // of the second.
    for (const float rest : {2.5f, 4.2f}) {
        ShootFrom({0, 2}, Direction::Bottom, Block::Player2);
        Hold("Right", rest);
        EXPECT_EQ(TankPosition(), Vec2(0, 0));
    }
    Hold("Right", 1);
    EXPECT_GT(TankPosition().x, 0.5f);

    Game().SetLife(Block::Player2, -1);
    Wait(5.5f);
    EXPECT_TRUE(Shows("GameOverPlayer2"));
    Wait(1);
    EXPECT_FALSE(Shows("GameOverPlayer2") || Game().isGameOver());

    // The one with more tanks gets the bonus once, even if the tally is skipped after that.
    Records().players.Player2.AddPoint(Enemy2, 200);
    Game().SetLife(Block::Player1, -1);
    WaitToSee("Player2BonusPill");
    PressKey("Q");
    WaitFor(Phase::menu);
    // One tank at 200 points and the bonus of 1000. A bonus paid twice would make it 2200.
    EXPECT_EQ(TextOf("ScorePlayer2"), "1200");
}

TEST_F(BattleTest, AJingleSilencesTheEngineUntilItHasEnded) {
    Play({"....", "1..."});
    Wait(5);
    EXPECT_THAT(Take("sound"), Contains("tank/idle").Times(1));
    Give(Bonus::Star);
    Hold("Right", 0.3f);
    // Take empties the record, so this list begins after the idle sound above. The drive to the
    // right adds no engine sound while the jingle plays.
    EXPECT_THAT(Take("sound"), ElementsAre("tank/pick-up"));
    Wait(2);
    Hold("Left", 0.3f);
    Wait(0.1f);
    EXPECT_THAT(Take("sound"), ElementsAre("tank/idle", "tank/move", "tank/idle"));
}

}  // namespace

}  // namespace tank
