/*
 * Checks how balls react to the elements they meet: collapse into a black hole, tint and longer
 * life, a burst into two balls, or a king ball that fires rays. Balls are made with their elements
 * already held, or given one through meet_element, and the results are read from the ball's fields
 * and from the objects left in the scene. Some reactions come at once and others only after ticks,
 * so those tests run the clock until a bullet appears or the balls are gone.
 */
#include "combat/companions/black_hole.h"
#include "combat/companions/companion.h"
#include "combat/range.h"
#include "frame/palette.h"
#include "run/loadout/items.h"

namespace td {
namespace {

using testing::ElementsAre;

class Elements : public Range {
protected:
    /// Looks at each of the balls' bullets as it is fired, and takes it out of the air, until no ball is left.
    template <class Look>
    void each_shot_until_all_are_gone(Look look) {
        // The lambda runs as the stop condition, so the bullets are looked at each time it is
        // asked. Destroying a bullet after the look keeps it from being counted twice, and balls
        // that never go away fail the expectation.
        EXPECT_TRUE(tick_until([&] {
            for (o_bu& bullet : all<o_bu>()) {
                look(bullet);
                bullet.destroy();
            }
            return !exists<o_jj>();
        }));
    }
};

// Order matters: wind arriving on earth collapses the ball, earth arriving on wind does not. Wind
// that is already held does not prevent it, while water or fire does.
TEST_F(Elements, WindCollapsesABallOnlyWhenItArrivesOnEarthWithoutWaterOrFire) {
    struct Case {
        std::initializer_list<Element> held;
        Element arriving;
        bool collapses;
    };
    // clang-format off
    for (const auto& [held, arriving, collapses] : std::initializer_list<Case>{
             {{elem_earth},             elem_wind,  true},
             {{elem_wind, elem_earth},  elem_wind,  true},
             {{elem_earth, elem_water}, elem_wind,  false},
             {{elem_earth, elem_fire},  elem_wind,  false},
             {{elem_wind},              elem_earth, false},
             {{},                       elem_wind,  false}}) {
        // clang-format on
        SCOPED_TRACE(testing::PrintToString(held));
        o_jj& shooter = ball(held);
        // Read before the meeting, because a collapse removes the ball whose size the hole must
        // take over.
        const double size = shooter.size;
        shooter.meet_element(arriving);
        EXPECT_EQ(exists<ef_blackhole>(), collapses);
        EXPECT_EQ(!exists<o_jj>(), collapses);
        if (const ef_blackhole* hole = find<ef_blackhole>()) {
            EXPECT_EQ(hole->size, size);
            EXPECT_EQ(hole->ltime, 400);
        }
        // The rows share one scene, so a leftover hole or ball would answer the next row's exists
        // checks.
        destroy_all<ef_blackhole>();
        destroy_all<o_jj>();
    }
}

TEST_F(Elements, ANewElementTintsTheBallAndLengthensItsLifeButAnOldOneOrAnEndedLifeTakesNothing) {
    o_jj& shooter = ball();
    const double life = shooter.ptime;
    shooter.meet_element(elem_water);
    EXPECT_EQ(shooter.tint, col_blue);
    EXPECT_EQ(shooter.ptime, life + 60);
    EXPECT_EQ(shooter.size, 0.5);

    shooter.meet_element(elem_earth);
    // The repeated earth adds nothing: two new elements give 2 * 60 = 120 extra life, not 180.
    shooter.meet_element(elem_earth);
    EXPECT_EQ(shooter.tint, col_gold);
    EXPECT_EQ(shooter.ptime, life + 120);
    EXPECT_EQ(shooter.size, 1) << "earth makes it larger";

    // With no life left even a new element is refused, so the flags still show just earth and
    // water.
    shooter.ptime = 0;
    shooter.meet_element(elem_wind);
    EXPECT_THAT(shooter.yuansu, ElementsAre(false, true, true, false));
}

// Fire is already held when it arrives again, yet the fuse returns to 202 after 100 ticks have run
// off it. The ball's life is set 100 beyond the fuse, so the burst comes first.
TEST_F(Elements, EveryFurtherOrbRestartsTheFuseOfWaterAndFire) {
    o_jj& shooter = ball({elem_water, elem_fire});
    EXPECT_EQ(shooter.ptime2, 202);
    EXPECT_EQ(shooter.ptime, 302);
    tick(100);
    EXPECT_FALSE(exists<o_bu>());
    shooter.meet_element(elem_fire);
    EXPECT_EQ(shooter.ptime2, 202);
}

TEST_F(Elements, WaterAndFireBurstIntoTwoPlainBallsAndTheBowDoublesTheirLife) {
    for (const bool bow : {false, true}) {
        // The bow stays for the rest of the test, so the pass without it has to come first.
        if (bow) give_item(item::ribbon_bow);
        // Ends the fuse at once instead of waiting out its 202 ticks.
        ball({elem_water, elem_fire}).ptime2 = 0;
        tick_until([] { return exists<o_bu>(); });
        std::vector<const o_jj*> balls;
        for (const o_jj& made : all<o_jj>()) balls.push_back(&made);
        ASSERT_EQ(balls.size(), 2U);
        for (const o_jj* made : balls) {
            EXPECT_THAT(made->yuansu, ElementsAre(false, false, false, false));
            // The tolerance covers the ticks that pass before the lives are read; 602 is twice
            // 301.
            EXPECT_NEAR(made->ptime, bow ? 602 : 301, 2);
        }
        EXPECT_EQ(find<o_bu>()->type, pbu_plain);
        destroy_all<o_jj>();
        destroy_all<o_bu>();
    }
}

TEST_F(Elements, AKingFiresRaysOfMixedKindsOneInFiveWhiteAndStrongerWithEachMastery) {
    hero().ability = {20, 10, 6, 4};
    std::map<PlayerBulletKind, int> kinds;
    std::map<int, int> tints;
    int shots = 0;
    // Shots of four kings are pooled so that the shares checked below are less at the mercy of
    // chance.
    for (int king = 0; king < 4; ++king) {
        const o_jj& crowned = ball({elem_wind, elem_earth, elem_water, elem_fire});
        EXPECT_TRUE(crowned.king_flag);
        EXPECT_EQ(crowned.tint.packed(), 1) << "a king ball is near-black";
        each_shot_until_all_are_gone([&](const o_bu& bullet) {
            EXPECT_TRUE(bullet.lineshot);
            EXPECT_EQ(bullet.rsp, 35);
            EXPECT_EQ(bullet.xscale, 0.2);
            EXPECT_DOUBLE_EQ(bullet.atkadd, 2);
            ++kinds[bullet.type];
            ++tints[bullet.tint.packed()];
            ++shots;
        });
    }
    EXPECT_GT(shots, 150);
    EXPECT_THAT(kinds, testing::SizeIs(4));
    // An even split would give each kind a quarter of the shots; half of that is demanded, so 160
    // shots need more than 20 of each.
    for (const PlayerBulletKind kind : {pbu_ice, pbu_poison, pbu_burn, pbu_freeze}) EXPECT_GT(kinds[kind], shots / 8);
    EXPECT_THAT(tints, testing::SizeIs(5));
    // The factor 1.0 forces a floating-point division; with integers the share would be cut to 0.
    EXPECT_NEAR(1.0 * tints[colours::white.packed()] / shots, 0.2, 0.07);
}

}  // namespace
}  // namespace td
