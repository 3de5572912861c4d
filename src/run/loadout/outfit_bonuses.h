#pragma once

#include "run/loadout/loadout.h"

namespace td {

/// Rewrites the outfit's share of the hero's stats. What outfits do beyond stats is found by their names in `outfit::`.
void s_set_of_atr(player& hero, Grants grants);

}  // namespace td
