#pragma once

#include <string>

#include "runtime/colour.h"
#include "runtime/picture.h"

namespace td {

enum ShopType : int { store_plain, store_outfit, store_treasure, store_lucky, store_black, store_chest };

/// The numbers are saved with a run, and index the captions in `txt_shop`.
enum OfferKind : int {
    offer_none = -1,  ///< An empty slot.
    offer_hp = 1,
    offer_atk,
    offer_gun,
    offer_outfit,
    offer_ammo,
    offer_gun_level,
    offer_outfit_level,
    offer_item,
    offer_gold,
};

/// An outfit offer's value is the outfit's id for a body, and this much more for a head.
inline constexpr int head_piece = 100;
inline constexpr int no_price = -1;

/// One thing for sale.
struct Offer {
    OfferKind type = offer_none;
    int sp = 0;           ///< An amount, an id or a purchase level, as `type` says.
    int cost = no_price;  ///< In gold.
    int level = 0;        ///< Of a gun or an outfit: the collection's, or in an arcade run what buying it gives.
    bool thrown = false;  ///< It is the gun that the boss threw away.

    bool is_gear() const { return type == offer_gun || type == offer_outfit; }
    bool is_head() const { return type == offer_outfit && sp > head_piece; }
    /// Of the gun, the outfit or the treasure.
    int id() const { return is_head() ? sp - head_piece : sp; }

    /// Whether it is something that a shop could sell.
    bool valid() const;
    std::string caption() const;
    Pic s_getpic() const;
    Colour frame_colour() const;
    /// The price before any shop's own rule. Those of attack and ammunition are drawn anew at each call.
    int s_getcost() const;
};

}  // namespace td
