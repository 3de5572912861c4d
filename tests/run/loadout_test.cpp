/*
 * Checks what guns, outfits, treasures, souls and abilities add to the hero, and when. Most cases
 * equip something through the sparring fixture and read the slots and the hero's fields after the
 * recompute done by s_set_atr. That function takes a Grants value: with given it pays one-off
 * bonuses again, with withheld it just rebuilds the stats. The ability cases need no running fight
 * or prepare their own Duel.
 */
#include "run/loadout/loadout.h"

#include <gmock/gmock.h>

#include <set>

#include "frame/effects/labels.h"
#include "hub/collection.h"
#include "hub/heroes/abilities.h"
#include "hub/heroes/souls.h"
#include "run/loadout/items.h"
#include "run/sparring.h"

namespace td {
namespace {

using testing::ElementsAre;
using Loadout = Sparring;

TEST_F(Loadout, EachPatternFiresItsBulletsForOneRound) {
    struct Case {
        int gun_id;
        std::vector<double> attacks;
    };
    // The length of a list is the number of bullets in a volley and its entries are their attacks.
    // A shotgun's five bullets still cost one round.
    for (const auto& [gun_id, attacks] : {Case{gun::rifle, {20}},
                                          {gun::shotgun, {5, 5, 5, 5, 5}},
                                          {gun::burst_smg, {6, 6, 6}},
                                          {gun::big_head, {39}},
                                          {gun::steady, {23}},
                                          {gun::blaze, {20, 20, 20}},
                                          {gun::devil_fish, {300}}}) {
        give_gun(gun_id);
        EXPECT_EQ(volley(), attacks) << "gun " << gun_id;
        EXPECT_EQ(get_v2s(slot_ammo), gun_stats(gun_id).ammo - 1) << "gun " << gun_id;
    }
}

TEST_F(Loadout, TheMinigunFiresUntilItHasReloaded) {
    give_gun(gun::machine_revolution);
    EXPECT_EQ(volley().size(), 26U);
}

TEST_F(Loadout, EveryFifthSuccubusBulletStealsLife) {
    give_gun(gun::succubus_heart);
    for (int shot = 1; shot <= 10; ++shot) {
        // Skips the reload so that ten shots follow each other directly; clearing the bullets
        // below leaves find one to return.
        hero().nofire = 0;
        fire();
        EXPECT_EQ(find<o_bu>()->type == pbu_vampire, shot % 5 == 0);
        destroy_all<o_bu>();
    }
}

TEST_F(Loadout, StatsAddUpOverGunOutfitAndTreasures) {
    give_gun(gun::wasp);
    wear(outfit::detective, outfit::detective);
    give_item(item::strength_essence);
    give_item(item::sense_essence);
    EXPECT_EQ(get_v2s(slot_atk), 55);
    EXPECT_EQ(hero().r_gunlen, 470);
    EXPECT_EQ(hero().jumpv, 30);

    wear(0, 0);
    // Without the detective set the reach drops by 100, while the gun and treasures keep theirs.
    EXPECT_EQ(hero().r_gunlen, 370);
}

TEST_F(Loadout, GrantsRepeatOnlyWhenAskedForAndGainsOutlastARecompute) {
    wear(outfit::nurse, outfit::nurse);
    // Wearing the set pays nothing by itself; the two explicit grants below pay 5 each, 100 to
    // 110.
    EXPECT_EQ(get_v2s(slot_hp), 100);
    s_set_atr(hero(), Grants::given);
    s_set_atr(hero(), Grants::given);
    EXPECT_EQ(get_v2s(slot_hp), 110);

    wear(outfit::pilot, 0);
    s_set_atr(hero(), Grants::given);
    wear(0, 0);
    // The pilot's gain was granted while worn, so it must survive the recompute that follows
    // taking the piece off.
    EXPECT_EQ(get_v2s(slot_atk), 25);
}

TEST_F(Loadout, AnUnknownGunHasTheStartersRowAndTheDragonEyeGrowsWithTheFloor) {
    for (const int unknown : {0, -3, 57, 60}) {
        const GunStats stats = gun_stats(unknown);
        EXPECT_EQ(std::tuple(stats.attack, stats.reload, stats.perception, stats.sweep, stats.ammo),
                  std::tuple(10, 0.2, 130, 0.02, 0))
            << unknown;
        EXPECT_TRUE(s_is_usegun(unknown));
    }

    give_gun(gun::demon_dragon_eye);
    EXPECT_EQ(get_v2s(slot_atk), 6);
    EXPECT_EQ(get_v2s(slot_ammo), 0);
    EXPECT_EQ(hero().base_gunid, gun::demon_dragon_eye);
    foe().hp = 0;
    tick_until([&] { return current_floor() == 2; });
    // The gun adds 6 attack a floor: 6 on the first, 12 on the second, 600 on the hundredth. The
    // recompute below must not add the step twice.
    EXPECT_EQ(get_v2s(slot_atk), 12);
    s_set_atr(hero(), Grants::withheld);
    EXPECT_EQ(get_v2s(slot_atk), 12);
    set_v2s(slot_floor, 100);
    EXPECT_EQ(gun_stats(gun::demon_dragon_eye).attack, 600);
}

TEST_F(Loadout, GrantsAreShownAndNeverLeaveTheHeroLifelessOrTouchTheRounds) {
    wear(outfit::nurse, outfit::nurse);
    // Clears the numbers already on screen, so the set below holds just those of this grant: 1 and
    // 4, together the 5 gained.
    destroy_all<ef_num>();
    s_set_atr(hero(), Grants::given);
    EXPECT_EQ(get_v2s(slot_hp), 105);
    std::multiset<double> shown;
    for (const ef_num& number : all<ef_num>()) shown.insert(number.num);
    EXPECT_EQ(shown, (std::multiset<double>{1, 4}));

    give_gun(gun::rifle);
    set_v2s(slot_ammo, 7);
    set_v2s(slot_hp, 0);
    wear(outfit::veteran, outfit::veteran);
    s_set_atr(hero(), Grants::given);
    // Health was set to 0 beforehand, and the grant has to leave at least 1 point.
    EXPECT_EQ(get_v2s(slot_hp), 1);
    EXPECT_EQ(get_v2s(slot_ammo), 7);
}

TEST_F(Loadout, WithoutAHeroNoPieceOrSetIsWorn) {
    wear(outfit::devil, outfit::devil);
    give_gun(gun::devil_fish);
    ASSERT_TRUE(s_is_devil());
    take_hit(1e6);
    tick_until([&] { return !exists<player>() || hero().die == die_over; });
    destroy_all<player>();
    EXPECT_FALSE(s_out_isex(outfit::devil) || s_playerHead(outfit::devil) || s_playerBody(outfit::devil) ||
                 s_is_devil() || s_item_have(item::ability_essence));
    EXPECT_EQ(get_item_mnum(), 0);
}

TEST_F(Loadout, SuspensionStopsASetsPowerButNotItsStats) {
    wear(outfit::expert, outfit::expert);
    hero().limit_time = 100;
    s_set_atr(hero(), Grants::withheld);
    EXPECT_FALSE(s_out_isex(outfit::expert));
    // The set counts as not worn while suspended, yet its 0.9 on r_asp must remain after the
    // recompute.
    EXPECT_NEAR(hero().r_asp, 0.9, tolerance);
}

TEST_F(Loadout, PillsMakeSlowMotionSlowerAndLonger) {
    give_item(item::pill);
    give_item(item::pill);
    wear(outfit::stranger, outfit::stranger);
    hero().s_do_supertime();
    EXPECT_NEAR(game().GAME_SPEED, 0.24, tolerance);
    EXPECT_NEAR(hero().supertimeMAX, 600, tolerance);
}

TEST_F(Loadout, TreasuresAreCountedButIdleDuringAPause) {
    give_item(item::fancy_hat);
    press_back();
    // Pausing takes the player out of the game, which is why the count stays 1 while the effect
    // reads 0.
    ASSERT_FALSE(exists<player>());
    EXPECT_EQ(s_item_num(item::fancy_hat), 1);
    EXPECT_EQ(s_item_do(item::fancy_hat), 0);
}

TEST_F(Loadout, ANewPlayerOwnsTwelveGunsAndTenSets) {
    const Collection owned = s_get_db_item();
    EXPECT_EQ(std::ranges::count(owned.db_gun, 0), 12);
    EXPECT_EQ(std::ranges::count(owned.db_out, 0), 10);
}

TEST_F(Loadout, SoulsStayInsideTheirRecord) {
    // Two of the five pairs are inside the record, (1, 1) and (50, 48). Boss 51, boss 0 and gun 99
    // must be ignored without lengthening the stored string.
    for (const auto& [boss, gun_id] : {std::pair{1, 1}, {50, 48}, {51, 1}, {0, 1}, {1, 99}})
        hero_set_soul(boss, gun_id);
    EXPECT_EQ(SC_INI_STR_R("soul", "").size(), 2500U);
    EXPECT_EQ(hero_soul_num(), 2);
    EXPECT_TRUE(hero_get_soul(50, 48));
    EXPECT_FALSE(hero_get_soul(2, 49));
    // The bonus starts at the 51st soul with 0.25 and reaches 3 by 2000. At 50 one more is needed,
    // at 51 another 50, and at the top 0.
    EXPECT_THAT((std::array{hero_soul_atk(50), hero_soul_atk(51), hero_soul_atk(2000)}), ElementsAre(0, 0.25, 3));
    EXPECT_THAT((std::array{hero_soul_next(50), hero_soul_next(51), hero_soul_next(2000)}), ElementsAre(1, 50, 0));
}

TEST(Abilities, PricesJumpAtTheSixthAndEleventhLevels) {
    // The argument is the level already reached, so 5 asks for the price of the sixth level and 10
    // for the eleventh.
    const auto prices = [](int price_class) {
        return std::array{s_getAbilityCost(price_class, 4), s_getAbilityCost(price_class, 5),
                          s_getAbilityCost(price_class, 10), s_getAbilityCost(price_class, 19)};
    };
    EXPECT_THAT(prices(price_flat), ElementsAre(35, 40, 65, 110));
    EXPECT_THAT(prices(price_low), ElementsAre(50, 120, 250, 700));
    EXPECT_THAT(prices(price_high), ElementsAre(100, 250, 600, 1500));
    EXPECT_EQ(s_getAbilityValue(36, 20), 0);
}

TEST(Abilities, TheElderWithHisKeyStartsWithTheMinutesTwoGuns) {
    Duel duel;
    // The clock is moved before the run starts, since the two guns depend on the minute.
    duel.fake.clock.now += 90;
    duel.store("g_hero", hero_elder);
    duel.store("canbe_use3", 1);
    duel.store("abi_12", 10);
    duel.start_run();
    EXPECT_THAT(duel.hero().com_gun, ElementsAre(SC_INI_R("change_wepon", 0), SC_INI_R("change_wepon2", 0)));
    EXPECT_TRUE(within(game().g_gunid, 2, 8));
    EXPECT_EQ(get_v2s(slot_atk), 30 + gun_stats(game().g_gunid).attack);
}

}  // namespace
}  // namespace td
