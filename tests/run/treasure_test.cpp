/*
 * Checks the effect of the treasures on bullets, wounds, healing, guns and balls, and the odds by
 * which treasures are drawn. It builds on Sparring, whose enemy stays frozen, so the wounds come
 * from take_hit(). carry_only() sets which treasures the hero holds, and the test then fires,
 * hurts or ticks and reads the result. Effects that rest on chance are repeated many times and
 * checked against a range.
 */
#include <set>

#include "combat/companions/companion.h"
#include "frame/effects/labels.h"
#include "run/loadout/firing.h"
#include "run/loadout/items.h"
#include "run/loadout/loadout.h"
#include "run/sparring.h"

namespace td {
namespace {

struct Treasures : Sparring {
    Treasures() { hero().db_gun.fill(not_owned); }  // No critical shots.

    void carry_only(int item_id, int copies) {
        // This clears the counts alone. Counters in item_sp, such as a streak or a decay, carry
        // over unless the test resets them.
        hero().db_item = {};
        for (int copy = 0; copy < copies; ++copy) give_item(item_id);
    }

    /// The share that the treasures add to a new bullet's attack.
    double extra_on_a_new_bullet() {
        // The bonus is set as the bullet is made, so it can be read without a tick, and the bullet
        // is gone before it hits anything.
        o_bu& bullet = fire_bu(hero().muzzle(), &hero());
        const double extra = bullet.atkadd;
        bullet.destroy();
        return extra;
    }
};

TEST_F(Treasures, EachBulletTreasureAddsItsShare) {
    struct Case {
        int item_id;
        double extra;
        // Cases that need no special state get a function that does nothing, so the loop can call
        // it without a check.
        void (*setting)(player&) = [](player&) {};
    };
    // clang-format off
    for (const auto& [item_id, extra, setting] : {
             // The shares are for two copies. With 40 of 100 life left two medals add 1.2, or 0.6
             // each, and at full life they add nothing.
             Case{item::star_medal,      1.2,  [](player&) { set_v2s(slot_hp, 40); }},
             Case{item::star_medal,      0},
             Case{item::goggles,         0.02},
             Case{item::demon_seal,      4},
             Case{item::patchwork_heart, 0},
             Case{item::patchwork_heart, 3,    [](player& hero) { hero.head_id = outfit::veteran; }},
             Case{item::cowlick,         0},
             Case{item::cowlick,         0.5,  [](player& hero) { hero.y = 700; }},
             Case{item::lasting_essence, 1,    [](player& hero) { hero.item_sp[isp_unhurt] = 0.5; }},
             Case{item::soul_pearl,      0.75, [](player& hero) { hero.item_sp[isp_soul] = 0.75; }},
             Case{item::fancy_hat,       0},
         }) {
        // clang-format on
        const auto state = std::tuple(hero().y, hero().head_id, hero().item_sp, get_v2s(slot_hp));
        carry_only(item_id, 2);
        setting(hero());
        EXPECT_NEAR(extra_on_a_new_bullet(), extra, tolerance) << "item " << item_id;
        double life = 0;
        // Puts back what the setting changed, so one case can't feed the next. Life lives in a
        // slot and not in a field, so it goes through a local variable.
        std::tie(hero().y, hero().head_id, hero().item_sp, life) = state;
        set_v2s(slot_hp, life);
    }
}

TEST_F(Treasures, TheGogglesStreakGrowsWithEachBulletUpToTwentyFive) {
    carry_only(item::goggles, 1);
    std::vector<double> extras;
    // Each bullet adds 0.01 for a single pair: the second has 0.02, the 25th has 0.25, and the
    // 30th no more than that.
    for (int bullet = 0; bullet < 30; ++bullet) extras.push_back(extra_on_a_new_bullet());
    EXPECT_NEAR(extras[1], 0.02, tolerance);
    EXPECT_NEAR(extras[24], 0.25, tolerance);
    EXPECT_NEAR(extras[29], 0.25, tolerance);
}

TEST_F(Treasures, TheNecklaceSoftensOnlyTheBlowsThatFindTheGunLoaded) {
    carry_only(item::gold_necklace, 1);
    std::set<double> softened;
    // Blows alternate between a loaded and an unloaded gun. That makes 40 softened ones, enough
    // for each of the four possible losses to turn up.
    for (int blow = 0; blow < 80; ++blow) {
        set_v2s(slot_hp, 100);
        const bool loaded = blow % 2 == 0;
        hero().nofire = loaded ? player::loaded : 5;
        take_hit(10);
        const double loss = 100 - get_v2s(slot_hp);
        if (loaded) {
            softened.insert(loss);
            EXPECT_EQ(find<ef_num>()->cc, (Colour{0, 0, 128}));
        } else {
            EXPECT_EQ(loss, 10);
        }
        // The next round's find() must meet the number of its own blow and not this one.
        destroy_all<ef_num>();
    }
    // Rounded up: a tenth of the blow is never taken off.
    EXPECT_EQ(softened, (std::set<double>{7, 8, 9, 10}));
}

TEST_F(Treasures, AWoundReloadsTheGunOrSlowsTimeAndTheVoidLetsARisingHeroBe) {
    carry_only(item::false_teeth, 1);
    // The shot leaves the gun reloading, so a wait of 0 or less after the wound is the treasure's
    // work.
    fire();
    take_hit(1);
    EXPECT_LE(hero().nofire, 0);

    carry_only(item::lightning_mark, 1);
    take_hit(1);
    EXPECT_TRUE(hero().in_slow_motion());

    carry_only(item::void_heart, 1);
    jump();
    const double life = get_v2s(slot_hp);
    take_hit(5);
    EXPECT_EQ(get_v2s(slot_hp), life);
    // A positive rvsp means the hero is falling, where the same blow counts in full.
    tick_until([&] { return hero().rvsp > 0; });
    take_hit(5);
    EXPECT_EQ(get_v2s(slot_hp), life - 5);
}

TEST_F(Treasures, TheRedMaskHealsABlockLessReadilyHighUpAndAfterEachSuccessOnAFloor) {
    carry_only(item::red_mask, 2);
    const auto share_of_heals = [&](int floor, bool fresh_each_time) {
        set_v2s(slot_floor, floor);
        hero().item_sp[isp_block_decay] = 0;
        int heals = 0;
        constexpr int blocks = 4000;
        for (int block = 0; block < blocks; ++block) {
            // Each success lowers the chance of the next one, so the plain odds show only when the
            // decay is cleared before each block.
            if (fresh_each_time) hero().item_sp[isp_block_decay] = 0;
            const double returned = s_item_do(item::red_mask);
            EXPECT_TRUE(returned == 0 || returned == 2) << returned;
            heals += returned > 0;
        }
        return static_cast<double>(heals) / blocks;
    };
    // A draw from 0 to 99 must beat one from 0 to 50, and from floor 251 on one from 0 to 99.
    EXPECT_NEAR(share_of_heals(250, true), 0.74, 0.04);
    // The rival draw from 0 to 50 averages 25, so 99 - 25 = 74 of 100 draws beat it. From 0 to 99
    // it averages 49.5, which leaves 49.5 of 100.
    EXPECT_NEAR(share_of_heals(251, true), 0.50, 0.04);
    EXPECT_LT(share_of_heals(10, false), 0.1);
}

TEST_F(Treasures, TheEarStudHealsAtEverLongerIntervals) {
    give_item(item::ear_stud);
    tick(30);
    give_item(item::ear_stud);  // The second starts the cycle over.
    set_v2s(slot_hp, 50);
    const long start = ticks_played;
    std::vector<long> heals;
    // The tick comes after the body, so each pass compares the life after one tick with the life
    // before it and notes when a heal fell.
    for (double life = 50; heals.size() < 4; tick()) {
        if (get_v2s(slot_hp) > life) heals.push_back(ticks_played);
        life = get_v2s(slot_hp);
    }
    EXPECT_LE(heals[0] - start, 5);
    EXPECT_NEAR(heals[1] - heals[0], 120, 1);
    EXPECT_NEAR(heals[2] - heals[1], 240, 1);
    EXPECT_NEAR(heals[3] - heals[2], 480, 1);
    // The heals fit a tenth of the life at the time, rounded down: 5 of 50, 5 of 55, 6 of 60 and 6
    // of 66.
    EXPECT_EQ(get_v2s(slot_hp), 50 + 5 + 5 + 6 + 6);
}

TEST_F(Treasures, InTheFinalArenaASwapSlidesTheHeroToAWallTheFasterForTheGreenHat) {
    hero().boss_time = true;
    give_item(item::green_hat);
    give_gun(gun::rifle);
    tick_until([&] { return hero().nofire == player::loaded; });
    const auto slide = [&] {
        hero().changeGun();
        const double from = hero().x;
        tick();
        const double pace = hero().x - from;
        // Ticks until the hero's place no longer changes, which is at the wall. The tick above has
        // already moved him, or the loop would end at once.
        for (double last = from; last != hero().x; tick()) last = hero().x;
        return pace;
    };
    // The slide covers 5 a tick and the hat adds 4.5, which makes 9.5. The second swap goes the
    // other way.
    EXPECT_EQ(slide(), 5 + 3 * 1.5);
    EXPECT_EQ(hero().x, 645);
    EXPECT_EQ(slide(), -9.5);
    EXPECT_EQ(hero().x, 75);
}

TEST_F(Treasures, InfinityPutsANewGunInHandAsTheOldRunsDry) {
    give_item(item::infinity);
    give_gun(gun::rifle);
    set_v2s(slot_ammo, 1);
    fire();
    EXPECT_TRUE(within(game().g_gunid, gun::wasp, gun_count));
    EXPECT_EQ(get_v2s(slot_ammo), gun_stats(game().g_gunid).ammo);
    EXPECT_TRUE(within(count<o_jj>(), 10, 20));
}

TEST_F(Treasures, AManifoldHeartCopiesAQuarterOfTheBulletsOncePerCopy) {
    carry_only(item::manifold_heart, 3);
    // Flying straight at 0, the originals leave the offsets of their copies to be read directly as
    // headings.
    for (int bullet = 0; bullet < 400; ++bullet) fire_bu(hero().muzzle(), &hero()).direction = 0;
    tick();
    // Each bullet that is copied makes three more, at -2, +1 and +3 degrees.
    const int made = count<o_bu>();
    EXPECT_EQ((made - 400) % 3, 0);
    // A quarter of 400 is 100. The standard deviation is about 8.7, so a range of 30 either way
    // seldom fails by chance.
    EXPECT_TRUE(within((made - 400) / 3, 70, 130)) << made;
    std::set<double> headings;
    for (const o_bu& bullet : all<o_bu>()) headings.insert(bullet.direction);
    EXPECT_EQ(headings, (std::set<double>{-2, 0, 1, 3}));
}

TEST_F(Treasures, DrawsFavourTheLowRanksAndTheCommonTreasures) {
    std::array<int, 5> by_rank{};
    constexpr int draws = 20'000;
    for (int draw = 0; draw < draws; ++draw) ++by_rank[s_item_rewards()];
    const std::array percent{31, 30, 20, 14, 5};
    // With 20,000 draws a share strays by about 0.3 points, so 1.5 leaves ample room.
    for (int rank = 0; rank < 5; ++rank) EXPECT_NEAR(100.0 * by_rank[rank] / draws, percent[rank], 1.5) << rank;

    int lots = 0;
    for (int id = item::red_hat; id <= item::goggles; ++id) lots += get_w(id);
    EXPECT_EQ(lots, 19);
    for (int id = item::star_essence; id <= item_count; ++id) EXPECT_EQ(get_w(id), 1) << id;
}

TEST_F(Treasures, ARibbonBowDoublesABallsLifeOnlyWhenItIsTheOnlyOne) {
    // Two bows give the same 301 as none, so the doubling depends on holding exactly one and does
    // not add up.
    for (const auto& [bows, life] : {std::pair{0, 301}, {1, 602}, {2, 301}}) {
        carry_only(item::ribbon_bow, bows);
        EXPECT_EQ(launch_ball(jj_ball, {300, 600}, 0, 0, ball_lifetime).ptime, life) << bows << " bows";
    }
}

}  // namespace
}  // namespace td
