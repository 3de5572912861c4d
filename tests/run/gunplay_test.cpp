/*
 * Tries out the hero's guns, jumps and slow motion, mostly one shot at a time. A test sets the
 * state it needs straight on the hero or in the numbered slots, acts through taps or ticks, and
 * reads the outcome from the ammunition, the turn count or the o_bu just fired. The counter nofire
 * runs down while a gun reloads: at 0 the gun can fire, and a tick later it becomes
 * player::loaded, which some actions wait for. Where chance decides, shots are repeated and their
 * outcomes gathered in a set.
 */
#include <set>

#include "combat/companions/companion.h"
#include "harness/shopping.h"
#include "run/loadout/firing.h"
#include "run/loadout/items.h"
#include "run/loadout/loadout.h"
#include "run/sparring.h"

namespace td {
namespace {

struct Gunplay : Sparring {
    static constexpr Vec2 swap_button{670, 1230};

    /// Fires a loaded gun, and says how many rounds the shot took.
    double rounds_of_one_shot() {
        // Waits first, because a tap during the reload would fire nothing and look like a free
        // shot.
        tick_until([&] { return hero().nofire <= 0; });
        const double before = get_v2s(slot_ammo);
        fire();
        return before - get_v2s(slot_ammo);
    }
};

TEST_F(Gunplay, TheSwapButtonNeverFiresAndWaitsForTheGunToBeAnnouncedLoaded) {
    give_gun(gun::rifle);
    // Puts the starter in hand and leaves the rifle as the gun to swap to.
    hero().changeGun();
    tick_until([&] { return hero().nofire == player::loaded; });
    fire();
    const int volleys = game().g_turn;

    // This tick's reload brings the counter to 0, and only the next announces it.
    tick_until([&] { return hero().nofire > 0 && hero().nofire < 0.2; });
    tap(swap_button);
    // The first tap comes before the announcement and is refused, so the starter stays; the second
    // tap swaps. The unchanged turn count and the hero still on the ground show that neither tap
    // fired or jumped.
    EXPECT_EQ(game().g_gunid, gun::starter);
    tap(swap_button);
    EXPECT_EQ(game().g_gunid, gun::rifle);
    EXPECT_EQ(game().g_turn, volleys);
    EXPECT_FALSE(hero().airborne());
}

TEST_F(Gunplay, InTheShopTheSwapButtonSwapsOnceThoughABulletFliesClose) {
    visit_shop(*this);
    ASSERT_EQ(hero().nofire, player::loaded);
    fire_bu_e(hero().body_point() + Vec2{100, 0}, 0);  // Near enough to give the taps to the hero as well.
    tap(swap_button);
    // Had the tap been handled twice, the second swap would have brought gun 0 back.
    EXPECT_EQ(hero().gun_no, 1);
}

TEST_F(Gunplay, FrostAndBlindnessSpoilTheShot) {
    hero().freeze = 60;
    const double reload = hero().nofire = 5;
    tick(10);
    EXPECT_EQ(hero().nofire, reload);
    while (hero().freeze > 0) {
        const double freeze = hero().freeze;
        fire();  // Each tap thaws it a little more.
        EXPECT_LE(hero().freeze, freeze - 2);
        // The tap that ends the frost may fire already, so only those that leave some of it must
        // not.
        if (hero().freeze > 0) {
            EXPECT_EQ(game().g_turn, 0);
        }
    }

    hero().freeze = 0;
    hero().ice = 300;  // Above 230 the reload runs backwards.
    const double reloading = hero().nofire;
    // Without a reload under way there would be nothing to run backwards.
    ASSERT_GT(reloading, 0);
    tick(10);
    EXPECT_GT(hero().nofire, reloading);
    hero().ice = 0;

    tick_until([&] { return hero().nofire == player::loaded; });
    hero().blind = 100;
    const double aim = hero().shotangle;
    fire();
    // The shot may stray to either side, hence the absolute value.
    EXPECT_NEAR(std::abs(turn_between(aim, find<o_bu>()->direction)), 40, tolerance);
}

TEST_F(Gunplay, EachBurstFiresItsShareOfPlainShots) {
    struct Case {
        int gun_id;
        std::set<std::size_t> sizes;
    };
    for (const auto& [gun_id, sizes] : {Case{gun::peerless, {1, 2}}, Case{gun::chameleon, {1, 2, 3, 4, 5}}}) {
        give_gun(gun_id);
        std::set<std::size_t> seen;
        for (int burst = 0; burst < 40; ++burst) seen.insert(volley().size());
        // Equal sets mean that every listed size came up and no other did.
        EXPECT_EQ(seen, sizes) << "gun " << gun_id;
    }
}

TEST_F(Gunplay, TheDevilFishChargesOnSpareRoundsOnlyAndFiresWithItsLast) {
    const auto tap_when_loaded = [&] {
        tick_until([&] { return hero().nofire <= 0; });
        fire();
    };
    give_gun(gun::devil_fish);
    set_v2s(slot_ammo, 3);
    tap_when_loaded();
    tap_when_loaded();
    // The first tap starts the charge for free; the second pays one of the three rounds to
    // lengthen it.
    EXPECT_EQ(get_v2s(slot_ammo), 2);
    EXPECT_TRUE(within(hero().max_xuli, 120, 240));
    tick_until([&] { return !hero().burst.running(); });

    set_v2s(slot_ammo, 1);
    tap_when_loaded();
    tap_when_loaded();  // No round to spare.
    EXPECT_EQ(hero().max_xuli, 60);
    // The last round is kept for the shot itself, so the second tap neither lengthens the charge
    // nor costs anything. Once the shot has gone, the gun is empty and the starter takes its
    // place.
    EXPECT_EQ(get_v2s(slot_ammo), 1);
    tick_until([&] { return exists<o_bu>(); });
    EXPECT_EQ(find<o_bu>()->atkadd, 1);
    tick_until([&] { return !hero().burst.running(); });
    tick();
    EXPECT_EQ(game().g_gunid, gun::starter);

    give_gun(gun::devil_fish);
    // At full charge a tap starts no burst and takes no round.
    hero().max_xuli = Shooter::full_charge;
    tap_when_loaded();
    EXPECT_FALSE(hero().burst.running());
    EXPECT_EQ(get_v2s(slot_ammo), gun_stats(gun::devil_fish).ammo);
}

TEST_F(Gunplay, TheBloodFangsPriceSlowsTimeAndFillsTheBarFromItsStart) {
    give_gun(gun::demon_blood_fang);
    const double life = get_v2s(slot_hp);
    // The price is taken only now and then, so it shoots until life drops, 200 times at most.
    // Clearing the old shots first makes find return the one that was paid for.
    for (int shot = 0; shot < 200 && get_v2s(slot_hp) == life; ++shot) {
        destroy_all<o_bu>();
        hero().nofire = player::loaded;
        fire();
    }
    const double price = life - get_v2s(slot_hp);
    ASSERT_TRUE(within(price, 1, 3));
    constexpr std::array extra_for_price{2, 5, 8};
    // A price of 2 life, for example, picks entry 1 and adds 5.
    EXPECT_EQ(find<o_bu>()->atkadd, extra_for_price[whole(price) - 1]);
    EXPECT_EQ(game().GAME_SPEED, 0.1);
    EXPECT_EQ(hero().supertimeMAX, 30);
    // The tap's own ticks have already used up a little of the 30.
    EXPECT_TRUE(within(hero().supertime, 27, 30));
}

TEST_F(Gunplay, TheSteadyGunRewardsARestedAim) {
    give_gun(gun::steady);
    const double attack = get_v2s(slot_atk);
    const auto shot = [&] {
        destroy_all<o_bu>();
        // Skips the reload, so that only the time between the shots counts.
        hero().nofire = player::loaded;
        fire();
        return find<o_bu>()->atk;
    };
    // The first shot is rested and gets 1.15 of the attack, the hurried second one 0.65. An attack
    // of 10 would give 11, then 6.
    EXPECT_EQ(shot(), round_down(attack * 1.15));
    tick(28);  // 30 ticks after the first, with the tap's two.
    EXPECT_EQ(shot(), round_down(attack * 0.65));
}

TEST_F(Gunplay, TheGoldToothLoadsGoldOnlyFromAPurseOfMoreThanAHundred) {
    give_gun(gun::gold_tooth);
    for (const double gold : {100.0, 500.0}) {
        destroy_all<o_bu>();
        set_v2s(slot_gold, gold);
        hero().nofire = player::loaded;
        fire();
        const double loaded = find<o_bu>()->snum;
        EXPECT_EQ(get_v2s(slot_gold), gold - loaded);
        // Exactly 100 is not enough: nothing is loaded and the purse stays whole.
        EXPECT_TRUE(gold > 100 ? within(loaded, 1, 50) : loaded == 0) << gold;
    }
}

TEST_F(Gunplay, AmmunitionIsSpentByGunAndOutfit) {
    give_gun(gun::hell_eye);
    wear(outfit::bullet_king, outfit::bullet_king);
    // Sixty shots at 6 rounds each take 360 at most, so the gun can't run dry midway.
    set_v2s(slot_ammo, 500);
    std::set<double> spent;
    for (int shot = 0; shot < 60; ++shot) spent.insert(rounds_of_one_shot());
    // The set's head alone lets four shots in ten go free.
    EXPECT_EQ(spent, (std::set<double>{0, 1, 2, 3, 4, 5, 6}));

    give_gun(gun::rifle);
    spent.clear();
    for (int shot = 0; shot < 20; ++shot) spent.insert(rounds_of_one_shot());
    EXPECT_EQ(spent, (std::set<double>{0, 2}));
    set_v2s(slot_ammo, 1);
    // Free shots leave the round in place, so it goes on until one is paid for. That shot costs 2
    // with 1 left, and the count must stop at 0 rather than go below.
    for (int shot = 0; shot < 20 && game().g_gunid == gun::rifle; ++shot) rounds_of_one_shot();
    EXPECT_EQ(game().g_gunid, gun::starter);
    EXPECT_EQ(get_v2s(slot_ammo), 0);
}

TEST_F(Gunplay, TheMediumsGunRunsDryIntoASpiritWithTwiceItsRounds) {
    wear(outfit::medium, outfit::medium);
    give_gun(gun::rifle);
    set_v2s(slot_ammo, 1);
    fire();
    ASSERT_EQ(count<o_jj>(), 1);
    EXPECT_EQ(find<o_jj>()->type, jj_spirit);
    // Counted from the rifle's full load, not from the single round it had left.
    EXPECT_EQ(find<o_jj>()->pnum, 2 * gun_stats(gun::rifle).ammo);
}

TEST_F(Gunplay, AnAirJumpWaitsForTheFirstToStopRising) {
    jump();
    // Ignored, because the hero is still rising.
    jump();
    EXPECT_EQ(hero().jump, 1);
    tick_until([&] { return hero().rvsp >= 0; });
    jump();
    EXPECT_EQ(hero().jump, 1) << "no jumps in the air without the means";

    give_item(item::meat_cube);
    tick_until([&] { return !hero().airborne(); });
    jump();
    tick_until([&] { return hero().rvsp >= 0; });
    jump();
    EXPECT_EQ(hero().jump, 2);
    EXPECT_LT(hero().rvsp, 0);
    // Comes while the second jump still rises, so it is refused like the early one above.
    jump();
    EXPECT_EQ(hero().jump, 2);
}

TEST_F(Gunplay, TheStrangersSlowMotionLastsTwiceAsLong) {
    wear(outfit::stranger, outfit::stranger);
    hero().s_do_supertime();
    EXPECT_EQ(game().GAME_SPEED, 0.3);
    // Eight seconds at sixty ticks a second.
    EXPECT_EQ(ticks_until([&] { return !hero().in_slow_motion(); }), 480);
    EXPECT_EQ(game().GAME_SPEED, 1);
}

TEST_F(Gunplay, AKeenEyeLingersOnTheHead) {
    const auto sweep_near_the_head = [&](double perception) {
        // Adds just what the starter gun lacks, so that the total is the perception asked for once
        // s_set_atr has summed it up.
        hero().p_gunlen[src_item] = perception - gun_stats(gun::starter).perception;
        s_set_atr(hero(), Grants::withheld);
        tick_until([&] {
            const Vec2 head = foe().head_point();
            return std::abs(turn_between(hero().shotangle, direction_to(hero().body_point(), head))) < 1;
        });
        // Measures how far the aim swings in one tick near the head: a full step at 310, a third
        // of it at 330.
        const double from = hero().atime;
        tick();
        return hero().atime - from;
    };
    EXPECT_NEAR(sweep_near_the_head(310), hero().r_angle, tolerance);
    EXPECT_NEAR(sweep_near_the_head(330), hero().r_angle / 3, tolerance);
}

TEST_F(Gunplay, OnlyTheHeroAloftFiresAirShotsExceptThatTheBloodFangLendsItsOwn) {
    jump();
    o_jj& ball = launch_ball(jj_ball, {300, 600}, 0, 0, ball_lifetime);
    EXPECT_TRUE(fire_bu(hero().muzzle(), &hero()).spc);
    // The hero is in the air here too, but the ball is the shooter, so the shot is a plain one.
    EXPECT_FALSE(fire_bu(ball.position(), &ball).spc);
    EXPECT_TRUE(s_fire_bu(ball, gun::demon_blood_fang)->spc);
    EXPECT_FALSE(s_fire_bu(ball, gun::rifle)->spc);
}

}  // namespace
}  // namespace td
