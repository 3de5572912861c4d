/*
 * Stages one boss at a time and checks what its affixes do to the fight. A test puts the boss up
 * with face_boss or meet, often overwrites boss2 to fix the second affix, and then provokes the
 * effect with a shot, a wound to the hero or plain waiting. The outcome is read from the boss, the
 * hero, the slots and the bullets in the air. Effects that hang on chance are held to bounds over
 * many repeats.
 */
#include <algorithm>
#include <map>
#include <set>

#include "assets/sounds.h"
#include "combat/bullets/player_bullet.h"
#include "combat/opponent.h"
#include "run/loadout/firing.h"

namespace td {
namespace {

using Affix = Opponent;

// Rows differ from the common figures, 40 health, 12 rounds, attack 2 and speed 8, only in what
// their affix changes: life_1 has 60 health, ammo_1 has 15 rounds.
TEST_F(Affix, StrengthensTheBossAndItsBullets) {
    struct Case {
        int boss_id;
        double health, rounds, attack, speed;
    };
    // clang-format off
    constexpr auto cases = std::to_array<Case>({
        {affix::life_1,         60, 12, 2,  8},
        {affix::life_3,        100, 12, 2,  8},
        {affix::ball_on_hit,    20, 12, 2,  8},
        {affix::ammo_1,         40, 15, 2,  8},
        {affix::ammo_3,         40, 24, 2,  8},
        {affix::attack_2,       40, 12, 4,  8},
        {affix::desperation,    40, 12, 4,  8},
        {affix::bullet_speed_2, 40, 12, 2, 12},
    });
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss_id);
        enemy& boss = face_boss(c.boss_id);
        EXPECT_EQ(boss.hp, c.health);
        EXPECT_EQ(boss.gunnum, c.rounds);
        // From here on the boss is wounded, with 26 of 40 health left for desperation, so its full
        // health has to be read before.
        boss.hp *= 0.65;
        boss.fire_e(gun::wasp);
        tick();
        EXPECT_EQ(find<ob_bu2>()->atk, c.attack);
        EXPECT_NEAR(length(find<ob_bu2>()->velocity), c.speed, tolerance);
    }
}

// Beyond the one shot that anybody returns, counter_3 adds three and a pair of counter_1 adds two,
// so the same affix in both places counts twice.
TEST_F(Affix, AnswersTheHerosShot) {
    struct Case {
        int boss_id, second, shots;
    };
    // The hero's shot misses, which draws one counter-shot from anybody.
    constexpr auto cases = std::to_array<Case>({
        {affix::life_1, 0, 1},
        {affix::counter_3, 0, 4},
        {affix::counter_1, affix::counter_1, 3},
        {affix::quick_reaction, affix::super_reaction, 2},
    });
    give_gun(gun::wasp);
    for (const Case& c : cases) {
        face_boss(c.boss_id).boss2 = c.second;
        foe().wudi = 1000;
        tick_until([&] { return hero().nofire <= 0; });
        fire();
        EXPECT_EQ(shots_within(120), c.shots) << c.boss_id;
    }
}

TEST_F(Affix, AnEvasiveBossLeapsAtAShotAndLandsOnItsLedge) {
    enemy& boss = face_boss(affix::evasive_jump);
    boss.boss2 = affix::super_reaction;  // A second jumper must not cancel the first one's leap.
    tick(5);
    boss.player_fire = true;
    // y grows downwards, so the top of the leap is the smallest y, and a y above local_y is below
    // the ledge.
    double highest = boss.y;
    for (int i = 0; i < 60; ++i) {
        tick();
        highest = std::min(highest, boss.y);
        ASSERT_LE(boss.y, boss.local_y + 1 + tolerance);
    }
    EXPECT_LT(highest, boss.local_y - 50);
    EXPECT_NEAR(boss.y, boss.local_y, 1.1);
}

TEST_F(Affix, TwoJumpingAffixesLeapAsHighAsOneInHalfTheTime) {
    struct Case {
        int second, fewest_ticks, most_ticks;  // Rising.
    };
    // One affix's leap starts at 20 to 28 pixels a tick and rises 210 to 406 pixels.
    constexpr auto cases = std::to_array<Case>({{0, 20, 28}, {affix::jumping, 10, 14}, {affix::evasive_jump, 10, 14}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        enemy& boss = face_boss(affix::jumping);
        boss.boss2 = c.second;
        ASSERT_TRUE(tick_until([&] { return boss.y > boss.local_y; }, 300));  // Done with any leap under way.
        ASSERT_TRUE(tick_until([&] { return boss.y < boss.local_y; }, 300));
        int rising = 1;
        double top = boss.y;
        // The tick that ended the wait above was the first of the rise. The loop adds one for
        // every later tick that still gains height; the tick that gains none isn't counted.
        for (tick(); boss.y < top; tick(), ++rising) top = boss.y;
        EXPECT_GE(boss.local_y - top, 205);
        // A leap that loses one pixel of speed a tick rises 20 + 19 + ... + 1 = 210 pixels in 20
        // ticks, or 406 in 28. Two jumpers must get as high in 10 to 14.
        EXPECT_GE(rising, c.fewest_ticks);
        EXPECT_LE(rising, c.most_ticks);
    }
}

// Outside the gap wudi is above 0. It is down to 0 on the fourth tick after the shot and up again
// by the tenth.
TEST_F(Affix, TheFiringGapOpensOnlyAfterAShot) {
    enemy& boss = face_boss(affix::firing_gap);
    tick(5);
    EXPECT_GT(boss.wudi, 0);
    boss.fire_e(gun::wasp);
    tick(4);
    EXPECT_EQ(boss.wudi, 0);
    tick(6);
    EXPECT_GT(boss.wudi, 0);
}

TEST_F(Affix, RegenerationAndLifeStealHealUpToFullHealth) {
    face_boss(affix::regeneration).hp = 10;
    tick(200);
    EXPECT_EQ(foe().hp, 14);

    face_boss(affix::life_steal).hp = 10;
    fake.mixer.played.clear();
    wound_hero();
    EXPECT_EQ(foe().hp, foe().hpmax);
    const auto gulps = std::ranges::count_if(fake.mixer.played, [](const FakeMixer::Played& played) {
        return played.sound == Sound::drain && played.pitch >= 1.3 && played.pitch < 1.4;
    });
    EXPECT_EQ(gulps, 1);
}

TEST_F(Affix, AmmunitionTheftMayEmptyTheGunButNeverOverdrawsIt) {
    give_gun(gun::wasp);
    face_boss(affix::ammo_theft);
    std::set<double> left;
    for (int i = 0; i < 100; ++i) {
        set_v2s(slot_ammo, 2);
        wound_hero();
        left.insert(get_v2s(slot_ammo));
    }
    EXPECT_THAT(left, testing::ElementsAre(0, 1));  // Two rounds taken leave none; more would leave one.
    // The boss starts with 12 rounds and gains two or more a wound on average, although some
    // wounds cost the gun a single round.
    EXPECT_GE(foe().gunnum, 12 + 2 * 100);
}

TEST_F(Affix, ThePowerDrainShowsOnlyWhatItTakes) {
    face_boss(affix::power_drain);
    wound_hero();
    EXPECT_FALSE(shows("↓"));

    const double own_attack = get_v2s(slot_atk);
    hero().p_patk[src_gain] = 1e6;
    // The slot holds the hero's whole attack and p_patk the part from each source, so a gain has
    // to be entered in both. The sum checked below relies on that.
    add_v2s(slot_atk, 1e6);
    wound_hero();
    tick();
    EXPECT_TRUE(shows("↓"));
    EXPECT_EQ(get_v2s(slot_atk), own_attack + hero().p_patk[src_gain]);
    EXPECT_EQ(fire_bu_e({}, 0).atk, 3);
}

TEST_F(Affix, WoundsCostGoldOutfitAndSetBonus) {
    wear(outfit::barbarian, outfit::barbarian);
    set_v2s(slot_gold, 100);
    face_boss(affix::gold_theft).boss2 = affix::outfit_break;
    for (int i = 0; i < 200; ++i) wound_hero();
    EXPECT_THAT(get_v2s(slot_gold), testing::AllOf(testing::Ge(10), testing::Le(11)));
    EXPECT_EQ(hero().head_id + hero().body_id, 0);

    face_boss(affix::set_suppression);
    for (int i = 0; i < 5; ++i) wound_hero();
    EXPECT_NEAR(hero().limit_time, 1800, 2);
}

TEST_F(Affix, TheReapersThirteenthWoundOfAFloorKills) {
    face_boss(affix::reaper);
    wound_hero();
    // A new boss stands for a new floor, which wipes the mark from the wound above. Were it kept,
    // the last of these twelve would be the thirteenth and kill too early.
    face_boss(affix::reaper);
    for (int i = 0; i < 12; ++i) wound_hero();
    EXPECT_TRUE(hero().alive());
    wound_hero();
    EXPECT_FALSE(hero().alive());
}

TEST_F(Affix, AFallenBosssBulletsStillCurseButDrinkNoLife) {
    set_v2s(slot_gold, 100);
    enemy& thief = face_boss(affix::gold_theft);
    thief.boss2 = affix::life_steal;
    thief.hp = 0;
    tick();
    ASSERT_FALSE(thief.alive());
    // The boss is dead by now, so this wound stands for a bullet that was still in the air. Gold
    // theft works on, but life_steal must leave hp at 0.
    wound_hero();
    EXPECT_LT(get_v2s(slot_gold), 100);
    EXPECT_EQ(thief.hp, 0);

    enemy& reaper = face_boss(affix::reaper);
    for (int i = 0; i < 12; ++i) wound_hero();
    reaper.hp = 0;
    tick();
    ASSERT_FALSE(reaper.alive());
    wound_hero();
    EXPECT_FALSE(hero().alive());
}

TEST_F(Affix, ReflectionSendsAboutOneBulletInFourBack) {
    enemy& boss = face_boss(affix::reflection);
    o_bu& bullet = fire_bu(boss.position());
    bullet.atk = 5500;
    for (int i = 0; i < 400; ++i) boss.reflect(bullet);
    // One in four of 400 makes 100. The standard deviation of such a draw is about 8.7, so a
    // margin of 30 keeps chance failures rare.
    EXPECT_NEAR(count<ob_bu2>(), 100, 30);
    EXPECT_EQ(find<ob_bu2>()->atk, 5);
}

TEST_F(Affix, RageOutlastsAThrownGunAndThenGivesTheOldRateBack) {
    enemy& boss = face_boss(affix::life_1);
    // An unusual rate, so that the last check proves this very value was put back and not a
    // default.
    boss.guntimesp = 0.02;
    boss.crazy_time = enemy::full_rage;
    tick(10);
    boss.disarm();
    tick(300);
    EXPECT_EQ(boss.guntimesp, 0.6);
    tick(30);
    EXPECT_FALSE(boss.crazy_pp);
    EXPECT_EQ(boss.guntimesp, 0.02);
}

TEST_F(Affix, EachGiantFiresAllItsBarragesAndChangesSides) {
    const std::map<int, std::set<EnemyBulletKind>> repertoires{
        {affix::giant_awakened, {ebu_sun, ebu_orb, ebu_pillar_up}},
        {affix::giant_rampaging, {ebu_pillar_down, ebu_plain, ebu_wave_aim, ebu_wave}},
    };
    for (const auto& [giant_id, repertoire] : repertoires) {
        enemy& giant = face_boss(giant_id);
        std::set<EnemyBulletKind> seen;
        bool crossed_over = false;
        for (int i = 0; i < 2000; ++i) {
            tick();
            int suns = 0;
            for (const ob_bu2& shot : all<ob_bu2>()) {
                seen.insert(shot.type);
                suns += shot.type == ebu_sun;
            }
            ASSERT_LE(suns, 1);
            crossed_over |= giant.position() == Vec2{150, giant.local_y} && giant.img_dir == 1;
        }
        EXPECT_THAT(seen, testing::IsSupersetOf(repertoire));
        EXPECT_TRUE(crossed_over);
    }
}

TEST_F(Affix, APillarWarnsForTwoSecondsThenStrikesAndLeaves) {
    face_boss(affix::life_1);
    fire_bu_e({360, 500}, 0).type = ebu_pillar_up;
    tick(120);
    // The hero stands in the pillar's way all along, yet is unhurt up to tick 120 and hurt by tick
    // 125.
    EXPECT_EQ(get_v2s(slot_hp), heros_life);
    tick(5);
    EXPECT_LT(get_v2s(slot_hp), heros_life);

    fire_bu_e({360, 500}, 90).type = ebu_pillar_down;
    EXPECT_TRUE(tick_until([] { return find<ob_bu2>()->velocity.y > 0; }, 300));
    EXPECT_TRUE(tick_until_no<ob_bu2>());
}

TEST_F(Affix, NoPairOfAffixesTakesABossOffTheScreen) {
    set_v2s(slot_diff, diff_nightmare);
    for (int id = 1; id <= affix::chaos; ++id) {
        // Whatever second affix was drawn is replaced by one from this list, chosen anew for each
        // id, which is why a failure names the pair.
        meet(250, id).boss2 = pick<int>({affix::jumping, affix::strafing, affix::floating, affix::super_reaction});
        await_fight();
        for (int i = 0; i < 200; ++i) {
            // Without this the reaper's marks could kill the hero before the 200 ticks are over.
            hero().death_time = 0;
            tick();
            ASSERT_TRUE(screen_box.contains(foe().position())) << id << " & " << foe().boss2;
        }
    }
}

}  // namespace
}  // namespace td
