/*
 * Checks the runes that bullets fly through, the enemy's as well as the hero's. Runes hangs a
 * single rune in the open air and shoots at it, reading the gain from the slots or from the
 * bullets that come out. The last test plays a real run through Opponent instead, since it loads a
 * saved one.
 */
#include "combat/companions/rune.h"

#include <map>

#include "combat/companions/companion.h"
#include "combat/opponent.h"
#include "combat/range.h"
#include "run/snapshot/snapshot.h"

namespace td {
namespace {

class Runes : public Range {
protected:
    /// A live rune that stays where it is put.
    o_rune& hang_rune(RuneFace face, Vec2 at = open_air) {
        o_rune& rune = create_rune(foe(), 3, face);
        // Without an owner the rune has nothing to circle, so it stays where move_to puts it. The
        // ticks that follow let it go live.
        rune.myid = {};
        rune.num = 3;
        rune.move_to(at);
        tick(5);
        return rune;
    }
};

TEST_F(Runes, TheEnemysPayOutAndUseTheBulletUp) {
    give_gun(gun::rifle);
    for (const auto& [face, slot, gain] : {std::tuple{rune_atk, slot_atk, 6},
                                           {rune_life, slot_hp, 3},
                                           {rune_gold, slot_gold, 15},
                                           {rune_ammo, slot_ammo, 15}}) {
        // The gain is taken as a difference, so the table need not know what each slot starts
        // with.
        const double before = get_v2s(slot);
        hang_rune(face);
        shoot(open_air);
        tick(2);
        EXPECT_EQ(get_v2s(slot) - before, gain) << "face " << face;
        EXPECT_FALSE(exists<o_bu>() || exists<o_rune>()) << "face " << face;
    }
}

TEST_F(Runes, ABulletTakesEachEffectOnItsWayAndASplitKeepsThem) {
    hang_rune(rune_power, {200, 300});
    hang_rune(rune_freeze, {350, 300});
    hang_rune(rune_split, {500, 300});
    // At 20 a tick the bullet covers 400 in the 20 ticks below, from 100 to the last rune at 500,
    // and meets the three in order.
    o_bu& shot = shoot({100, 300}, 0, 20);
    shot.atkadd = 1;
    shot.turn = o_bu::silent_volley;
    shot.sprite = s_gun_type(look_2);
    shot.tint = colours::red;
    game().g_turn = 7;
    tick(20);
    EXPECT_EQ(count<o_bu>(), 6);
    for (const o_bu& bullet : all<o_bu>()) {
        // The split does not share the attack out: all six carry the full 40.
        EXPECT_EQ(bullet.atk, 40);
        EXPECT_EQ(bullet.type, pbu_freeze_rune);
        // Only its flight is passed on: a copy is a new bullet of the volley of the moment, and looks like one.
        EXPECT_EQ(bullet.turn, 7);
        EXPECT_EQ(bullet.sprite, s_gun_type(look_plain));
        EXPECT_EQ(bullet.tint, colours::white);
    }
}

TEST_F(Runes, TheHerosSlotShowsANewOneTwoSecondsAfterUse) {
    wear(outfit::rune_master, 0);
    tick(10);
    find<o_rune>()->face = rune_erase;
    shoot(find<o_rune>()->position());
    // Two seconds are 120 ticks, so the slot is still empty after 115 and filled by 125.
    tick(115);
    EXPECT_FALSE(exists<o_rune>());
    tick(10);
    EXPECT_EQ(count<o_rune>(), 1);
}

TEST_F(Runes, TheElementRuneAnswersOnlyTheHerosOwnShotAndReturns) {
    const o_rune& rune = hang_rune(rune_elem_wind);
    o_bu& bullet = shoot(open_air);
    bullet.myid = {};
    tick(2);
    EXPECT_FALSE(exists<o_jj>());

    // The element is read off the face the rune shows before the hit, counted from wind, and not
    // assumed to be wind.
    const int element = rune.face - rune_elem_wind;
    bullet.myid = hero();
    tick(10);
    EXPECT_EQ(game().GAME_SPEED, 0.2);
    ASSERT_EQ(count<o_jj>(), 1);
    EXPECT_TRUE(find<o_jj>()->yuansu[element]);
    tick(30);
    EXPECT_EQ(game().GAME_SPEED, 1);
    // Unlike the runes that pay out, this one is not used up by the hit.
    EXPECT_EQ(rune.pp, o_rune::live);
}

TEST_F(Runes, ArcadeRunsHaveNoElementRune) {
    game().g_mode = mode_arcade;
    // The rune is gone by the time hang_rune returns, so its result must not be used here.
    hang_rune(rune_elem_fire);
    EXPECT_FALSE(exists<o_rune>());
}

using RunesOfARun = Opponent;

TEST_F(RunesOfARun, OutlastALoadOnePerOrbit) {
    wear(outfit::rune_master, outfit::rune_master);
    meet(7);
    await_fight();
    const auto census = [&] {
        std::map<std::pair<bool, int>, int> orbits;  // Whether the hero's, and which orbit.
        // A missing key starts at 0, so the census holds only orbits in use, and a rune doubled by
        // the load would show as 2.
        for (const o_rune& rune : all<o_rune>()) ++orbits[{rune.myid.is(hero()), rune.type}];
        return orbits;
    };
    // The hero's runes take orbits 0 and 1, the enemy's 2 and 3.
    const std::map<std::pair<bool, int>, int> one_each{
        {{true, 0}, 1}, {{true, 1}, 1}, {{false, 2}, 1}, {{false, 3}, 1}};
    tick(30);
    ASSERT_EQ(census(), one_each);

    ASSERT_TRUE(continue_game());
    tick(30);
    EXPECT_EQ(census(), one_each);
}

}  // namespace
}  // namespace td
