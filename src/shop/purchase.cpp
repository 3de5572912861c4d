/*
 * Carries out what a purchase does to the hero, the purse and the purchase levels. s_choose sends
 * each kind of offer to its own routine and ignores the cost, so an offer that costs gold needs a
 * call to pay as well. For gear the order matters: the piece is put on or the gun taken up first,
 * since the set reward and the purchase level go by what the hero then carries.
 */
#include "shop/purchase.h"

#include <fmt/core.h>

#include "combat/companions/companion.h"
#include "frame/effects/spawners.h"
#include "frame/slots.h"
#include "frame/sound.h"
#include "run/gains.h"
#include "run/hero/player.h"
#include "run/loadout/items.h"
#include "run/loadout/loadout.h"
#include "shop/draws.h"
#include "shop/shop_state.h"

namespace td {
namespace {

// The checks are independent, so bonuses of head and body add up. With a half_dragon body, an
// amount of 10 heals 10 twice.
void buy_life(const player& hero, int amount) {
    heal_hero(amount);
    if (hero.body_id == outfit::half_dragon) heal_hero(amount);
    if (hero.body_id == outfit::psychic) heal_hero(8);
    if (hero.head_id == outfit::stranger) heal_hero(7);
    if (s_out_isex(outfit::half_dragon)) add_ef_atk(2 * amount);
}

void buy_attack(player& hero, int amount) {
    if (s_out_isex(outfit::half_dragon)) heal_hero(2 * amount);
    if (hero.head_id == outfit::half_dragon) add_ef_atk(amount);
    // Flat extras don't grow with the amount: 3 attack with a psychic head makes 11.
    if (hero.head_id == outfit::psychic) add_ef_atk(8);
    if (hero.body_id == outfit::convict) add_ef_atk(15);
    if (hero.body_id == outfit::angel) add_ef_atk(25);
    add_ef_atk(amount);
    // Counts purchases, not points.
    ++hero.shop[tally_attack];
}

/// Gear of the current tier or better raises a purchase level. From the top it drops again, so a long run goes round.
void s_shop_lv(Gear gear, Tier carried) {
    const Tier level = purchase_level(gear);
    // Gear below the current level changes nothing.
    if (carried < level) return;
    const Tier after_the_top = gear == Gear::guns ? tier_c : tier_s;
    // One step at a time, however good the gear: an S gun at level C leads to B. From X, guns go
    // back to C but outfits only to S.
    set_purchase_level(gear, level == tier_x ? after_the_top : level + 1);
}

/// A gun without ammunition doesn't push out one that still has some: it waits for that one to run dry.
void keep_as_fall_back(player& hero, int gun_id) {
    // Ids rise with the tier, so the better gun stays in reserve whatever the order of buying.
    hero.base_gunid = std::max(hero.base_gunid, gun_id);
    if (gun_id == gun::demon_dragon_eye) set_purchase_level(Gear::guns, tier_c);
}

void replace_gun(player& hero, int gun_id) {
    const double heading = random_real(360);
    hero.s_player_summon(game().g_gunid, get_v2s(slot_ammo), heading, random_real(5, 16));
    hero.fling_gun();
    // Has to come last: the summoned gun is made from the gun in hand and its ammunition, which
    // until now are still the old ones.
    take_gun(hero, gun_id, Grants::given);
}

void buy_gun(player& hero, const Offer& offer) {
    const int gun_id = offer.id();
    if (game().g_mode == mode_arcade) hero.db_gun[gun_id] = offer.level;
    if (!s_is_usegun(gun_id) && s_is_usegun(game().g_gunid)) {
        keep_as_fall_back(hero, gun_id);
    } else {
        replace_gun(hero, gun_id);
    }
    // Goes by the gun in hand after the purchase. If the new one only went into reserve, the old
    // one counts.
    s_shop_lv(Gear::guns, gun_tier(game().g_gunid));
    ++hero.shop[gun_id];
}

/// The life that a few pieces give once, when they are bought.
int s_of_byshop(int piece) {
    switch (piece) {
        case outfit::nurse: return 5;
        case outfit::sweetheart: return 10;
        case outfit::priest: return 50;
        // Only this set pays for either piece. The others are matched by the plain id, so just
        // their bodies count.
        case outfit::aegis:
        case outfit::aegis + head_piece: return 100;
        default: return 0;
    }
}

void give_item(player& hero, int item_id) {
    s_get_item(hero, item_id);
    s_set_atr(hero, Grants::withheld);
}

/// The first time in a run, a set comes with a treasure of its tier.
void complete_set(player& hero, int set) {
    // Sets the mark and reads the old one in one go, so wearing the set again gives nothing.
    if (std::exchange(hero.outre[set], true)) return;
    const int reward = s_choose_item(get_out_rank(set));
    c_ef_item(hero.position() - Vec2{0, 50}, reward);
    give_item(hero, reward);
}

/// Only a whole set moves the outfit level. The log follows that level, which the shop alone shows otherwise.
void outfit_step(const player& hero) {
    if (hero.head_id == hero.body_id) s_shop_lv(Gear::outfits, get_out_rank(hero.body_id));
    devices().host.log(fmt::format("elv:{}", static_cast<int>(purchase_level(Gear::outfits))));
}

void buy_outfit(player& hero, const Offer& offer) {
    const int set = offer.id();
    // Keeps the better level: an offer of level 3 leaves a 5 as it is. buy_gun, in contrast,
    // overwrites.
    if (game().g_mode == mode_arcade) hero.db_out[set] = std::max(hero.db_out[set], offer.level);
    (offer.is_head() ? hero.head_id : hero.body_id) = set;
    // Set 12 counts at 112 for the head and at 62 for the body.
    ++hero.shop[offer.is_head() ? offer.sp : tally_bodies + set];

    // Passes the raw value and not the set, as a head and a body differ here.
    add_v2s(slot_hp, s_of_byshop(offer.sp));
    s_set_atr(hero, Grants::given);
    if (hero.head_id == hero.body_id) complete_set(hero, set);
    outfit_step(hero);
}

void restock_spirits(double rounds) {
    for (o_jj& spirit : all<o_jj>()) {
        if (spirit.type != jj_spirit) continue;
        spirit.digy = 0;
        SEF_gnum(spirit, 0);
        // Raises the limit and fills up to it: a limit of 30 and 10 rounds make 40 of 40.
        spirit.pnum = spirit.pnummax += rounds;
    }
}

void buy_ammo(player& hero, int amount) {
    sound_gunre(game().g_gunid);
    ++hero.shop[tally_ammo];

    double rounds = amount;
    // Adds to the total and shows each extra as a number of its own.
    const auto throw_in = [&](double extra) { rounds += extra, SEF_gnum(hero, extra); };
    if (s_out_isex(outfit::half_dragon)) throw_in(amount);
    // Reckoned from the amount bought, not from the total so far: 20 rounds with a value of 1 add
    // 10, whether or not the line above has added 20.
    if (const double bands = s_item_do(item::blue_headband); bands > 0) throw_in(round_down(amount * bands * 0.5));
    if (const double hearts = s_item_do(item::deep_sea_heart); hearts > 0) {
        // Uses the total with its extras, so it has to follow them: 50 rounds and a value of 1
        // heal 1 to 15.
        heal_hero(random_whole(1, rounds * hearts * 0.3));
    }
    add_v2s(slot_ammo, rounds);
    // Each spirit gets the full number of rounds, not a share.
    restock_spirits(rounds);
}

}  // namespace

void s_choose(player& hero, const Offer& offer) {
    switch (offer.type) {
        case offer_hp: return buy_life(hero, offer.sp);
        case offer_atk: return buy_attack(hero, offer.sp);
        case offer_gun: return buy_gun(hero, offer);
        case offer_outfit: return buy_outfit(hero, offer);
        case offer_ammo: return buy_ammo(hero, offer.sp);
        // Sets the level outright, even to a lower one, without the steps of s_shop_lv.
        case offer_gun_level: return set_purchase_level(Gear::guns, offer.sp);
        case offer_outfit_level: return set_purchase_level(Gear::outfits, offer.sp);
        case offer_item: return give_item(hero, offer.sp);
        case offer_gold: return add_v2s(slot_gold, offer.sp);
        case offer_none: return;
    }
}

// Makes no check of the purse. The tally adds up gold here, where the other entries count
// purchases.
void pay(player& hero, double gold, Tally spent_on) {
    add_v2s(slot_gold, -gold);
    hero.shop[spent_on] += gold;
}

}  // namespace td
