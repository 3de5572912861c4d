/*
 * Drives the hero tick by tick and checks how its walk-in, jumps, reloads, climbs, wounds,
 * statuses and outfits change the game's state. The walk-in and hero-choice cases build a bare
 * Duel, because they prepare stored or online values before the run starts. The others use a
 * fixture whose fight is already set up: a case arranges a gun, outfit or field, causes a hit or a
 * tap, ticks, and reads the result through get_v2s or the hero's fields. Health, rounds and gold
 * carry over between the steps of a case unless it resets them, so the order of its steps matters.
 */
#include <set>

#include "combat/companions/companion.h"
#include "frame/app.h"
#include "online/net.h"
#include "run/gains.h"
#include "run/loadout/items.h"
#include "run/sparring.h"

namespace td {
namespace {

struct Hero : Sparring {
    /// What of the hero the last tick drew at its body point: its gun, and lines (the aim, or the reticle's).
    struct Drawn {
        int guns = 0;
        int aim_lines = 0;
    };
    // Reads the draw list as it stands, so a caller has to tick after a change before the counts
    // show it.
    Drawn drawn() {
        Drawn seen;
        const Vec2 body = hero().body_point();
        for (const DrawList::Command& command : world().draw_list().commands) {
            if (const auto* sprite = std::get_if<DrawList::Sprite>(&command)) {
                // The 30 unit radius leaves out the same gun picture drawn farther away from the
                // body.
                seen.guns += sprite->picture == hero().sprg && distance({sprite->at.x, sprite->at.y}, body) < 30;
            } else if (const auto* line = std::get_if<DrawList::Line>(&command)) {
                // Tests just the starting point, so a line that merely ends at or crosses the body
                // is not counted.
                seen.aim_lines += distance({line->from.at.x, line->from.at.y}, body) < 1;
            }
        }
        return seen;
    }
};

TEST(WalkIn, Takes34TicksAndEndsOnTheStance) {
    Duel duel;
    duel.skip_tutorial();
    duel.launch_to_title();
    duel.tap(Duel::start_band);
    // From -20 to 150 is 170 units, an average of 5 for each of the 34 ticks; at tick 33 the phase
    // must still be the walk-in.
    ASSERT_EQ(duel.hero().x, -20);
    duel.tick(33);
    EXPECT_EQ(duel.hero().pp, player::phase_walk_in);
    duel.tick();
    EXPECT_EQ(duel.hero().pp, player::phase_fight);
    EXPECT_EQ(duel.hero().x, 150);
}

TEST(Choice, AnUnknownStoredHeroPlaysTheFirst) {
    Duel duel;
    duel.store("g_hero", 99);
    duel.start_run();
    EXPECT_EQ(duel.hero().hero_id, hero_cube);
    // The global choice must be corrected along with the hero itself, so 99 does not linger for
    // later readers.
    EXPECT_EQ(game().g_hero, hero_cube);
}

TEST(Choice, AnUnknownLeagueHeroPlaysTheFirst) {
    Duel league;
    league.skip_tutorial();
    league.launch_to_title();
    // A league run takes its hero from the online state, so the bad number goes there and not into
    // the stored g_hero.
    online().r_hero = 99;
    league.choose_mode(mode_arcade);
    league.tap(Duel::start_band);
    league.await_fight();
    ASSERT_TRUE(exists<player>());
    EXPECT_EQ(league.hero().hero_id, hero_cube);
}

TEST_F(Hero, TheStartingGunReloadsIn100TicksAndIgnoresTapsMeanwhile) {
    press(fire_half);
    fire();
    EXPECT_EQ(game().g_turn, 1);
    // Counting starts after the two inputs above, so 2 is added for them and ticks_until has to
    // return 98.
    EXPECT_EQ(2 + ticks_until([&] { return hero().nofire <= 0; }), 100);
}

TEST_F(Hero, TheOtherLayoutSwapsTheHalvesAndTheTopOfTheScreenIsNeither) {
    app().control_mode = false;
    tap({540, 60});
    EXPECT_EQ(game().g_turn, 0);
    tap(jump_half);
    tap(fire_half);
    EXPECT_EQ(game().g_turn, 1);
    EXPECT_TRUE(hero().airborne());
}

TEST_F(Hero, AJumpNearABulletSlowsTimeButGoesJustAsHigh) {
    // Jumps, waits until the vertical speed stops being negative, which is the top because y grows
    // downwards, then waits for the landing and returns the rise.
    const auto height_of_jump = [&] {
        right_click();
        // The bullet has slowed time by now; removing it keeps it from hitting the hero in flight.
        destroy_all<ob_bu2>();
        tick_until([&] { return hero().rvsp >= 0; });
        const double top = hero().y;
        tick_until([&] { return !hero().airborne(); });
        return player::location_y - top;
    };
    const double plain = height_of_jump();
    fire_bu_e(hero().body_point() + Vec2{80, 0}, 0);
    // The two jumps advance at different time scales, so their tops are compared within 12 units
    // and not exactly.
    EXPECT_NEAR(height_of_jump(), plain, 12);
    EXPECT_EQ(game().GAME_SPEED, 0.3);
    tick(240);
    EXPECT_EQ(game().GAME_SPEED, 1);
}

TEST_F(Hero, ASwapWaitsForTheReloadAndKeepsEachGunsRounds) {
    give_gun(gun::rifle);
    fire();
    press_space();
    EXPECT_EQ(game().g_gunid, gun::rifle);

    tick(60);
    tap({670, 1230});
    EXPECT_EQ(game().g_gunid, gun::starter);
    // The corner tap must swap guns without also counting as a jump.
    EXPECT_FALSE(hero().airborne());
    press_space();
    EXPECT_EQ(game().g_gunid, gun::rifle);
    // The rifle comes back with 14 rounds: the 15 it was given less the one fired before the
    // swaps.
    EXPECT_EQ(get_v2s(slot_ammo), 14);
}

TEST_F(Hero, AnEmptyGunGivesWayToTheBestFallBack) {
    give_gun(gun::sand_eagle);
    give_gun(gun::rifle);
    set_v2s(slot_ammo, 1);
    fire();
    EXPECT_EQ(game().g_gunid, gun::sand_eagle);
    EXPECT_EQ(get_v2s(slot_atk), 15);
}

TEST_F(Hero, AClimbScrollsExactlyOneFloorAndItsSlowDownEndsOnArrival) {
    foe().hp = 0;
    tick_until([&] { return hero().pp == player::phase_climb && hero().x > 540; });
    // A bullet with no speed stays in the climber's way and sets off the slow motion checked
    // below.
    fire_bu_e({650, 930}, 90).rsp = 0;
    tick();
    EXPECT_EQ(game().GAME_SPEED, 0.1);

    tick_until([&] { return hero().pp == player::phase_fight; });
    EXPECT_EQ(game().GAME_SPEED, 1);
    EXPECT_EQ(game().gy, run().tower.floor_height(0));
    EXPECT_EQ(current_floor(), 2);
    EXPECT_EQ(hero().img_dir, -1);
}

TEST_F(Hero, AClimbBegunInTheAirWaitsForTheLanding) {
    jump();
    foe().hp = 0;
    tick_until([&] { return hero().pp == player::phase_climb; });
    ASSERT_TRUE(hero().airborne());
    const double x = hero().x;
    tick_until([&] { return !hero().airborne(); });
    // The climb phase has begun in mid-air, but neither the hero nor the tower may move until the
    // feet are down.
    EXPECT_EQ(hero().x, x);
    EXPECT_EQ(game().gy, 0);
    tick(5);
    EXPECT_GT(hero().x, x);
}

TEST_F(Hero, AClimberDodgesWhatWouldHurtAFighter) {
    take_hit(2.5);
    // A hit of 2.5 costs 3 points, so the health slot loses whole points.
    EXPECT_EQ(get_v2s(slot_hp), 97);
    foe().hp = 0;
    tick_until([&] { return hero().pp == player::phase_climb; });
    take_hit(5);
    EXPECT_EQ(get_v2s(slot_hp), 97);
    EXPECT_TRUE(hero().dodging());
}

TEST_F(Hero, BlocksStopAtFourInFiveAndGrowRarerHighUp) {
    hero().db_out.fill(400);
    wear(outfit::barbarian, outfit::barbarian);
    const auto blocked_on = [&](int floor) {
        set_v2s(slot_floor, floor);
        int blocked = 0;
        for (int hit = 0; hit < 400; ++hit) {
            // Starting from 100 before each hit makes an untouched 100 the sign of a block.
            set_v2s(slot_hp, 100);
            take_hit(1);
            blocked += get_v2s(slot_hp) == 100;
        }
        return blocked;
    };
    // At four in five, 400 hits give about 320 blocks; the wide range allows for chance.
    EXPECT_TRUE(within(blocked_on(1), 280, 360));
    EXPECT_TRUE(within(blocked_on(400), 120, 220));
}

TEST_F(Hero, TheAegisSendsBackThreeInTenEvenOfHarmlessBulletsAndWardsOffStatuses) {
    wear(outfit::aegis, outfit::aegis);
    const auto answered_of = [&](int bullets, EnemyBulletKind kind, double rehit) {
        int answered = 0;
        for (int bullet = 0; bullet < bullets; ++bullet) {
            ob_bu2& shot = fire_bu_e(hero().body_point(), 180);
            shot.type = kind;
            shot.hit_time = rehit;
            tick();
            // The hero's bullets present after the tick are the answers; they are cleared at once
            // so none is counted twice.
            answered += count<o_bu>();
            destroy_all<o_bu>();
        }
        return answered;
    };
    // Three in ten of 300 bullets is about 90. These bullets carry a hit_time of 10 and do no
    // harm, yet they are still sent back.
    EXPECT_TRUE(within(answered_of(300, ebu_plain, 10), 60, 120));
    EXPECT_EQ(get_v2s(slot_hp), 100);

    answered_of(20, ebu_ice, 0);
    EXPECT_LE(hero().ice, 30);
    answered_of(20, ebu_poison, 0);
    EXPECT_LE(hero().poison, 0);
}

TEST_F(Hero, AnInvulnerableHeroStillDestroysWhatTouchesIt) {
    hero().wudi = 30;
    take_hit(10);
    EXPECT_EQ(get_v2s(slot_hp), 100);
    EXPECT_FALSE(exists<ob_bu2>());
}

TEST_F(Hero, AimsAreDrawnOnlyInAFightAndTheGunOnlyWhileAlive) {
    tick();
    EXPECT_EQ(drawn().guns, 1);
    EXPECT_GE(drawn().aim_lines, 2);

    wear(outfit::sure_shot_kai, outfit::sure_shot_kai);
    tick(2);
    EXPECT_EQ(drawn().aim_lines, 1) << "the reticle's line alone";

    // Taking the outfit off first means that the missing aim lines below are due to the climb and
    // not to the set.
    wear(0, 0);
    foe().hp = 0;
    tick_until([&] { return hero().pp == player::phase_climb; });
    tick();
    EXPECT_EQ(drawn().guns, 1);
    EXPECT_EQ(drawn().aim_lines, 0);

    await_fight();
    take_hit(1e6);
    tick();
    ASSERT_EQ(hero().die, die_dying);
    EXPECT_EQ(drawn().guns, 0);
    EXPECT_EQ(drawn().aim_lines, 0);
}

TEST_F(Hero, ABurnBitesTwiceAndPoisonOnceAtItsEnd) {
    take_hit(1, ebu_burn);
    tick(130);
    // The hit takes 1 and the two bites 1 each: 100 to 97.
    EXPECT_EQ(get_v2s(slot_hp), 97);
    take_hit(1, ebu_poison);
    tick(110);
    // The poisoned hit takes 1 at once and nothing more for 110 ticks; its single bite falls in
    // the next 20.
    EXPECT_EQ(get_v2s(slot_hp), 96);
    tick(20);
    EXPECT_TRUE(within(get_v2s(slot_hp), 77, 95));
}

TEST_F(Hero, PoisonAndBurnsNeverBringADeadHeroBackToDieAgain) {
    take_hit(1, ebu_poison);
    take_hit(500);
    tick_until([&] { return hero().die == die_over; });
    hero().poison = 2;
    hero().ffire = 71;
    tick(5);
    EXPECT_EQ(hero().die, die_over);
    EXPECT_EQ(run().pp, system::phase_result);
}

TEST_F(Hero, TheDollTakesOneKillingBlowAndTheOutfitWithIt) {
    give_item(item::stand_in_puppet);
    wear(outfit::barbarian, outfit::barbarian);
    hero().item_sp[isp_doll] = 41;
    take_hit(500);
    EXPECT_TRUE(hero().alive());
    EXPECT_EQ(get_v2s(slot_hp), 20);
    EXPECT_EQ(hero().body_id, 0);
    // The same blow again now kills, since the puppet is used up.
    take_hit(500);
    EXPECT_FALSE(hero().alive());
}

TEST_F(Hero, TheBulletKingPaysForWoundsWithAllButTheLastRound) {
    wear(outfit::bullet_king, outfit::bullet_king);
    give_gun(gun::rifle);
    // Three rounds pay for one point. From 20 rounds, 15 cover the whole hit of 5. From 15, the 14
    // that may be spent cover four points and the fifth is lost; from 8, seven cover two and three
    // are lost.
    for (const auto& [rounds, left, life] : {std::array{20, 5, 100}, {15, 1, 99}, {8, 1, 97}, {1, 1, 95}}) {
        set_v2s(slot_hp, 100);
        set_v2s(slot_ammo, rounds);
        take_hit(5);
        EXPECT_EQ(get_v2s(slot_ammo), left);
        EXPECT_EQ(get_v2s(slot_hp), life) << rounds << " rounds";
    }
}

TEST_F(Hero, TheWerewolfFeedsOnWoundsUntilItsCapForTheFloor) {
    wear(outfit::werewolf, outfit::werewolf);
    std::set<double> heals;
    std::set<double> gains;
    for (int i = 0; i < 200; ++i) {
        // Clearing the gain keeps the cap from cutting off later rounds, so 200 tries can show
        // each possible outcome.
        hero().item_sp[isp_wolf_gain] = 0;
        set_v2s(slot_hp, 100);
        const double attack = get_v2s(slot_atk);
        s_add_ghp(-3);
        heals.insert(get_v2s(slot_hp) - 97);
        gains.insert(get_v2s(slot_atk) - attack);
    }
    EXPECT_EQ(heals, (std::set<double>{0, 6}));
    EXPECT_EQ(gains, (std::set<double>{0, 6, 12, 18}));  // a gain for the set, the head and the body each

    hero().item_sp[isp_wolf_gain] = hero().item_sp[isp_wolf_cap];
    const double fed = get_v2s(slot_atk);
    for (int i = 0; i < 20; ++i) s_add_ghp(-3);
    EXPECT_EQ(get_v2s(slot_atk), fed);
}

TEST_F(Hero, TheButlersCoatPaysForWoundsInGoldOrRounds) {
    wear(0, outfit::butler);
    std::set<std::pair<double, double>> paid;  // gold, rounds
    for (const double rounds : {0, 5}) {
        for (int i = 0; i < 40; ++i) {
            set_v2s(slot_gold, 0);
            set_v2s(slot_ammo, rounds);
            s_add_ghp(-2);
            // Stores the change in rounds, not the total, so runs with 0 and 5 rounds share one
            // set of outcomes.
            paid.insert({get_v2s(slot_gold), get_v2s(slot_ammo) - rounds});
        }
    }
    // An unlimited gun takes nothing in rounds.
    EXPECT_EQ(paid, (std::set<std::pair<double, double>>{{0, 0}, {10, 0}, {0, 10}}));
    EXPECT_FALSE(exists<o_jj>());

    wear(outfit::butler, outfit::butler);
    s_add_ghp(-1);
    const int balls = count<o_jj>();
    EXPECT_TRUE(balls >= 2 && balls <= 5) << balls;
}

TEST_F(Hero, TheAngelGivesBackOnlyTheLastLoss) {
    wear(outfit::angel, outfit::angel);
    take_hit(10);
    take_hit(4);
    tick(60);
    // 100 less 10 and 4 is 86; the last 4 come back, the 10 do not.
    EXPECT_EQ(get_v2s(slot_hp), 90);
}

TEST_F(Hero, ADevilsRageRisesAndFiresThirtyTimes) {
    wear(outfit::devil, outfit::devil);
    give_gun(gun::plenty);
    hero().devil.charge = 950;
    right_click();
    tick_until([&] { return !hero().raging(); });
    EXPECT_EQ(get_v2s(slot_ammo), 10);
}

}  // namespace
}  // namespace td
