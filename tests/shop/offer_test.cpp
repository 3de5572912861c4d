/*
 * Checks how offers are drawn, priced and bought, without opening a shop. The tests either sample
 * draw_offer thousands of times and look at the ids or amounts that came up, build single offers
 * with make_offer, or buy straight through s_choose. What comes out depends on state of the run:
 * the floor, the purchase levels, the guns owned in the collection, and what the hero carries and
 * wears. Within a test the order of statements therefore matters, as each purchase changes what
 * the next one meets.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "hub/collection.h"
#include "run/loadout/items.h"
#include "shop/customer.h"
#include "shop/purchase.h"

namespace td {
namespace {

using testing::AllOf, testing::ElementsAre, testing::Gt, testing::Le;

struct Offers : Customer {
    // Some tests compare the exact set of what was drawn, so the sample has to be large enough for
    // everything possible to turn up. Over 47 treasures, 3000 draws would be about 64 each if all
    // were equally likely.
    static std::vector<Offer> draw_many(ShopType shop, int refreshes = 0) {
        std::vector<Offer> offers(3000);
        for (Offer& offer : offers) offer = draw_offer(shop, refreshes);
        return offers;
    }

    static std::set<int> ids(ShopType shop, OfferKind kind, int refreshes = 0) {
        std::set<int> found;
        for (const Offer& offer : draw_many(shop, refreshes)) {
            if (offer.type == kind) found.insert(offer.id());
        }
        return found;
    }

    // Smallest and largest entry, as a set is sorted. It must not be empty, because both iterators
    // are dereferenced unchecked.
    static std::pair<int, int> span(const std::set<int>& found) { return {*found.begin(), *found.rbegin()}; }

    void buy(OfferKind kind, int value) { s_choose(hero(), {.type = kind, .sp = value}); }

    /// What buying something adds to the hero's life, attack and ammunition.
    std::array<double, 3> gains(OfferKind kind, int value) {
        const std::array before{get_v2s(slot_hp), get_v2s(slot_atk), get_v2s(slot_ammo)};
        buy(kind, value);
        return {get_v2s(slot_hp) - before[0], get_v2s(slot_atk) - before[1], get_v2s(slot_ammo) - before[2]};
    }
};

// Neighbouring values pin the price steps: gun 8 costs 10 and gun 9 costs 25, so a step lies
// between them. A higher number need not be dearer, as treasure 40 costs 800 and treasure 41 costs
// 150. The shop matters too: the same treasure 40 costs 7 in the lucky shop.
TEST_F(Offers, PricesFollowTheTierAndTheShop) {
    struct Case {
        ShopType shop;
        OfferKind kind;
        int value, price;
    };
    // clang-format off
    for (const auto [shop, kind, value, price] : std::to_array<Case>({
        {store_plain, offer_gun,            8,  10},
        {store_plain, offer_gun,            9,  25},
        {store_plain, offer_gun,           40, 100},
        {store_black, offer_gun,           41, 375},
        {store_black, offer_outfit,         6,  37},
        {store_plain, offer_outfit,       105,  10},
        {store_plain, offer_outfit,       126, 250},
        {store_plain, offer_item,          40, 800},
        {store_plain, offer_item,          41, 150},
        {store_plain, offer_gun_level,      3,  40},
        {store_plain, offer_outfit_level,   4, 200},
        {store_lucky, offer_item,          40,   7},
        {store_chest, offer_gun,           48,   0},
    })) EXPECT_EQ(make_offer(shop, kind, value).cost, price) << kind << " " << value;
    // clang-format on
}

TEST_F(Offers, EveryShopDrawsOnlyWhatCanBeSoldAtEveryLevel) {
    set_v2s(slot_floor, 400);
    // The rifle lets ammunition come up among the offers, which a gun that takes none would keep
    // out.
    give_gun(gun::rifle);
    game().g_mode = mode_arcade;
    for (int level = tier_c; level <= tier_x; ++level) {
        set_purchase_level(Gear::guns, level);
        set_purchase_level(Gear::outfits, level);
        for (int shop = store_plain; shop <= store_chest; ++shop) {
            EXPECT_TRUE(std::ranges::all_of(draw_many(static_cast<ShopType>(shop), 4 * level), &Offer::valid));
        }
    }
}

TEST_F(Offers, AmountsGrowWithTheFloor) {
    set_v2s(slot_floor, 5);
    EXPECT_THAT(ids(store_plain, offer_hp), ElementsAre(2));
    EXPECT_THAT(ids(store_chest, offer_atk), ElementsAre(6));
    EXPECT_THAT(ids(store_plain, offer_ammo), ElementsAre()) << "not for a gun that takes none";
    give_gun(gun::rifle);
    EXPECT_EQ(span(ids(store_plain, offer_ammo)), std::pair(10, 20));
    set_v2s(slot_floor, 300);
    // The largest amount seen in a sample may fall a little short of the largest possible one, so
    // it is held between two bounds and not matched exactly.
    EXPECT_THAT(span(ids(store_plain, offer_hp)).second, AllOf(Gt(40), Le(44)));
    EXPECT_THAT(span(ids(store_lucky, offer_hp)).second, AllOf(Gt(120), Le(144)));
}

TEST_F(Offers, OnlyTheBlackMarketAndTheChestSellWhatIsNotOwned) {
    for (int id = 2; id <= gun_count; ++id) SC_INI_W(numbered_key("db_gun", id), not_owned);
    EXPECT_THAT(ids(store_plain, offer_gun), ElementsAre());
    // Gun 30 is owned like the other two, yet the plain shop leaves it out at tier_a. The black
    // market and the chest draw from 17 upward whether or not a gun is owned, the chest as far as
    // 40.
    for (const int id : {3, 20, 30}) s_set_db_gun(id, 3);
    set_purchase_level(Gear::guns, tier_a);
    EXPECT_THAT(ids(store_plain, offer_gun), ElementsAre(3, 20));
    EXPECT_THAT(ids(store_plain, offer_gun, 2), ElementsAre(20)) << "refreshing leaves the weakest out";
    EXPECT_EQ(make_offer(store_plain, offer_gun, 20).level, 3);
    EXPECT_EQ(span(ids(store_black, offer_gun)), std::pair(17, 24));
    EXPECT_EQ(span(ids(store_chest, offer_gun)), std::pair(17, 40));
}

TEST_F(Offers, AFreshShopLeansTowardTheBestGunOfTheLevel) {
    for (int id = gun::wasp; id <= 8; ++id) s_set_db_gun(id, 0);
    std::map<int, int> seen;
    int guns = 0;
    // Counts guns and not draws, so the shares below are shares among guns and the sample size is
    // fixed.
    while (guns < 20000) {
        const Offer offer = draw_offer(store_plain, 0);
        if (offer.type == offer_gun) ++seen[offer.id()], ++guns;
    }
    // An even draw over guns 2 to 8 would give each 1/7, or about 0.14. With 20000 guns a share of
    // 0.51 has a standard deviation near 0.0035, so a tolerance of 0.02 leaves ample room for
    // chance.
    EXPECT_NEAR(seen[8] / 20000.0, 0.51, 0.02);
    EXPECT_NEAR(seen[7] / 20000.0, 0.18, 0.015);
    EXPECT_NEAR(seen[2] / 20000.0, 1 / 63.0, 0.004);
    EXPECT_EQ(seen.size(), 7U);
}

TEST_F(Offers, DrawsCompleteKeptSetsAndSkipTreasuresThatDoNotStack) {
    set_kept_offer(1, make_offer(store_plain, offer_outfit, outfit::nurse));
    // One comparison covers both cases: an outfit must be a head, the half that the kept nurse
    // body lacks, and any other kind must not pass for one.
    for (const Offer& offer : draw_many(store_outfit)) ASSERT_EQ(offer.is_head(), offer.type == offer_outfit);

    EXPECT_EQ(ids(store_treasure, offer_item).size(), 47);
    give_item(item::proud_heart);
    EXPECT_FALSE(ids(store_treasure, offer_item).contains(item::proud_heart));
}

TEST_F(Offers, BuyingGearMovesThePurchaseLevels) {
    for (const auto [before, gun_id, after] : {std::array{0, 2, 1}, {3, 30, 4}, {3, 20, 3}, {1, 48, 2}, {4, 45, 0}}) {
        set_purchase_level(Gear::guns, before);
        buy(offer_gun, gun_id);
        EXPECT_EQ(purchase_level(Gear::guns), after) << gun_id;
    }
    // The head comes first and leaves the level alone; only the body that completes the set moves
    // it. With set 1 the level stays 0 after the head and becomes 1 after the body, while set 28
    // lowers it from 4 to 3. The last line sent to the host has to agree each time.
    for (const auto [before, set, after] : {std::array{0, 1, 1}, {1, 5, 1}, {4, 20, 4}, {4, 28, 3}}) {
        set_purchase_level(Gear::outfits, before);
        buy(offer_outfit, set + head_piece);
        EXPECT_EQ(purchase_level(Gear::outfits), before) << "half a set";
        EXPECT_EQ(fake.host.lines.back(), "elv:" + std::to_string(before));
        buy(offer_outfit, set);
        EXPECT_EQ(purchase_level(Gear::outfits), after) << set;
        EXPECT_EQ(fake.host.lines.back(), "elv:" + std::to_string(after));
    }
}

TEST_F(Offers, AGunWithoutAmmunitionWaitsBehindOneWith) {
    buy(offer_gun, gun::sand_eagle);
    EXPECT_EQ(game().g_gunid, gun::sand_eagle);
    buy(offer_gun, gun::rifle);
    EXPECT_EQ(get_v2s(slot_ammo), 15);

    set_purchase_level(Gear::guns, tier_s);
    buy(offer_gun, gun::demon_dragon_eye);
    EXPECT_EQ(purchase_level(Gear::guns), tier_b);
    // This last purchase replaces neither gun: the rifle with its rounds stays in hand, and
    // demon_dragon_eye stays the base gun.
    buy(offer_gun, gun::sand_eagle);
    EXPECT_EQ(game().g_gunid, gun::rifle);
    EXPECT_EQ(hero().base_gunid, gun::demon_dragon_eye);
}

TEST_F(Offers, ASetBringsOneTreasureInARun) {
    const int before = get_item_mnum();
    // The first two pieces are the halves of one set. Body 2 breaks it up and the second 7
    // completes it again, which brings no second treasure although both bodies are tallied.
    for (const int piece : {107, 7, 2, 7}) buy(offer_outfit, piece);
    EXPECT_EQ(get_item_mnum(), before + 1);
    EXPECT_EQ(hero().shop[tally_bodies + 7], 2);
}

TEST_F(Offers, OutfitsAndTreasuresAddToAPurchase) {
    give_gun(gun::rifle);
    wear(outfit::stranger, outfit::half_dragon);
    EXPECT_THAT(gains(offer_hp, 12), ElementsAre(31, 0, 0));
    wear(outfit::half_dragon, outfit::convict);
    EXPECT_THAT(gains(offer_atk, 10), ElementsAre(0, 35, 0));

    // With both halves alike, 10 attack brings 20 attack and 20 life, where the mixed pair above
    // brought 35 attack and no life.
    wear(outfit::half_dragon, outfit::half_dragon);
    EXPECT_EQ(hero().p_patk[src_gain], 35);
    EXPECT_THAT(gains(offer_atk, 10), ElementsAre(20, 20, 0));
    give_item(item::blue_headband);
    give_item(item::blue_headband);
    EXPECT_THAT(gains(offer_ammo, 20), ElementsAre(0, 0, 60));
    EXPECT_EQ(gains(offer_outfit, outfit::priest)[0], 50);
}

TEST_F(Offers, InAnArcadeRunGearBringsItsOwnLevel) {
    game().g_mode = mode_arcade;
    // Offering level 9 before level 4 tells the two rules apart: the gun takes the level of the
    // later offer, while the outfit stays at 9.
    for (const int level : {9, 4}) {
        s_choose(hero(), {.type = offer_gun, .sp = gun::blaze, .level = level});
        s_choose(hero(), {.type = offer_outfit, .sp = outfit::pilot + head_piece, .level = level});
    }
    EXPECT_EQ(hero().db_gun[gun::blaze], 4);
    EXPECT_EQ(hero().db_out[outfit::pilot], 9);
}

}  // namespace
}  // namespace td
