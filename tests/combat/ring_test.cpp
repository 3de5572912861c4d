/*
 * Checks the rings and orbs that circle or guard a side, and the black hole. Rings makes a ring of
 * a chosen kind by hand, and the tests then let ticks bring it together with bullets, its owner or
 * its target. Those that come with an outfit are put on through wear(), so their creation, return
 * and removal are covered as well.
 */
#include "combat/companions/ring.h"

#include <algorithm>

#include "assets/sounds.h"

#include "combat/companions/black_hole.h"
#include "combat/range.h"

namespace td {
namespace {

class Rings : public Range {
protected:
    static ef_circle& ring(RingKind kind, Vec2 at = open_air) {
        ef_circle& made = c_ef_circle(at, 1);
        made.type = kind;
        made.set_scale(1);
        return made;
    }
};

// Three enemy shots and three of the hero's lie under each ring, of every sort that it may have to
// tell apart. The numbers left show both whose bullets it stops and how many sorts: all_flag takes
// a shield from one sort to two, but never to the third.
TEST_F(Rings, EachKindStopsOnlyWhatItShould) {
    struct Case {
        RingKind kind;
        bool all_flag;
        int enemy_shots_left, own_bullets_left;
    };
    // clang-format off
    for (const Case& c : std::initializer_list<Case>{
             {ring_plain,      false, 3, 3},
             {ring_shield,     false, 2, 3},
             {ring_shield,     true,  1, 3},
             {ring_guard,      false, 1, 3},
             {ring_ball,       false, 1, 3},
             {ring_turret,     false, 3, 3},
             {ring_snow,       false, 1, 3},
             {ring_foe_shield, false, 3, 2},
             {ring_foe_shield, true,  3, 1},
             {ring_foe_guard,  false, 3, 1},
             {ring_foe_ball,   false, 3, 1},
             {ring_minion,     false, 3, 1},
         }) {
        // clang-format on
        open();
        hang_enemy_shot(open_air);
        hang_enemy_shot(open_air, look_1);
        hang_enemy_shot(open_air, look_plain, ob_bu2::uncancellable);
        shoot(open_air);
        shoot(open_air).sprite = s_gun_type(look_1);
        shoot(open_air).lineshot = true;
        ring(c.kind).all_flag = c.all_flag;
        tick();
        EXPECT_EQ(count<ob_bu2>(), c.enemy_shots_left) << "kind " << c.kind;
        EXPECT_EQ(count<o_bu>(), c.own_bullets_left) << "kind " << c.kind;
    }
}

TEST_F(Rings, ABrokenGuardGrowsBackAfterFiveSeconds) {
    wear(0, outfit::guardian_heart);
    tick(20);
    // The shot and the guard use each other up, and the wait for the ring's return starts there.
    hang_enemy_shot(hero().body_point() + Vec2{85, 0});
    ASSERT_TRUE(tick_until_no<ef_circle>());
    EXPECT_FALSE(exists<ob_bu2>());
    // At 60 ticks a second five seconds are 300 ticks, so the ring is still missing after 299 and
    // back a moment later.
    tick(299);
    EXPECT_FALSE(exists<ef_circle>());
    tick(3);
    EXPECT_EQ(count<ef_circle>(), 1);
}

TEST_F(Rings, OrbitersSitOutAPauseAndLeaveWithTheirOutfit) {
    wear(outfit::orbit_guard, outfit::assault_armour);
    tick(20);
    // A pause is imitated by switching the hero off and stopping the clock. The orbiters must be
    // neither lost nor doubled by it, so two outfits still mean two rings.
    hero().switch_off();
    game().GAME_SPEED = 0;
    tick(30);
    world().switch_all_on();
    game().GAME_SPEED = 1;
    tick(20);
    EXPECT_EQ(count<ef_circle>(), 2);

    wear(0, 0);
    tick(13);
    EXPECT_FALSE(exists<ef_circle>());
}

TEST_F(Rings, ATurretFiresSilentlyAtHalfAttackWhileItHasATarget) {
    wear(0, outfit::assault_armour);
    set_v2s(slot_atk, 41);
    ASSERT_TRUE(tick_until([] { return exists<o_bu>(); }));
    // Half of 41 is 20.5, and the fraction is dropped.
    EXPECT_EQ(find<o_bu>()->atk, 20);
    EXPECT_EQ(find<o_bu>()->turn, o_bu::silent_volley);

    destroy_all<o_bu>();
    foe().destroy();
    // The wait is meant to run out: 200 ticks without a target bring no bullet.
    EXPECT_FALSE(tick_until([] { return exists<o_bu>(); }, 200));
}

TEST_F(Rings, TheSoulOrbDrainsABossToHalfAndNeverAgain) {
    ef_circle& orb = ring(ring_soul);
    orb.pp = ef_circle::soul_draining;
    orb.myid = foe();
    // Forgets earlier sounds, so that only the strikes of the draining are counted.
    fake.mixer.played.clear();
    tick(100);
    const auto strikes = std::ranges::count_if(fake.mixer.played, [](const FakeMixer::Played& played) {
        return played.sound == Sound::ring_strike && played.pitch == 3;
    });
    EXPECT_GT(strikes, 0);
    tick(1400);
    // The drain stops just past half, at about 51,000 of 100,000, with 1,000 allowed either way.
    EXPECT_NEAR(damage_done(), 0.51 * full_life, 0.01 * full_life);

    // Full life again would invite a fresh drain, but an orb that has done its work stays idle,
    // though 100 ticks were enough for strikes before.
    foe().hp = full_life;
    tick(100);
    EXPECT_EQ(damage_done(), 0);
    orb.pp = ef_circle::released;
    EXPECT_TRUE(tick_until_no<ef_circle>());
}

TEST_F(Rings, AMinionFeedsTheSunIfThereStillIsOne) {
    const auto send_minion = [&] {
        ring(ring_minion, foe().body_point() + Vec2{0, 90}).myid = foe();
        tick(12);
    };
    ob_bu2& sun = hang_enemy_shot(open_air);
    sun.type = ebu_sun;
    sun.myid = foe();
    send_minion();
    // The sun hangs at a scale of 0.2, and one minion adds 0.1.
    EXPECT_NEAR(sun.xscale, 0.3, 1e-9);

    sun.destroy();
    // With the sun gone this minion has nowhere to deliver, and must still come to an end.
    send_minion();
    EXPECT_TRUE(tick_until_no<ef_circle>());
}

// A cancellable shot is swallowed and the hole stays. An uncancellable one goes too but takes the
// hole with it, and an unswallowable one breaks the hole and survives.
TEST_F(Rings, ABlackHoleSwallowsShotsAndCollapsesOnToughOnes) {
    for (const auto toughness : {ob_bu2::cancellable, ob_bu2::uncancellable, ob_bu2::unswallowable}) {
        open();
        open_black_hole(open_air, 2, 300);
        tick(60);
        hang_enemy_shot(open_air + Vec2{200, 0}, look_1, toughness);
        tick(60);
        EXPECT_EQ(exists<ef_blackhole>(), toughness == ob_bu2::cancellable);
        EXPECT_EQ(exists<ob_bu2>(), toughness == ob_bu2::unswallowable);
        EXPECT_TRUE(tick_until_no<ef_blackhole>());
    }
}

}  // namespace
}  // namespace td
