/*
 * Checks the wheel that comes up between a beaten boss and the shop: which shops it holds, where
 * its slots stand, what a tap opens and when a thrown gun goes along. Some tests create a wheel
 * just to read its list, others beat a boss and play on frame by frame. Floor, game mode and
 * tutorial step are set before the wheel exists, because its list depends on them.
 */
#include <gmock/gmock.h>

#include "build_settings.h"
#include "run/tutorial.h"
#include "shop/customer.h"
#include "shop/event_wheel.h"

namespace td {
namespace {

struct Wheel : Customer {
    // Needs a wheel to exist, as the result of the search is dereferenced unchecked.
    static sys_event& wheel() { return *find<sys_event>(); }

    void spin_on_floor_50(int thrown_gun = gun::starter) {
        beat_boss(*this, 50);
        // Set before the frames pass, so the wheel already carries the gun when a slot can be
        // tapped.
        wheel().offgun = thrown_gun;
        tick(60);
    }

    /// How often each shop turns up in so many wheels.
    static std::array<int, 6> tally(int floor, int wheels) {
        set_v2s(slot_floor, floor);
        std::array<int, 6> seen{};
        for (; wheels > 0; --wheels) {
            // The shop's enumerator is the index, so the expected arrays below list the shops in
            // the order of the enumeration. Each wheel is destroyed before the next is made.
            for (const ShopType type : create<sys_event>().shops()) ++seen[type];
            destroy_all<sys_event>();
        }
        return seen;
    }
};

TEST_F(Wheel, TheFloorAndTheModeDecideWhichShopsTurnUp) {
    using testing::_, testing::ElementsAre;
    // Allows a fifth either way for shops that come up by chance: 320 in 2000 wheels passes from
    // 257 to 383.
    const auto about = [](int n) { return testing::AllOf(testing::Gt(n * 0.8), testing::Lt(n * 1.2)); };
    if (wheel_offers_all_shops) {
        EXPECT_THAT(tally(7, 20), ElementsAre(20, 20, 20, 20, 20, 20));
        game().g_mode = mode_speed;
        EXPECT_THAT(tally(7, 20), ElementsAre(20, 20, 0, 0, 20, 0));
        return;
    }

    EXPECT_THAT(tally(5, 2000), ElementsAre(2000, about(320), 0, testing::Lt(20), about(180), about(180)));
    EXPECT_THAT(tally(100, 20), ElementsAre(20, 20, 20, testing::Lt(3), 20, 20));
    game().g_mode = mode_speed;
    EXPECT_THAT(tally(50, 20), ElementsAre(20, 20, 0, 0, 20, 0));
}

TEST_F(Wheel, ItsSlotsRingTheMiddleFromTheTopOrFromTheRight) {
    set_v2s(slot_floor, 50);
    game().g_mode = mode_speed;
    const sys_event& three = create<sys_event>();
    EXPECT_THAT(three.shops(), testing::ElementsAre(store_plain, store_outfit, store_black));
    // The slots lie on a circle of radius 250 around (360, 640). An odd number starts at the top,
    // 640 - 250 = 390, and goes on to the left. An even number starts at the right, 360 + 250 =
    // 610.
    for (const auto& [slot, at] : {std::pair{0, Vec2{360, 390}}, {1, Vec2{143.5, 765}}, {2, Vec2{576.5, 765}}}) {
        EXPECT_LT(distance(three.slot_at(slot), at), 0.1) << slot;
    }
    destroy_all<sys_event>();

    game().g_mode = mode_normal;
    const sys_event& many = create<sys_event>();
    EXPECT_GE(many.shops().size(), 5U);
    EXPECT_LT(distance(many.slot_at(0), many.shops().size() == 5 ? Vec2{360, 390} : Vec2{610, 640}), 0.1);
}

TEST_F(Wheel, WithOneShopItIsSkippedAndTheShopWaitsForTheHero) {
    game().g_guide = tut_swap_gun;
    beat_boss(*this, 50);
    tick();
    EXPECT_FALSE(exists<sys_event>());
    EXPECT_EQ(shop().pp, sys_choose::waiting);
    ASSERT_TRUE(tick_until([] { return shop().takes_input(); }));
    EXPECT_GT(hero().x, 480);

    // Creating a wheel pays out the hero's waiting gold even if the wheel is then skipped. As a
    // shop is already there, it must not add a second one.
    hero().p_getgold = 7;
    const double before = gold();
    create<sys_event>();
    EXPECT_EQ(gold(), before + 7);
    tick();
    EXPECT_EQ(count<sys_choose>(), 1);
}

TEST_F(Wheel, ATapOpensThatSlotsShopButSlidingOffDoesNot) {
    spin_on_floor_50(gun::blaze);
    EXPECT_EQ(view().width, 288);
    EXPECT_EQ(view().height, 512);
    press(wheel().slot_at(1));
    drag(screen_centre);
    release();
    EXPECT_FALSE(exists<sys_choose>());

    tap(wheel().slot_at(1));
    ASSERT_TRUE(tick_until([] { return shop().takes_input(); }));
    EXPECT_EQ(shop().shop_type, store_outfit);
    EXPECT_EQ(get_v2s(slot_regold), 3);
    // The wheel carried a thrown gun, but only the plain shop takes it over, and this is the
    // outfit shop.
    EXPECT_FALSE(shop().offer(1).thrown);

    leave_shop(*this);
    EXPECT_EQ(current_floor(), 51);
    EXPECT_FALSE(hero().no_draw_bar);
    EXPECT_EQ(view().box().bottom, screen_height);
    EXPECT_EQ(view().width, screen_width);
}

TEST_F(Wheel, OnlyAThrownGunThatCanBeSoldIsOffered) {
    for (const auto& [gun_id, price] : {std::pair{2, 2}, {44, 50}, {48, 50}, {1, 0}, {49, 0}, {57, 0}, {-3, 0}}) {
        create<sys_event>().offgun = gun_id;
        tick(10);
        // With a single shop the wheel skips itself and may be gone by now, so the tap is made
        // only while there is something to tap.
        if (exists<sys_event>()) tap(wheel().slot_at(0));
        EXPECT_EQ(shop().offer(1).thrown, price > 0) << gun_id;
        EXPECT_EQ(shop().offer(1).thrown ? shop().offer(1).cost : 0, price) << gun_id;
        destroy_all<sys_event>();
        destroy_all<sys_choose>();
    }
}

TEST_F(Wheel, OnlyABossThatRanDryLeavesItsGunInThePlainShop) {
    for (const auto& [rounds_left, chosen, offered] : {std::tuple{50.0, 0, false}, {1.0, 0, true}, {1.0, 1, false}}) {
        skip_to_floor(50, affix::attack_1);
        foe().gunid = gun::blaze;
        foe().gunnum = rounds_left;
        // The boss has to fire its last round itself: the count must drop below 0 before he is
        // killed, or the gun does not count as run dry.
        if (rounds_left < 10) {
            ASSERT_TRUE(tick_until([&] { return foe().gunnum < 0; }, 600)) << "it never fired";
        }
        foe().hp = 0;
        ASSERT_TRUE(tick_until(exists<sys_event>));
        tick(30);
        tap(wheel().slot_at(chosen));
        ASSERT_TRUE(tick_until([] { return shop().takes_input(); }));
        EXPECT_EQ(shop().offer(1).thrown, offered) << rounds_left << " " << chosen;
        EXPECT_EQ(shop().offer(1).thrown && shop().offer(1).id() == gun::blaze, offered);
        leave_shop(*this);
    }
}

TEST_F(Wheel, ItClosesWithoutAShopWhenTheHeroDies) {
    spin_on_floor_50();
    hero().die = die_over;
    tick();
    EXPECT_GT(view().left, 0);
    EXPECT_DOUBLE_EQ(view().top, view().left * 9 / 16) << "the view lets go of the hero at once";
    tick(17);
    EXPECT_FALSE(exists<sys_event>() || exists<sys_choose>());
    EXPECT_EQ(view().width, screen_width);
    EXPECT_EQ(view().top, 0);
}

}  // namespace
}  // namespace td
