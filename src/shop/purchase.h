#pragma once

#include "shop/offer.h"

namespace td {

class player;

/// The entries of `player::shop` that count neither a gun (at its id) nor a head piece (at its value).
enum Tally : int {
    tally_bodies = 50,  ///< Plus the outfit's id.
    tally_attack = 153,
    tally_ammo = 154,
    tally_gold_on_offers = 160,
    tally_gold_on_refreshes = 161,
};

/// Gives the hero what an offer holds, with all that its outfit and treasures add, and moves the purchase levels on.
void s_choose(player& hero, const Offer& offer);
/// Takes gold from the purse, and counts what it went on.
void pay(player& hero, double gold, Tally spent_on);

}  // namespace td
