/*
 * Checks how gold and treasure are dropped, split, merged, left lying and collected. Loot picks
 * the floor so that a boss pays a known sum, then reads the worth of the coins, or sends them to
 * the hero and reads what reached the slots.
 */
#include "combat/loot.h"

#include "combat/range.h"
#include "online/net.h"
#include "run/loadout/items.h"

namespace td {
namespace {

class Loot : public Range {
protected:
    /// A boss is worth a third of its floor.
    void drop(int gold) {
        set_v2s(slot_floor, 3 * gold);
        s_out_coin(foe(), coins_boss);
    }

    static std::vector<double> coins() {
        std::vector<double> worths;
        for (const o_gold& coin : all<o_gold>()) worths.push_back(coin.num);
        return worths;
    }

    /// As after a boss.
    void collect_everything() {
        // Coins left alone merely lie there; full alpha and a true type set them flying to the
        // hero.
        for (o_gold& coin : all<o_gold>()) {
            coin.alpha = 1;
            coin.type = true;
        }
        EXPECT_TRUE(tick_until_no<o_gold>());
    }
};

// The fraction is cut after each factor: 117 x 1.5 = 175.5 becomes 175, and 262.5 becomes 262.
// Carried along, it would end at 263.
TEST_F(Loot, GoldIsScaledThenSplitIntoTheLargestCoins) {
    online().enemy_data[4] = 1.5;
    wear(outfit::merchant, outfit::merchant);
    drop(117);  // 175, then 262.
    EXPECT_THAT(coins(), testing::ElementsAre(100, 100, 50, 10, 1, 1));
}

// The factor stops at 100, so 10 gold becomes 1000, paid as ten coins of 100.
TEST_F(Loot, AServedFactorPastAHundredPaysAHundredfold) {
    online().enemy_data[4] = 1e6;
    drop(10);
    EXPECT_EQ(count<o_gold>(), 10);
    EXPECT_THAT(coins(), testing::Each(100));
}

TEST_F(Loot, MergingLosesNoGoldAndMakesNone) {
    for (int i = 0; i < 12; ++i, tick(7)) drop(19);
    tick(300);
    EXPECT_LE(count<o_gold>(), 40);
    collect_everything();
    EXPECT_EQ(get_v2s(slot_gold), 12 * 19);
}

TEST_F(Loot, CoinsLieAndScrollWithTheTowerUntilTheFloorIsWon) {
    const o_gold& coin = c_gold(hero().position(), player::location_y);
    tick(200);
    EXPECT_EQ(coin.alpha, 0.2);
    const double resting = coin.y;
    // Scrolling the tower by 50 must carry the coin along by just as much, without collecting it.
    game().gy += 50;
    tick();
    EXPECT_EQ(coin.y, resting + 50);
    EXPECT_EQ(get_v2s(slot_gold), 0);
}

TEST_F(Loot, ATreasureSlowsTheWorldOnlyWhileItFlies) {
    s_out_item(foe().position(), item::cloak, foe().local_y);
    find<o_gold>()->alpha = 1;
    find<o_gold>()->type = true;
    EXPECT_TRUE(tick_until([] { return game().GAME_SPEED == 0.1; }));
    collect_everything();
    EXPECT_EQ(s_item_num(item::cloak), 1);
    EXPECT_EQ(game().GAME_SPEED, 1);
}

TEST_F(Loot, AHeartHealsOnceAndLetsTheBulletsBy) {
    for (int i = 0; i < 3; ++i) give_item(item::life_heart);
    create<obj_heart>(open_air);
    // Both bullets lie on the heart in the same tick, and neither may be used up by it.
    shoot(open_air);
    shoot(open_air);
    tick();
    EXPECT_THAT(get_v2s(slot_hp), testing::AnyOf(103, 106));
    EXPECT_EQ(count<o_bu>(), 2);
}

}  // namespace
}  // namespace td
