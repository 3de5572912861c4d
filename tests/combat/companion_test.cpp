/*
 * Puts companions of the hero and of the enemy on the range and checks how they fire, shield,
 * merge and end. Balls, spirits and the puppet are all o_jj objects, told apart by their type and
 * the elements they carry; a ball with all four elements is a king. Tests create them, run ticks,
 * and then count bullets or read ptime, which is 0 once a ball is spent.
 */
#include "combat/companions/companion.h"

#include "combat/companions/black_hole.h"
#include "combat/range.h"
#include "runtime/fields.h"

namespace td {
namespace {

class Companions : public Range {
protected:
    // Turns a plain ball into a spirit after it was made. Both counters get the same number, so it
    // begins with a full gun.
    static o_jj& spirit(int gun_id, double rounds) {
        o_jj& made = ball();
        made.type = jj_spirit;
        made.gunid = gun_id;
        made.pnum = made.pnummax = rounds;
        return made;
    }

    // Summons a puppet only when the hero has none, so repeated calls give the same one.
    o_jj& puppet() {
        if (!hero().wawa) summon_puppet(hero());
        return *hero().wawa.get();
    }

    // A bullet that is already flying would pass for the first shot, so none may be left over from
    // an earlier step.
    o_bu& first_shot() {
        EXPECT_TRUE(tick_until([] { return exists<o_bu>(); }));
        return *find<o_bu>();
    }

    /// Takes each bullet out of the air as it is fired, until no companion is left.
    int shots_until_all_are_gone() {
        int shots = 0;
        EXPECT_TRUE(tick_until([&] {
            for (o_bu& bullet : all<o_bu>()) {
                EXPECT_EQ(bullet.turn, o_bu::silent_volley);
                // Gone in the tick it was seen, so no bullet is counted twice.
                bullet.destroy();
                ++shots;
            }
            // This waits for every kind of companion, so one that doesn't spend itself, such as
            // the puppet, has to be destroyed beforehand.
            return !exists<o_jj>();
        }));
        return shots;
    }
};

TEST_F(Companions, ASpiritFiresOnceMoreThanItHasRoundsAndNeverProvokes) {
    // The first pair spells out its type because the braces after it take theirs from it. Four
    // rounds give five volleys: 5 bullets from the rifle, 25 from the shotgun, 15 from the burst
    // gun.
    for (const auto& [gun_id, bullets] : {std::pair{int{gun::rifle}, 1}, {gun::shotgun, 5}, {gun::burst_smg, 3}}) {
        spirit(gun_id, 4);
        EXPECT_EQ(shots_until_all_are_gone(), 5 * bullets) << "gun " << gun_id;
    }
}

TEST_F(Companions, ASpiritOfAnyGunFiresAndLeavesTheHerosAttackAlone) {
    set_v2s(slot_atk, 7);
    for (int gun_id = 1; gun_id <= gun_count; ++gun_id) {
        spirit(gun_id, 2).ptime2 = 0;
        EXPECT_GE(shots_until_all_are_gone(), 1) << "gun " << gun_id;
    }
    EXPECT_EQ(get_v2s(slot_atk), 7);
    // The spirit's own gatk counts here, not the 7 in the hero's slot.
    spirit(gun::rifle, 1).gatk = 55;
    EXPECT_EQ(first_shot().atk, 55);
}

TEST_F(Companions, SpiritsOnTheSameSpotMoveApart) {
    const o_jj& one = spirit(gun::rifle, 9);
    const o_jj& other = spirit(gun::rifle, 9);
    tick(2);
    EXPECT_NEAR(distance(one.position(), other.position()), 40, 1);
}

TEST_F(Companions, ABallIsSpentByAShotOfTheOtherSideButAKingIsNot) {
    const o_jj& king = ball({elem_wind, elem_water, elem_earth, elem_fire});
    o_jj& commoner = ball();
    commoner.move_to({100, 300});
    o_jj& hostile = launch_ball(jj_foe_ball, {600, 300}, 0, 0, ball_lifetime);
    hang_enemy_shot(king.position());
    hang_enemy_shot(commoner.position());
    // All three are hit in one tick, and the king uses up the shot at it too, so no bullet is left
    // on either side.
    shoot(hostile.position());
    tick();
    EXPECT_GT(king.ptime, 0);
    EXPECT_EQ(commoner.ptime, 0);
    EXPECT_EQ(hostile.ptime, 0);
    EXPECT_FALSE(exists<ob_bu2>() || exists<o_bu>());
}

// Shares add up: wind's 3, earth's 1 and water's 0.25 make the 4.25 of the three together, and
// fire adds nothing. Reloads don't: those three together take water's 80.
TEST_F(Companions, ElementsShapeABallsShot) {
    struct Case {
        std::initializer_list<Element> elements;
        PlayerBulletKind kind;
        double share, reload, ray_width = 0;
    };
    hero().ability = {10, 20, 5, 20};
    // clang-format off
    for (const Case& c : std::initializer_list<Case>{
             {{},                                  pbu_plain,  0,    40},
             {{elem_wind},                         pbu_poison, 3,    40, 4},
             {{elem_earth},                        pbu_plain,  1,    40},
             {{elem_water},                        pbu_ice,    0.25, 80},
             {{elem_fire},                         pbu_burn,   0,    60},
             {{elem_wind, elem_fire},              pbu_burn,   3,    60, 7},
             {{elem_wind, elem_earth, elem_water}, pbu_freeze, 4.25, 80, 15},
         }) {
        // clang-format on
        SCOPED_TRACE(testing::PrintToString(c.elements));
        o_jj& shooter = ball(c.elements);
        o_bu& bullet = first_shot();
        EXPECT_EQ(bullet.type, c.kind);
        EXPECT_DOUBLE_EQ(bullet.atkadd, c.share);
        EXPECT_EQ(bullet.lineshot ? bullet.line_width : 0, c.ray_width);
        EXPECT_EQ(shooter.ptime2, c.reload);
        EXPECT_EQ(shooter.ptime == 0, bullet.lineshot) << "a ray is the ball's last shot";
        bullet.destroy();
        // Left alive, this ball could fire the shot that the next case takes for its own.
        shooter.destroy();
    }
}

TEST_F(Companions, WindCollapsesEarthAndFireBurstsWater) {
    ball({elem_earth, elem_wind});
    EXPECT_TRUE(exists<ef_blackhole>());
    EXPECT_FALSE(exists<o_jj>());

    ball({elem_earth, elem_water, elem_fire});
    tick(200);
    EXPECT_FALSE(exists<o_bu>());
    first_shot();
    EXPECT_EQ(count<o_jj>(), 3);
}

TEST_F(Companions, AKingGrowsOnTheOtherBallsAndSpendsItselfShotByShot) {
    puppet();
    for (int i = 0; i < 3; ++i) launch_ball(i == 0 ? jj_foe_ball : jj_ball, {100, 100}, 0, 5, ball_lifetime);
    const o_jj& king = ball({elem_wind, elem_water, elem_earth, elem_fire});
    tick(100);
    // The puppet and the king are left. The king has taken in all three balls, the enemy's among
    // them, and addp counts them.
    EXPECT_EQ(count<o_jj>(), 2);
    EXPECT_NEAR(king.xscale, 0.8, 1e-9);
    EXPECT_EQ(king.addp, 3);

    puppet().destroy();
    EXPECT_EQ(shots_until_all_are_gone(), 81);
}

TEST_F(Companions, ThePuppetJoinsInOnlyWhileTheHeroCanSpareRounds) {
    hero().ability = {50, 0, 0, 0};
    puppet().gunid = gun::rifle;
    hero_wawa_fire(hero());
    EXPECT_FALSE(exists<o_bu>());

    give_gun(gun::wasp);
    set_v2s(slot_ammo, 3);
    set_v2s(slot_atk, 41);
    hero_wawa_fire(hero());
    hero_wawa_fire(hero());
    // The first call spent a round, from 3 to 2, and the second was refused at 2. The bullet
    // carries half of the hero's 41, rounded down to 20.
    ASSERT_EQ(count<o_bu>(), 1);
    EXPECT_EQ(find<o_bu>()->atk, 20);
    EXPECT_EQ(get_v2s(slot_ammo), 2);
}

TEST_F(Companions, ATappedPuppetDefendsUntilItIsKnockedAway) {
    hero().ability = {0, 50, 0, 0};
    puppet();
    tick(100);
    tap(puppet().position());
    EXPECT_EQ(puppet().wawa_pp, puppet_battle) << "not ready yet";
    tick(100);
    tap(puppet().position());
    tick(60);
    ASSERT_EQ(puppet().wawa_pp, puppet_defence);

    destroy_all<ob_bu2>();
    // A handle, since the shot will be gone when it is looked at again and a reference couldn't
    // tell.
    const Handle<ob_bu2> shot = hang_enemy_shot(puppet().position() + Vec2{50, 0}, look_1);
    tick();
    EXPECT_FALSE(shot);
    tick(41);
    EXPECT_EQ(puppet().wawa_pp, puppet_battle);
}

TEST_F(Companions, AMergedPuppetShieldsTheHeroThenPaysBack) {
    hero().ability = {0, 0, 80, 0};
    puppet().wawa_pro = 130;
    tick(210);
    tap(puppet().position());
    EXPECT_EQ(hero().hit_reduce, 0.8);

    puppet().wawa_atknum = 3;
    tick(500);
    EXPECT_EQ(puppet().wawa_pp, puppet_counter);
    EXPECT_EQ(hero().hit_reduce, 0);
    // Bullets from before the counter would otherwise pass for its first shot.
    destroy_all<o_bu>();
    EXPECT_TRUE(first_shot().lineshot);
    EXPECT_TRUE(tick_until([&] { return puppet().wawa_pp == puppet_battle; }));
}

TEST_F(Companions, ASavedOneComesBackAsItWasUnlessItsRecordIsUnsound) {
    // One fields method serves both ways; the Fields object decides whether it writes the record
    // or reads it.
    const auto reload = [](o_jj& from, o_jj& into) {
        Record record;
        Fields saving = Fields::saving_to(record);
        from.fields(saving);
        Fields loading = Fields::loading_from(record);
        into.fields(loading);
        return loading.sound();
    };
    o_jj& saved = ball({elem_earth, elem_fire});
    o_jj loaded;
    EXPECT_TRUE(reload(saved, loaded));
    EXPECT_EQ(std::tie(loaded.yuansu, loaded.ptime, loaded.size), std::tie(saved.yuansu, saved.ptime, saved.size));
    // No gun has this id, so loading must report the record as unsound.
    saved.gunid = 999;
    EXPECT_FALSE(reload(saved, loaded));
}

}  // namespace
}  // namespace td
