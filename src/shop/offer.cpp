/*
 * Says what an offer costs, how it looks and whether a shop could sell it, with a switch on its
 * type in each method to decide how the value is read. Level offers look up their tables by the
 * value less tier B, so they need one from B to X. valid checks that range without touching a
 * table, and can therefore be asked before the other methods.
 */
#include "shop/offer.h"

#include <fmt/core.h>

#include "assets/pictures.h"
#include "frame/palette.h"
#include "frame/slots.h"
#include "frame/texts/texts.h"
#include "hub/screens/captions.h"
#include "run/catalogue.h"

namespace td {
namespace {

// clang-format off
constexpr std::array gear_prices{10, 25, 50, 100, 250};  ///< By tier.
constexpr std::array item_prices{200, 300, 500, 800};    ///< For each ten ids,
constexpr int essence_price = 150;                       ///< and for the rest.

// The tables of these hold four rows, for B, A, S and X. Level C has none, and would give an index
// of -1.
struct LevelOffer {
    int price;
    Pic picture;
};
/// From level B on.
constexpr auto gun_levels = std::to_array<LevelOffer>({
    { 10, Pic::spr_gun_rank_1},
    { 20, Pic::spr_gun_rank_2},
    { 40, Pic::spr_gun_rank_3},
    {100, Pic::spr_gun_rank_4},
});
constexpr auto outfit_levels = std::to_array<LevelOffer>({
    { 10, Pic::spr_out_rank_1},
    { 25, Pic::spr_out_rank_2},
    {100, Pic::spr_out_rank_3},
    {200, Pic::spr_out_rank_4},
});
// clang-format on

int item_price(int item_id) {
    // Ids 1 to 10 fall in band 0 and cost 200, 11 starts band 1 at 300, and 41 lands in band 4,
    // past the table, which means the essence price.
    const int band = (item_id - 1) / 10;
    return band < std::ssize(item_prices) ? item_prices[band] : essence_price;
}

}  // namespace

bool Offer::valid() const {
    constexpr int absurd_amount = 100'000;
    switch (type) {
        case offer_hp:
        case offer_atk:
        case offer_ammo:
        case offer_gold: return within(sp, 1, absurd_amount);
        case offer_gun: return within(sp, gun::wasp, gun_count);
        // Checks the id without the head's extra 100, so 112 passes or fails just as 12 does.
        case offer_outfit: return within(id(), 1, outfit_count);
        case offer_gun_level:
        case offer_outfit_level: return within(sp, tier_b, tier_x);
        case offer_item: return within(sp, 1, item_count);
        default: return false;
    }
}

std::string Offer::caption() const {
    switch (type) {
        case offer_hp:
        case offer_atk:
        // The type itself is the number of the text, so renumbering the kinds would mix up the
        // captions.
        case offer_ammo: return fmt::format("{}{}", s_get_str(txt_shop, type), sp);
        case offer_gun: return std::string(s_get_str(txt_gun_sp, sp));
        case offer_outfit: return std::string(s_get_str(is_head() ? txt_head_sp : txt_body_sp, id()));
        case offer_item: return std::string(s_get_str(txt_item_name, sp));
        case offer_gold: return fmt::format("金币 {}", sp);
        // Level offers come here too: their caption names only the kind, and the level shows in
        // picture and frame colour.
        default: return std::string(s_get_str(txt_shop, type));
    }
}

Pic Offer::s_getpic() const {
    switch (type) {
        case offer_hp: return Pic::offer_life;
        case offer_atk: return Pic::offer_attack;
        case offer_gun: return s_getgun(sp);
        case offer_outfit: return is_head() ? outfit_head(id()) : outfit_body(id());
        case offer_ammo: return Pic::offer_ammo;
        // B is row 0 and X row 3.
        case offer_gun_level: return gun_levels[sp - tier_b].picture;
        case offer_outfit_level: return outfit_levels[sp - tier_b].picture;
        case offer_item: return item_picture(sp);
        case offer_gold: return Pic::offer_gold;
        default: return Pic::offer_empty;
    }
}

Colour Offer::frame_colour() const {
    switch (type) {
        case offer_hp:
        case offer_atk: return col_green;
        case offer_gun: return gun_colour(sp);
        case offer_outfit: return outfit_colour(id());
        case offer_ammo: return col_blue;
        case offer_gun_level:
        case offer_outfit_level: return tier_colour(static_cast<Tier>(sp));
        case offer_item: return item_colour(sp);
        case offer_gold: return col_gold;
        default: return colours::white;
    }
}

int Offer::s_getcost() const {
    switch (type) {
        // Ten life cost 34.
        case offer_hp: return 4 + 3 * sp;
        // Ten attack cost 20 to 25.
        case offer_atk: return random_int(0, 5) + 2 * sp;
        case offer_gun: return gear_prices[gun_tier(sp)];
        case offer_outfit: return gear_prices[get_out_rank(id())];
        case offer_ammo: {
            // A statement of its own fixes the order of the two random draws, which the operands
            // of a plus would leave open.
            const int base = random_int(15, 30);
            // The extra grows with whole hundreds of floors: none below 100, up to 40 on floor
            // 250, where the price runs from 15 to 70.
            return base + random_int(0, 20 * (current_floor() / 100));
        }
        case offer_gun_level: return gun_levels[sp - tier_b].price;
        case offer_outfit_level: return outfit_levels[sp - tier_b].price;
        case offer_item: return item_price(sp);
        case offer_gold: return 0;
        default: return no_price;
    }
}

}  // namespace td
