/*
 * Follows an enemy from its entrance to its fall: its strength, its shots, the effects that wear
 * on it, pauses, saves and the final boss. meet puts up the enemy of a floor from the line-ups,
 * mode and difficulty in force, so tests set those first; face_boss gives a boss with a chosen
 * affix and gun. Tests then set a field such as guntime or hp to bring the next event about, run
 * ticks and read the result.
 */
#include <numeric>

#include "combat/bullets/player_bullet.h"
#include "combat/enemy/bosses.h"
#include "combat/opponent.h"
#include "hub/heroes/souls.h"
#include "run/loadout/firing.h"
#include "run/scenery/arena.h"
#include "run/snapshot/snapshot.h"
#include "run/tutorial.h"
#include "shop/event_wheel.h"

namespace td {
namespace {

using Enemy = Opponent;

TEST_F(Enemy, WalksInFiresFallsAndHandsOverToTheNextFloor) {
    EXPECT_EQ(foe().position(), (Vec2{570, foe().local_y}));
    EXPECT_TRUE(tick_until([] { return get_v2s(slot_hp) < heros_life; }, 20'000));

    foe().hp = 0;
    tick_until_no<enemy>();
    EXPECT_EQ(hero().pp, player::phase_climb);
    await_fight();
    EXPECT_EQ(current_floor(), 2);
    // Enemies change sides: the first stood at 570, the second stands at 150.
    EXPECT_EQ(foe().x, 150);
    EXPECT_EQ(foe().img_dir, 1);
}

TEST_F(Enemy, ScalesWithFloorModeAndDifficulty) {
    struct Case {
        Mode mode;
        Difficulty difficulty;
        int floor;
        double health, rounds, attack;
    };
    // clang-format off
    constexpr auto cases = std::to_array<Case>({
        {mode_normal, diff_easy,        4,         3,   0,  1},
        {mode_normal, diff_easy,        5,        40,  12,  2},
        {mode_normal, diff_hard,        5,        75,  12,  2},
        {mode_normal, diff_nightmare,   4,        50,   0,  1},
        {mode_arcade, diff_nightmare,   4,         5,   0,  1},
        {mode_normal, diff_easy,      100,     1'265,  50,  4},
        {mode_normal, diff_easy,      300,   202'530, 290, 12},
        {mode_normal, diff_easy,      301,    20'488,   0,  6},
        {mode_normal, diff_nightmare, 401, 1'835'100,   0, 29},
        {mode_speed,  diff_easy,       61,       673,   0,  3},
        {mode_speed,  diff_easy,      100,     6'265, 150,  6},
        {mode_daily,  diff_easy,       10,       550,  50,  4},
        {mode_daily,  diff_easy,       21,    51'500,  94,  6},
    });
    // clang-format on
    run().timebossline.fill(affix::jumping);
    // Modes may draw on different line-ups, so all hold jumping, an affix that leaves health,
    // rounds and attack as they are. Rows with 0 rounds are ordinary enemies, which is why floor
    // 301 has far less health than floor 300.
    run().cbossline.fill(affix::jumping);
    run().bossline.fill(affix::jumping);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        game().g_mode = c.mode;
        set_v2s(slot_diff, c.difficulty);
        EXPECT_EQ(meet(c.floor).hpmax, c.health);
        EXPECT_EQ(foe().gunnum, c.rounds);
        EXPECT_EQ(fire_bu_e({}, 0).atk, c.attack);
    }
}

TEST_F(Enemy, TheLineUpHoldsEachBossOnceWithinItsTen) {
    const auto& line = run().bossline;
    std::array<int, 10> block{};
    for (int first = 1; first <= boss_count; first += 10) {
        std::iota(block.begin(), block.end(), first);
        // Entry 0 isn't looked at: entries 1 to 10 hold the numbers 1 to 10 in any order, entries
        // 11 to 20 the next ten, and so on.
        EXPECT_TRUE(std::is_permutation(block.begin(), block.end(), line.begin() + first));
    }
    EXPECT_EQ(boss_on_floor(500), affix::reaper);
    EXPECT_EQ(boss_on_floor(5000), 0);
}

TEST_F(Enemy, AServedLineUpMayNameAnything) {
    game().g_mode = mode_daily;
    run().cbossline = {-3, 77, affix::frenzy};
    run().cgunline = {0, 57, gun::shotgun};
    // The first entry is for floor 1. A boss of -3 becomes 0, gun 57 becomes the starter gun, and
    // the unknown boss 77 still gets a head to show.
    EXPECT_EQ(meet(1).boss, 0);
    EXPECT_EQ(meet(2).gunid, gun::starter);
    EXPECT_NE(foe().sprh, no_picture);
    EXPECT_EQ(meet(3).gunid, gun::shotgun);
    EXPECT_EQ(foe().boss_res, affix::frenzy % 3);
}

TEST_F(Enemy, ABossUnderASecondAffixsHeadKeepsTheFirstAffixsBuild) {
    struct Case {
        int first, second;
        double width, head;  // Of the hit box, and how far it reaches above the body.
    };
    // clang-format off
    constexpr auto cases = std::to_array<Case>({
        {affix::life_1,       affix::jumping,      42, 63},
        {affix::jumping,      affix::life_1,       98, 63},
        {affix::evasive_jump, affix::jumping,      70, 49},
        {affix::jumping,      affix::evasive_jump, 70, 77},
        {affix::firing_gap,   affix::jumping,      49, 42},
    });
    // clang-format on
    set_v2s(slot_diff, diff_nightmare);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        // The second affix is drawn as the boss arrives, so the loop meets new bosses until the
        // wanted pair turns up. Setting boss2 by hand would leave out the arrival, which is what
        // settles the pictures checked below.
        for (int tries = 0; tries < 5000 && meet(250, c.first).boss2 != c.second; ++tries) {
        }
        const enemy& boss = foe();
        ASSERT_EQ(boss.boss2, c.second);
        EXPECT_EQ(boss.sprh, boss_head(c.second));
        EXPECT_EQ(boss.sprb, boss_body(c.first));
        const Box box = boss.shape().bounds();
        EXPECT_NEAR(box.width(), c.width, tolerance);
        EXPECT_NEAR(boss.body_point().y - box.top, c.head, 1);
    }
}

TEST_F(Enemy, EachPatternCostsOneRoundAndFiresAlikeInSlowMotion) {
    struct Case {
        int boss_id, gun_id, shots;
    };
    constexpr auto cases = std::to_array<Case>({
        {affix::life_1, gun::wasp, 1},
        {affix::life_1, gun::shotgun, 5},
        {affix::life_1, gun::burst_smg, 3},
        {affix::life_1, gun::devil_fish, 1},
        {affix::frenzy, gun::wasp, 13},
    });
    for (const double speed : {1.0, 0.3}) {
        for (const Case& c : cases) {
            enemy& boss = face_boss(c.boss_id, c.gun_id);
            game().GAME_SPEED = speed;
            boss.guntime = enemy::ready_to_fire;
            EXPECT_EQ(shots_within(250), c.shots) << c.gun_id << " at " << speed;
            // One of the 12 rounds is gone, whether the pattern has 1 shot or 13. The 250 ticks
            // must be enough for a burst at speed 0.3 and yet end before a second pattern at full
            // speed.
            EXPECT_EQ(boss.gunnum, 11);
        }
    }
}

TEST_F(Enemy, ABossFinishesItsBurstThenThrowsItsEmptyGunAndTheWheelGetsIt) {
    enemy& boss = face_boss(affix::life_1, gun::burst_smg);
    boss.gunnum = 1;
    boss.fire_e(boss.gunid);
    // The last round is spent, but the gun stays in hand until all three shots of the burst are
    // out. Only then does the starter gun take its place.
    EXPECT_EQ(boss.gunid, gun::burst_smg);
    EXPECT_EQ(shots_within(30), 3);
    EXPECT_EQ(boss.gunid, gun::starter);

    boss.hp = 0;
    ASSERT_TRUE(tick_until([] { return exists<sys_event>(); }));
    // The wheel gets the gun that was thrown, not the starter gun that the boss fell with.
    EXPECT_EQ(find<sys_event>()->offgun, gun::burst_smg);
}

TEST_F(Enemy, TheDevilFishChargesFurtherWhenProvoked) {
    enemy& boss = face_boss(affix::life_1, gun::devil_fish);
    for (int i = 0; i < 3; ++i) boss.fire_e(boss.gunid);
    ASSERT_TRUE(tick_until([] { return exists<ob_bu2>(); }));
    EXPECT_EQ(find<ob_bu2>()->atk, 12);
    EXPECT_EQ(boss.max_xuli, 0);
}

TEST_F(Enemy, FrostHoldsItsFireAndBlindnessSpoilsItsAim) {
    enemy& boss = face_boss(affix::life_1);
    boss.guntime = enemy::ready_to_fire;
    boss.freeze = 30;
    EXPECT_EQ(shots_within(30), 0);
    // The shot was due all along and comes on the first tick after the frost.
    EXPECT_EQ(shots_within(1), 1);

    boss.guntimesp = 0.1;
    boss.ice = 150;
    tick(10);
    EXPECT_LT(boss.guntime, 0);

    boss.blind = 60;
    boss.fire_e(gun::wasp);
    const double error = turn_between(direction_to(boss.position(), hero().position()), find<ob_bu2>()->direction);
    // The aim is off by 35 to 45 degrees to either side, hence the absolute value.
    EXPECT_NEAR(std::abs(error), 40, 5.01);
}

TEST_F(Enemy, PoisonAndBurnsWearItDownAndRunOut) {
    for (double Fighter::*status : {&Fighter::poison, &Fighter::ffire}) {
        enemy& boss = face_boss(affix::life_1);
        // Enough health to outlast either effect, so that the wait ends with the effect and not
        // with the boss.
        boss.hp = boss.hpmax = 1e9;
        boss.*status = 100;
        // Poison rests at no_poison and fire at 0, so each has its own end to wait for.
        EXPECT_TRUE(tick_until([&] { return boss.poison == Fighter::no_poison && boss.ffire == 0; }, 20'000));
        EXPECT_LT(boss.hp, 1e9);
        EXPECT_EQ(run().bosshp, boss.hp);
    }
}

TEST_F(Enemy, StaysStandingOverADyingHero) {
    hero().die = die_dying;
    foe().hp = 0;
    tick(10);
    EXPECT_TRUE(foe().alive());
}

TEST_F(Enemy, NothingOfItMovesDuringAPause) {
    enemy& giant = face_boss(affix::giant_rampaging);
    tick(5);
    press_back();
    ASSERT_TRUE(game().GAME_STOP);
    const Vec2 paused_at = giant.position();
    // The boss is due to fire and old bullets are cleared next, so only the pause can keep the
    // count at 0.
    giant.guntime = enemy::ready_to_fire;
    destroy_all<ob_bu2>();
    EXPECT_EQ(shots_within(60), 0);
    EXPECT_EQ(giant.position(), paused_at);
}

TEST_F(Enemy, ALoadBringsTheSameBossBackUnhurt) {
    set_v2s(slot_diff, diff_nightmare);
    const auto portrait = [&] {
        return std::tuple(foe().boss2, foe().gunid, foe().gunnum, foe().hp, foe().sprh, foe().shape().core.height());
    };
    meet(205, affix::floating);
    // Taken on arrival, before health is halved and the gun is thrown: the load has to undo both.
    // The lambda asks for foe() each time, so later it reads the loaded boss.
    const auto as_it_came = portrait();
    await_fight();
    foe().hp /= 2;
    foe().disarm();

    ASSERT_TRUE(continue_game());
    EXPECT_EQ(portrait(), as_it_came);
    EXPECT_EQ(current_floor(), 205);
}

TEST_F(Enemy, GivesItsSoulToTheSoultaker) {
    game().g_hero = hero_soultaker;
    // Disarmed first, as the soul must name the rifle that the boss came with and not what it
    // holds at its death.
    face_boss(affix::life_1, gun::rifle).disarm();
    foe().hp = 0;
    tick(5);
    EXPECT_TRUE(hero_get_soul(affix::life_1, gun::rifle));
}

TEST_F(Enemy, TheFinalBossWaitsInTheArenaAndShowsTheResistanceInForce) {
    run().bossResLine[affix::reaper] = 1;
    // Different values for reaper and chaos show whose entry is in force: the final boss takes the
    // reaper's 1.
    run().bossResLine[affix::chaos] = 2;
    meet(498);
    EXPECT_FALSE(exists<sys_boss>());
    meet(499).hp = 0;
    tick_until_no<enemy>();
    await_fight();

    ASSERT_TRUE(foe().big_boss);
    EXPECT_EQ(foe().boss_res, 1);
    EXPECT_EQ(run().bossres, 1);
    tick(5);
    EXPECT_GT(hero().limit_time, 500);

    foe().hp = 0;
    tick_until_no<enemy>();
    EXPECT_EQ(current_floor(), 501);
}

TEST_F(Enemy, TheTutorialStopsTimeJustBeforeItsFirstBulletArrives) {
    game().g_guide = tut_jump;
    meet(2);
    EXPECT_TRUE(tick_until([] { return game().GAME_SPEED == 0; }, 200));
    EXPECT_EQ(get_v2s(slot_hp), heros_life);
}

TEST_F(Enemy, TheErasersBulletWipesOutOnlyPlainBullets) {
    ob_bu2& eraser = fire_bu_e({360, 300}, 0);
    eraser.type = ebu_shield;
    eraser.rsp = 0;
    for (const BulletLook look : {look_plain, look_1}) {
        o_bu& bullet = fire_bu(eraser.position());
        bullet.sprite = s_gun_type(look);
        // Neither the eraser nor the bullets move, so all still overlap during the tick, and only
        // the sprite tells the two bullets apart.
        bullet.rsp = 0;
    }
    tick();
    ASSERT_EQ(count<o_bu>(), 1);
    EXPECT_EQ(find<o_bu>()->sprite, s_gun_type(look_1));
}

}  // namespace
}  // namespace td
