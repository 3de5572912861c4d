#pragma once

#include "frame/ids.h"
#include "shop/offer.h"

// What one shop hands on to the next. It lives in `Game::g_shop_save`, which a saved run carries as plain numbers, so
// whatever is read from there is checked.

namespace td {

inline constexpr int shop_columns = 3;

/// The offer that is kept in a column, at the price it had then; an empty one if there is none.
Offer kept_offer(int column);
void set_kept_offer(int column, const Offer& offer);
/// Empties a column whose kept offer was bought.
void clear_kept_offer(int column);

/// Guns and outfits each have a purchase level, which is the best tier that the shops offer.
enum class Gear { guns, outfits };
Tier purchase_level(Gear gear);
void set_purchase_level(Gear gear, int level);

/// Forgets the kept offers and the purchase levels, for a new run.
void reset_shop_state();

}  // namespace td
