/*
 * Checks what one player bullet does to the enemy it meets: damage, statuses, coins and the
 * defences of bosses. Hits places a motionless bullet at a chosen height, then either lands it
 * directly with land_hit or passes it to check_col, which first decides whether there is a contact
 * and whether the enemy lets it count. Results are read at once, mostly without a tick, from
 * damage_done and the enemy's fields. Damage is the life missing from full_life, so it adds up
 * within a test until open() starts afresh.
 */
#include "combat/bullets/hit.h"

#include "combat/loot.h"
#include "combat/range.h"
#include "frame/effects/labels.h"

namespace td {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class Hits : public Range {
protected:
    // These two heights straddle the body of 40 that Range gives the enemy. A bullet exactly on
    // the line still strikes the body, so 40 deals 10 and 41 deals 20.
    static constexpr double head = 41;
    static constexpr double neck = 40;

    // The height is counted upwards from the enemy's position, and y grows downwards, hence the
    // subtraction.
    o_bu& bullet_at(double height, PlayerBulletKind kind = pbu_plain) {
        o_bu& bullet = shoot(foe().position() - Vec2{0, height});
        bullet.type = kind;
        return bullet;
    }
    void hit(double height, PlayerBulletKind kind = pbu_plain) { land_hit(bullet_at(height, kind), foe()); }
    // Rounds of 0 make the boss dry, which doubles damage; a test about something else should
    // leave it some rounds.
    void make_boss(int affix_id, double rounds) {
        foe().boss = affix_id;
        foe().gunnum = rounds;
    }
};

// Each row changes little from a neighbour, so a wrong sum points at one step. A head hit turns 10
// into 20, the air makes that 22, and a dry boss doubles it to 44. The head bonus of pbu_head_plus
// comes after the doubling: 20 becomes 40, then 50, where doubling the extra 10 as well would give
// 60.
TEST_F(Hits, DamageAddsUpInItsOrder) {
    struct Case {
        const char* name;
        double damage, height;
        PlayerBulletKind kind = pbu_plain;
        bool airborne = false, boss_is_dry = false;
        int set = 0;
        int fancy_hats = 0;
    };
    // clang-format off
    for (const Case& c : std::initializer_list<Case>{
             {"on the body line",       10,        neck},
             {"just above it",          20,        head},
             {"air shot to the body",   10,        neck, pbu_plain,     true},
             {"air shot",               22,        head, pbu_plain,     true},
             {"a pilot's air shot",     32,        head, pbu_plain,     true,  false, outfit::pilot},
             {"dry boss, body",         20,        neck, pbu_plain,     false, true},
             {"dry boss, air shot",     44,        head, pbu_plain,     true,  true},
             {"the plus isn't doubled", 50,        head, pbu_head_plus, false, true},
             {"crush from the ground",  20,        head, pbu_air_crush},
             {"crush from the air",     22 + 6998, head, pbu_air_crush, true},
             {"three fancy hats",       29,        head, pbu_plain,     false, false, 0, 3},
             {"hats before the air",    31,        head, pbu_plain,     true,  false, 0, 3},
             {"hats ignore the body",   10,        neck, pbu_plain,     false, false, 0, 3},
         }) {
        // clang-format on
        open();
        wear(c.set, c.set);
        for (int hat = 0; hat < c.fancy_hats; ++hat) give_item(item::fancy_hat);
        // Only the dry cases turn the enemy into a boss; the others keep the ordinary one from
        // open().
        if (c.boss_is_dry) make_boss(affix::attack_1, 0);
        o_bu& bullet = bullet_at(c.height, c.kind);
        bullet.spc = c.airborne;
        land_hit(bullet, foe());
        EXPECT_EQ(damage_done(), c.damage) << c.name;
        EXPECT_FALSE(exists<o_bu>()) << c.name;
    }
}

// The first hit lands right on the weak point but without the gun, so it is a plain head hit of
// 20. With the gun the same spot pays 40, and 21 higher is out of its reach and back to 20.
TEST_F(Hits, TheWeakPointCountsOnlyForTheFutureEye) {
    foe().lock_y = foe().y - head;
    hit(head);
    give_gun(gun::future_eye);
    hit(head);
    hit(head + 21);
    EXPECT_EQ(damage_done(), 20 + 40 + 20);
}

TEST_F(Hits, OnlyAHeadKillRaisesTheComboAndShakesCoinsOut) {
    foe().hp = 1;
    hit(neck, pbu_kill_heal);
    EXPECT_EQ(get_v2s(slot_hp), 101);
    EXPECT_EQ(get_v2s(slot_combo), 0);
    EXPECT_FALSE(exists<o_gold>());

    // The heal now starts from the 101 that the body kill left, so 104 means 3 for a head kill
    // against 1 for a body kill.
    foe().hp = 1;
    hit(head, pbu_kill_heal);
    EXPECT_EQ(get_v2s(slot_hp), 104);
    EXPECT_EQ(get_v2s(slot_combo), 1);
    EXPECT_TRUE(exists<o_gold>());
}

TEST_F(Hits, AProudHeartDisarmsAnOrdinaryEnemyOnAHeadHitButNeverABoss) {
    give_item(item::proud_heart);
    foe().gunid = gun::rifle;
    hit(neck);
    EXPECT_EQ(foe().gunid, gun::rifle);
    hit(head);
    EXPECT_EQ(foe().gunid, gun::starter);
    EXPECT_EQ(foe().gunnum, -1);

    make_boss(affix::attack_1, 5);
    // The head hit above took the rifle away, so it is handed back before the boss is tried.
    foe().gunid = gun::rifle;
    hit(head);
    EXPECT_EQ(foe().gunid, gun::rifle);
    EXPECT_EQ(foe().gunnum, 5);
}

TEST_F(Hits, SomeStatusesNeedTheHead) {
    // The ice is the exception in this list: it takes hold from a body hit, while the other three
    // leave nothing.
    for (const auto kind : {pbu_poison, pbu_freeze, pbu_blind, pbu_ice}) hit(neck, kind);
    EXPECT_LE(foe().poison + foe().freeze + foe().blind, 0);
    EXPECT_THAT(foe().ice, AllOf(Ge(100), Le(150)));

    for (const auto kind : {pbu_poison, pbu_freeze, pbu_blind, pbu_burn}) hit(head, kind);
    EXPECT_EQ(foe().poison, 15);
    EXPECT_EQ(foe().freeze, 120);
    EXPECT_EQ(foe().blind, 120);
    EXPECT_THAT(foe().ffire, AllOf(Ge(130 + 70), Le(280 + 130)));
}

// Both conditions are needed: a head hit on easy and a body hit on hard each leave the rage at 0.
// After that every head hit adds 20 up to a ceiling of 100, so seven hits give 100 and not 140.
TEST_F(Hits, RageFeedsOnHeadHitsAboveTheEasyDifficulty) {
    make_boss(affix::attack_1, 10);
    foe().hpmax = 1;
    set_v2s(slot_diff, diff_easy);
    hit(head);
    set_v2s(slot_diff, diff_hard);
    hit(neck);
    EXPECT_EQ(foe().crazy_time, 0);

    hit(head);
    EXPECT_EQ(foe().crazy_time, 20);
    for (int i = 0; i < 6; ++i) hit(head);
    EXPECT_EQ(foe().crazy_time, 100);
}

TEST_F(Hits, ABulletTimeBossIsHurtOnlyInSlowMotionOrOnceDry) {
    make_boss(affix::bullet_time_only, 5);
    check_col(bullet_at(5));
    EXPECT_EQ(damage_done(), 0);
    EXPECT_FALSE(exists<o_bu>());

    // Two bullets count from here on: 10 in slow motion, then 20 at normal speed because the boss
    // is dry.
    game().GAME_SPEED = 0.3;
    check_col(bullet_at(5));
    game().GAME_SPEED = 1;
    foe().gunnum = 0;
    check_col(bullet_at(5));
    EXPECT_EQ(damage_done(), 10 + 20);
}

TEST_F(Hits, ABossDefenceStopsSomeBulletsAtTheTouch) {
    struct Case {
        int affix_id;
        double returned, landed;  ///< Of 400 bullets.
    };
    // A bullet that the reflecting boss stops without sending it back still hits.
    for (const Case& c : {Case{affix::reflection, 100, 300}, Case{affix::super_block, 0, 204}}) {
        open();
        // The 10 rounds keep the boss from being dry. Doubled damage would spoil the division by
        // 10 below, which turns damage into a number of bullets.
        make_boss(c.affix_id, 10);
        for (int i = 0; i < 400; ++i) check_col(bullet_at(5));
        const int returned = count<ob_bu2>();
        // The defence is a matter of chance. For 400 bullets at one in four the spread is about 9,
        // and at about one in two it is 10, so a margin of 30 seldom fails by bad luck.
        EXPECT_NEAR(returned, c.returned, 30) << c.affix_id;
        EXPECT_NEAR(damage_done() / 10, c.landed, 30) << c.affix_id;
        if (c.affix_id == affix::reflection) {
            // This sum is exact whatever the dice say, as a bullet is either returned or lands.
            // The blocking boss makes some vanish, so it is left out.
            EXPECT_EQ(damage_done() / 10 + returned, 400);
        }
        EXPECT_FALSE(exists<o_bu>()) << c.affix_id;
    }
}

TEST_F(Hits, ABulletPassesThroughAnInvulnerableEnemy) {
    foe().wudi = 10;
    check_col(bullet_at(5));
    EXPECT_EQ(damage_done(), 0);
    EXPECT_TRUE(exists<o_bu>());
}

TEST_F(Hits, ABurstGoesOffNearbyAndItsFragmentsProvokeNobody) {
    const Vec2 nearby{foe().shape().bounds().left - 45, foe().y - 5};
    o_bu& bullet = shoot(nearby);
    check_col(bullet);
    EXPECT_EQ(damage_done(), 0);

    // The same bullet in the same place now reaches the enemy, so the damage comes from the burst
    // and not from a touch.
    bullet.type = pbu_burst;
    check_col(bullet);
    EXPECT_EQ(damage_done(), 10);
    EXPECT_THAT(count<o_bu>(), AllOf(Ge(3), Le(8)));
    // A mark over the enemy would mean that a fragment counted as a missed shot. The wait also
    // ends when one appears, so a failure shows at once.
    EXPECT_TRUE(tick_until([] { return !exists<o_bu>() || exists<o_text>(); }));
    EXPECT_FALSE(exists<o_text>());
}

}  // namespace
}  // namespace td
