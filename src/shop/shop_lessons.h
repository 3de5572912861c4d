#pragma once

#include "runtime/geometry.h"
#include "shop/offer.h"

// The shop's share of the tutorial.

namespace td {

/// The offer that the current lesson needs in a column, or else the one that was drawn for it.
Offer offer_for_lesson(int column, ShopType shop, const Offer& drawn);
/// Starts the lesson that is due, with the gold that it takes.
void begin_shop_lesson();
/// Whether a hint about the shop is on screen.
bool shop_lesson_shown();

// Each of these says whether the shop may act on what the player did, and moves the lesson on if that was asked for.

bool lesson_admits_press(Vec2 at);
bool lesson_admits_click(int button);

}  // namespace td
