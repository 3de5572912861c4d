/*
 * Turns a shop type and a refresh count into an offer in three steps: a kind is chosen, a value is
 * drawn for it, and make_offer adds the price and, for gear, the level. A gun or outfit draw can
 * come up empty, and the loop in draw_offer then goes on with life or attack, which always yield a
 * value. Kept offers take a second path: offer_to_keep fixes the level to save, and offer_kept_in
 * works out price and level again for the shop at hand. The draws read the run's state as they go,
 * so the same arguments give other results on a later floor.
 */
#include "shop/draws.h"

#include <optional>
#include <vector>

#include "frame/slots.h"
#include "hub/collection.h"
#include "run/loadout/items.h"
#include "shop/shop_state.h"

namespace td {
namespace {

constexpr int lucky_price = 7;

struct IdRange {
    int first;
    int last;

    int draw() const { return random_int(first, last); }
};
using RangeByTier = std::array<IdRange, 5>;

// clang-format off
//                                     C         B         A         S         X
constexpr RangeByTier gun_tiers    {{{2,  8}, {9, 16}, {17, 24}, {25, 40}, {41, 48}}};
// Reaches from the current tier into the next: 9 to 24 at level B covers the B and A ranges of
// gun_tiers. From S on, the ranges are the same as there.
constexpr RangeByTier chest_guns   {{{2, 16}, {9, 24}, {17, 40}, {25, 40}, {41, 48}}};
constexpr RangeByTier outfit_tiers {{{1,  5}, {6, 10}, {11, 15}, {16, 25}, {26, 35}}};
// Reaches two tiers up where there are two: 6 to 25 at level B takes in B, A and S.
constexpr RangeByTier chest_outfits{{{1, 15}, {6, 25}, {11, 35}, {16, 35}, {26, 35}}};
constexpr RangeByTier item_pools   {{{1, 10}, {1, 10}, {11, 20}, {21, 30}, {31, 40}}};
// clang-format on
constexpr IdRange essences{item::strength_essence, item::block_essence};  ///< They join the pool of rank B.

int roll(int most) { return random_int(0, most); }
bool in_arcade() { return game().g_mode == mode_arcade; }

// The second group joins by a chance of one in nine, or for certain from the fourth refresh, or
// the seventh... with an ammunition gun in hand the limit is 5 instead of 3, so the sixth refresh
// brings it in and the list then holds eight kinds.
OfferKind plain_kind(int refreshes) {
    const bool needs_ammo = s_is_usegun(game().g_gunid);
    std::vector kinds{offer_hp, offer_atk, offer_gun, offer_outfit};
    if (needs_ammo) kinds.push_back(offer_ammo);
    if (one_in(9) || refreshes > (needs_ammo ? 5 : 3)) {
        kinds.insert(kinds.end(), {offer_gun_level, offer_outfit_level, offer_item});
    }
    return pick(kinds);
}

OfferKind s_choose_type(ShopType shop, int refreshes) {
    switch (shop) {
        case store_outfit: return one_in(6) ? offer_outfit_level : offer_outfit;
        case store_treasure: return offer_item;
        case store_lucky: return pick({offer_hp, offer_atk, offer_item});
        // A kind that is listed twice has two lots, so guns and outfits each take two of the five
        // here.
        case store_black: return pick({offer_gun, offer_gun, offer_outfit, offer_outfit, offer_item});
        case store_chest:
            return pick({offer_gun, offer_outfit, offer_hp, offer_atk, offer_atk, offer_gold, offer_item});
        default: return plain_kind(refreshes);
    }
}

/// An arcade run has every gun and outfit, so below certain floors it mostly holds the better ones back.
struct ArcadeCap {
    int below_floor;
    int top;
    int spread;
};

// The caps run from the highest floor down, and each works on what the one before has left, two
// times in three. For guns on floor 30 with a top of 48, the first may bring it to between 24 and
// 40, the second to between 16 and 24 and the third to between 8 and 16. If one is passed over,
// the next can still apply.
int capped(int top, std::initializer_list<ArcadeCap> caps) {
    if (!in_arcade()) return top;
    for (const ArcadeCap& cap : caps) {
        if (current_floor() < cap.below_floor && top > cap.top && !one_in(3)) top = cap.top - roll(cap.spread);
    }
    return top;
}

/// Draws from `lowest()` up to `top` until the player owns the result.
std::optional<int> draw_owned(int tries, int top, auto lowest, int (*owned_level)(int id)) {
    for (; tries > 0; --tries) {
        // The lower bound is rolled anew for each try, and may come out above the top, so it is
        // cut to the top to keep the range in order.
        const int id = random_int(std::min(lowest(), top), top);
        if (in_arcade() || owned_level(id) != not_owned) return id;
    }
    // Tells draw_offer to change to another kind.
    return std::nullopt;
}

std::optional<int> draw_gun(ShopType shop, int refreshes) {
    const Tier level = purchase_level(Gear::guns);
    // The black shop and the chest draw straight from their tables, without asking what the player
    // owns, so they never come back empty.
    if (shop == store_black) return gun_tiers[level].draw();
    if (shop == store_chest) return chest_guns[level].draw();

    const int top = capped(gun_tiers[level].last, {{120, 40, 16}, {80, 24, 8}, {40, 16, 8}});
    const auto lowest = [&] {
        // Refreshes push the lower bound up: with a top of 24 and 5 refreshes it lies 5 to 15
        // above the wasp.
        if (top > gun_tiers[tier_b].last) return gun::wasp + roll(std::min(top, 2 * refreshes)) + refreshes;
        return gun::wasp + (in_arcade() ? 0 : roll(top));
    };
    return draw_owned(100, top, lowest, s_get_db_gun);
}

std::optional<int> draw_outfit(ShopType shop, int refreshes) {
    const Tier level = purchase_level(Gear::outfits);
    if (shop == store_black) return outfit_tiers[level].draw();
    if (shop == store_chest) return chest_outfits[level].draw();

    const int top = capped(outfit_tiers[level].last, {{100, 15, 5}, {50, 10, 5}});
    const auto lowest = [&] {
        // At level S, which counts as 3, four refreshes put the lower bound between 5 and 13, for
        // the roll is the smaller of 15 and 8.
        if (top > outfit_tiers[tier_b].last) return 1 + roll(std::min(5 * level, 2 * refreshes)) + refreshes;
        return 1 + roll(5 * level);
    };
    return draw_owned(30, top, lowest, s_get_db_outfits);
}

/// Head or body: whichever the kept offers have fewer of, so that sets come together.
int choose_out_hb() {
    int spare_heads = 0;
    for (int column = 0; column < shop_columns; ++column) {
        const Offer kept = kept_offer(column);
        if (kept.type == offer_outfit) spare_heads += kept.is_head() ? 1 : -1;
    }
    // The sum is heads less bodies: one head and two bodies give -1, so a head comes next. A tie
    // is left to chance.
    const bool head = spare_heads == 0 ? one_in(2) : spare_heads < 0;
    return head ? head_piece : 0;
}

// The floor's terms add up: on floor 310 the rolls go to 10, 15 and 31, for 2 to 58 in all, or 6
// to 174 in a chest.
int attack_amount(ShopType shop) {
    const int floor = current_floor();
    int amount = 2 + roll(floor / 30);
    if (floor > 250) amount += roll(floor / 20);
    if (floor > 300) amount += roll(floor / 10);
    if (shop == store_lucky) amount += roll(200);
    return shop == store_chest ? 3 * amount : amount;
}

int ammo_amount() {
    const int floor = current_floor();
    int amount = in_arcade() ? 10 + floor / 10 : 10;
    // The last term grows by whole hundreds of floors, as the division drops the rest: nothing on
    // floor 99, up to 40 on floor 250.
    for (const int most : {10, floor / 10, 20 * (floor / 100)}) amount += roll(most);
    return amount;
}

// The result is the level that buying the offer sets, not a step up, so from level A on it can lie
// below the present one. No case gives tier C: the price and picture tables for level offers start
// at B.
Tier level_on_offer(Gear gear) {
    const bool guns = gear == Gear::guns;
    switch (purchase_level(gear)) {
        case tier_c: return tier_b;
        case tier_b: return guns ? pick({tier_b, tier_b, tier_a}) : pick({tier_b, tier_a});
        case tier_a:
            return guns ? pick({tier_b, tier_b, tier_a, tier_a, tier_s}) : pick({tier_b, tier_a, tier_a, tier_s});
        case tier_s: return pick({tier_b, guns ? tier_b : tier_s, tier_a, tier_s, tier_x});
        default: return pick({tier_b, tier_a, tier_s, tier_x});
    }
}

/// Nothing, if the draw found no gun or outfit that the player owns.
std::optional<int> draw_value(OfferKind kind, ShopType shop, int refreshes) {
    switch (kind) {
        case offer_hp: return life_amount(shop);
        case offer_atk: return attack_amount(shop);
        case offer_gun: return draw_gun(shop, refreshes);
        case offer_outfit: {
            const std::optional<int> outfit = draw_outfit(shop, refreshes);
            // Piece and id share one value: outfit 12 is 12 as a body and 112 as a head.
            return outfit ? std::optional(*outfit + choose_out_hb()) : std::nullopt;
        }
        case offer_ammo: return ammo_amount();
        case offer_gun_level: return level_on_offer(Gear::guns);
        case offer_outfit_level: return level_on_offer(Gear::outfits);
        case offer_item: return s_choose_item(s_item_rewards());
        // Of the kinds that s_choose_type gives, only gold comes here.
        default: return random_int(1, 500);
    }
}

int price_in(ShopType shop, int price) {
    switch (shop) {
        case store_lucky: return lucky_price;
        // Whole gold, rounded down: a price of 25 becomes 37.
        case store_black: return price * 3 / 2;
        case store_chest: return 0;
        default: return price;
    }
}

/// What buying gear gives in an arcade run, where every gun and outfit is owned.
int arcade_level() { return roll(std::min(current_floor() / 4, top_collection_level)); }

// Expects a gun or an outfit, and looks up whatever isn't a gun as an outfit. In an arcade run
// each call draws again.
int gear_level(const Offer& offer) {
    if (in_arcade()) return arcade_level();
    return offer.type == offer_gun ? s_get_db_gun(offer.id()) : s_get_db_outfits(offer.id());
}

}  // namespace

Offer draw_offer(ShopType shop, int refreshes) {
    // The loop has no end condition of its own. It stops at the latest on its second round, since
    // life and attack can't fail.
    for (OfferKind kind = s_choose_type(shop, refreshes);; kind = pick({offer_hp, offer_atk})) {
        if (const auto value = draw_value(kind, shop, refreshes)) return make_offer(shop, kind, *value);
    }
}

Offer make_offer(ShopType shop, OfferKind kind, int value) {
    Offer offer{.type = kind, .sp = value};
    // The price depends on type and value, so both are set first. It is asked for once, because
    // attack and ammunition draw a new one at each call.
    offer.cost = price_in(shop, offer.s_getcost());
    if (offer.is_gear()) offer.level = gear_level(offer);
    return offer;
}

Offer thrown_gun_offer(int gun_id) {
    Offer offer = make_offer(store_plain, offer_gun, gun_id);
    // Drops the remainder: a gun of 25 costs 5, one of 10 costs 2.
    offer.cost /= 5;
    offer.thrown = true;
    return offer;
}

// Works on its own copy, so the offer on show keeps its level.
Offer offer_to_keep(Offer offer) {
    // Other runs show the collection's level, but save a level drawn as in an arcade run all the same.
    if (offer.is_gear() && !in_arcade()) offer.level = arcade_level();
    return offer;
}

Offer offer_kept_in(int column, ShopType shop) {
    Offer offer = kept_offer(column);
    // Guns and attack keep the cost they were stored with: s_getcost knows nothing of a thrown
    // gun's lower price, and would draw a new one for attack. The rest start again from the plain
    // price, so another shop's surcharge doesn't stick.
    if (offer.type != offer_gun && offer.type != offer_atk) offer.cost = offer.s_getcost();
    // Outside an arcade run it shows the collection's level, which the theatre may have raised since.
    if (offer.is_gear() && !in_arcade()) offer.level = gear_level(offer);
    // The test leaves an empty column at no_price, which is -1, and free things at 0.
    if (shop == store_lucky && offer.cost > 0) offer.cost = lucky_price;
    return offer;
}

int life_amount(ShopType shop) {
    const int floor = current_floor();
    // On floor 120 this gives 2, 4 or 6.
    int amount = 2 + 2 * roll(floor / 50);
    if (floor > 250) amount += roll(floor / 10);
    if (shop == store_lucky) amount += roll(100);
    return shop == store_chest ? 3 * amount : amount;
}

int s_choose_item(Tier rank) {
    std::vector<int> lots;
    const auto add_lots = [&](IdRange ids) {
        // Each id goes in as often as its weight says, so an id of weight 3 is three times as
        // likely as one of weight 1.
        for (int id = ids.first; id <= ids.last; ++id) lots.insert(lots.end(), get_w(id), id);
    };
    add_lots(item_pools[rank]);
    if (rank == tier_b) add_lots(essences);

    int drawn = pick(lots);
    // A treasure of which one is enough is drawn again while the hero has it, up to 99 times.
    // After that the duplicate stands, so a pool with nothing else left still gives a result.
    for (int tries = 1; tries < 100 && one_is_enough(drawn) && s_item_have(drawn); ++tries) drawn = pick(lots);
    return drawn;
}

}  // namespace td
