/*
 * Tests the record of collected souls, one stored string with a digit for each pair of boss and
 * gun, and the damage bonus that their number earns. The place of a pair is (boss - 1) * 50 + gun
 * - 1, which makes 2500 places for 50 of each. The functions under test read, set and count these
 * digits, and the tests write the string directly to try missing, short and overlong records. At
 * the end the soul pearl's card has to show the same tiers.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "frame/ids.h"
#include "frame/settings.h"
#include "harness/sitting.h"
#include "hub/heroes/souls.h"
#include "hub/screens/info_card.h"

namespace td {
namespace {

class Souls : public testing::Test, public Sitting {
protected:
    void SetUp() override { launch_to_title(); }

    static std::string record() { return SC_INI_STR_R("soul", "none"); }
};

TEST(SoulTiers, EachTierAddsItsShareAndTellsHowManyMoreRaiseIt) {
    // Each tier is tried at its edges: 51 and 100 souls both give 0.25, and at 100 one more soul
    // makes 101 and 0.5. From 1501 on nothing remains to be reached, so the number still needed is
    // 0.
    struct Row {
        int souls;
        double bonus;
        int more;
    };
    // clang-format off
    for (const auto& [souls, bonus, more] : std::initializer_list<Row>{
             {0, 0, 51},      {50, 0, 1},      {51, 0.25, 50},  {100, 0.25, 1}, {101, 0.5, 100}, {200, 0.5, 1},
             {201, 1, 200},   {400, 1, 1},     {401, 1.5, 300}, {700, 1.5, 1},  {701, 2, 300},   {1000, 2, 1},
             {1001, 2.5, 500}, {1500, 2.5, 1}, {1501, 3, 0},    {2500, 3, 0}}) {
        // clang-format on
        EXPECT_EQ(hero_soul_atk(souls), bonus) << souls;
        EXPECT_EQ(hero_soul_next(souls), more) << souls;
    }
}

TEST_F(Souls, TheFirstSoulMakesTheRecordAndEachHasItsOwnPlace) {
    EXPECT_EQ(record(), "none");
    EXPECT_FALSE(hero_get_soul(1, 1));
    EXPECT_EQ(hero_soul_num(), 0);

    hero_set_soul(1, 1);
    ASSERT_EQ(record().size(), 2500U);
    EXPECT_EQ(hero_soul_num(), 1);
    hero_set_soul(50, 48);
    // Setting the same soul again changes nothing, so the count below is 3 and not 4.
    hero_set_soul(50, 48);
    hero_set_soul(2, 3);
    const std::string taken = record();
    EXPECT_EQ(taken.find_first_not_of('0'), 0U);
    // Boss 2 with gun 3 is at 1 * 50 + 2 = 52, and boss 50 with gun 48 at 49 * 50 + 47 = 2497.
    EXPECT_EQ(taken.find('1', 1), 52U);
    EXPECT_EQ(taken.find_last_of('1'), 2497U);
    EXPECT_EQ(hero_soul_num(), 3);
    EXPECT_TRUE(hero_get_soul(2, 3));
    EXPECT_FALSE(hero_get_soul(3, 2));
}

TEST_F(Souls, ABossPastTheLineUpHasNoSoulToTakeEvenBeforeTheRecordExists) {
    // A pair outside 1 to 50 reads as already taken, and setting it is ignored. Without that
    // check, boss 1 with gun 51 would land on place 50, which belongs to boss 2 with gun 1.
    for (const auto& [boss, gun_id] : {std::pair{51, 1}, {60, 30}, {0, 1}, {1, 0}, {1, 51}}) {
        EXPECT_TRUE(hero_get_soul(boss, gun_id)) << boss << ", " << gun_id;
        hero_set_soul(boss, gun_id);
    }
    EXPECT_EQ(record(), "none");
}

TEST_F(Souls, AShortRecordCountsWhatItHoldsAndGrowsToItsFullLength) {
    SC_INI_STR_W("soul", "0110");
    // Gun 5 of boss 1 is at place 4, just past the four digits. Places beyond the end read as
    // taken, although the count includes only digits that are there.
    EXPECT_THAT((std::array{hero_get_soul(1, 1), hero_get_soul(1, 2), hero_get_soul(1, 5), hero_get_soul(9, 9)}),
                testing::ElementsAre(false, true, true, true));
    EXPECT_EQ(hero_soul_num(), 2);

    hero_set_soul(1, 5);
    EXPECT_EQ(record().size(), 2500U);
    EXPECT_TRUE(record().starts_with("01101"));
    // The record has been filled up with zeros, so a place that read as taken before is now free.
    EXPECT_FALSE(hero_get_soul(9, 9));
}

TEST_F(Souls, ALongerRecordKeepsItsLengthAndEverySoulInIt) {
    // The two extra digits belong to no pair of boss and gun, but they are counted and must
    // survive a write.
    SC_INI_STR_W("soul", std::string(2500, '0') + "11");
    EXPECT_EQ(hero_soul_num(), 2);
    hero_set_soul(1, 1);
    EXPECT_EQ(record().size(), 2502U);
    EXPECT_EQ(hero_soul_num(), 3);
}

TEST_F(Souls, TheSoulPearlsCardShowsTheShareAndTheWayToTheNextTier) {
    for (const auto& [souls, share, more] : {std::tuple{50, "0%", 1}, {51, "25%", 50}, {1501, "300%", 0}}) {
        SC_INI_STR_W("soul", std::string(souls, '1') + std::string(2500 - souls, '0'));
        open_item_card(item::soul_pearl);
        tick(30);
        EXPECT_TRUE(shows(share)) << souls;
        EXPECT_TRUE(shows(fmt::format("-已收集 {} 个灵魂-", souls)));
        EXPECT_TRUE(shows(fmt::format("-再收集 {} 个灵魂提升伤害-", more)));
        // Without this the card of one round would still be there to show its text in the next.
        destroy_all<ui_3dinfo>();
    }
}

}  // namespace
}  // namespace td
