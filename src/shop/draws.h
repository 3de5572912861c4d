#pragma once

#include "frame/ids.h"
#include "shop/offer.h"

// How a shop comes by its offers. The draws look at the floor, the purchase levels, the kept offers, the gun in hand
// and the player's collection.

namespace td {

/// A new offer at the shop's price. The more often the shop has been refreshed, the better it tends to be.
Offer draw_offer(ShopType shop, int refreshes);
/// A given thing at the shop's price.
Offer make_offer(ShopType shop, OfferKind kind, int value);
/// The gun that a boss threw away, at a fifth of its price.
Offer thrown_gun_offer(int gun_id);
/// A new offer as it is kept for later shops.
Offer offer_to_keep(Offer offer);
/// What is kept in a column, at the price that this shop asks for it.
Offer offer_kept_in(int column, ShopType shop);

/// How much life a new offer holds.
int life_amount(ShopType shop);
/// A treasure from the pool of a rank.
int s_choose_item(Tier rank);

}  // namespace td
