/*
 * Checks the flight of the player's bullets: missing, bouncing, keeping to the time scale, and
 * dealing with enemy shots on the way. Unlike a hit landed by hand, these bullets are moved by
 * ticks and find their own contacts. Bullets adds a volley that is sure to miss, for watching how
 * the enemy answers.
 */
#include "combat/companions/black_hole.h"
#include "combat/range.h"
#include "frame/effects/labels.h"

namespace td {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Bullets : public Range {
protected:
    /// Lets a volley of five leave the room one after another, and lists the marks that popped up over the enemy.
    std::vector<std::string> marks_after_missing(PlayerBulletKind first_kind = pbu_plain) {
        // All five start above the top edge, 15 apart. The first is the highest and so the first
        // to leave, which is why its kind is the one that varies.
        for (int i = 0; i < 5; ++i) shoot({360, -90 + 15.0 * i}, 90, 20).type = i == 0 ? first_kind : pbu_plain;
        tick(7);
        EXPECT_FALSE(exists<o_bu>());
        std::vector<std::string> marks;
        for (const o_text& mark : all<o_text>()) marks.push_back(mark.text);
        // Cleared so that the next volley reports only its own marks.
        destroy_all<o_text>();
        return marks;
    }
};

TEST_F(Bullets, AMissedVolleyDrawsOneAnswerFromAnEnemyThatCanGiveIt) {
    foe().gunid = gun::wasp;
    EXPECT_THAT(marks_after_missing(), ElementsAre("!"));
    // Range keeps the enemy from firing by itself, so this one bullet is the answer to the volley.
    EXPECT_EQ(count<ob_bu2>(), 1);
    destroy_all<ob_bu2>();
    EXPECT_THAT(marks_after_missing(pbu_quiet), ElementsAre("?", "!"));
    foe().freeze = 100;
    EXPECT_THAT(marks_after_missing(), IsEmpty());
    foe().destroy();
    EXPECT_THAT(marks_after_missing(), IsEmpty());
}

// The share settles first and loses its fraction: 10 x 1.55 = 15.5 becomes 15. Resistance then
// works on 15, giving 30 when doubled, where 15.5 would give 31, and 8 when halved from 7.5.
TEST_F(Bullets, TheAttackSettlesByShareThenByResistance) {
    for (const auto& [resistance, damage] : {std::pair{-1, 15}, {0, 15}, {1, 30}, {2, 8}}) {
        open();
        foe().boss_res = resistance;
        o_bu& bullet = shoot_at_feet();
        bullet.res = 0;
        bullet.atkadd = 0.55;
        tick_until_no<o_bu>();
        EXPECT_EQ(damage_done(), damage) << "resistance " << resistance;
    }
}

TEST_F(Bullets, AFastOneDoesNotSkipTheEnemy) {
    // From 200 away, steps of 75 stop 50 short of the enemy's position and then 25 beyond it, so
    // the path between has to be tested too.
    shoot_at_feet().rsp = 75;
    tick_until_no<o_bu>();
    EXPECT_EQ(damage_done(), 10);
}

TEST_F(Bullets, TheyKeepToTheTimeScale) {
    const o_bu& bullet = shoot(open_air, 0, 20);
    game().GAME_SPEED = 0;
    tick(5);
    EXPECT_EQ(bullet.position(), open_air);
    hero().supertime = 100;
    game().GAME_SPEED = 0.3;
    tick(5);
    // Five ticks of 20 at a speed of 0.3 make 30; the hero's supertime does not hurry the bullet.
    EXPECT_NEAR(bullet.x, open_air.x + 30, 1e-9);
}

// The fraction is cut at every bounce, so errors would pile up: 196 x 1.4 = 274.4 becomes 274, and
// 274 x 1.4 = 383.6 becomes 383.
TEST_F(Bullets, EachBounceAddsTwoFifths) {
    o_bu& bullet = shoot(open_air, 0, 20);
    bullet.atk = 100;
    bullet.bounce_times = 5;
    for (const double attack : {140, 196, 274, 383, 536}) {
        // The bounces left are noted when the wait begins, so each round of the loop ends at the
        // very next bounce.
        tick_until([&, left = bullet.bounce_times] { return bullet.bounce_times < left; });
        EXPECT_EQ(bullet.atk, attack);
    }
    EXPECT_TRUE(tick_until_no<o_bu>());
}

TEST_F(Bullets, ASharpshootersShotComesRoundToTheEnemy) {
    wear(outfit::sharpshooter, outfit::sharpshooter);
    for (const auto motion : {o_bu::straight, o_bu::falling}) {
        // Life is restored so that the second motion can't pass on the damage of the first.
        foe().hp = full_life;
        o_bu& bullet = shoot({360, 600}, 150, 20);
        bullet.stype = motion;
        bullet.atk = 100;
        EXPECT_TRUE(tick_until_no<o_bu>());
        EXPECT_GT(damage_done(), 0) << "motion " << motion;
    }
}

TEST_F(Bullets, AChainLinkErasesEvenToughShotsUntilItWearsOut) {
    const o_bu& first = shoot({100, 300});
    shoot({600, 300}).line = first;
    for (int i = 0; i < 8; ++i) hang_enemy_shot({200 + 30.0 * i, 300}, look_1, ob_bu2::uncancellable);
    tick(3);
    EXPECT_EQ(count<ob_bu2>(), 3);  // Five are erased, and the sixth breaks the link.
}

TEST_F(Bullets, AShieldBulletErasesOnlyPlainCancellableShots) {
    const Handle<ob_bu2> plain = hang_enemy_shot(open_air);
    hang_enemy_shot(open_air, look_2);
    hang_enemy_shot(open_air, look_plain, ob_bu2::uncancellable);
    shoot(open_air - Vec2{100, 0}, 0, 20).type = pbu_shield;
    tick(10);
    // The handle tells which of the three shots is gone; the count alone could not.
    EXPECT_FALSE(plain);
    EXPECT_EQ(count<ob_bu2>(), 2);
    EXPECT_TRUE(exists<o_bu>());
}

TEST_F(Bullets, AVoidBulletOpensOneHoleHoweverManyShotsItMeets) {
    for (int i = 0; i < 3; ++i) hang_enemy_shot(open_air);
    shoot(open_air).type = pbu_blackhole;
    tick();
    EXPECT_EQ(count<ef_blackhole>(), 1);
    EXPECT_FALSE(exists<o_bu>());
}

}  // namespace
}  // namespace td
