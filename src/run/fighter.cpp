#include "run/fighter.h"

#include "runtime/fields.h"

namespace td {

void Fighter::fighter_fields(Fields& f) {
    // The shield balls and turrets are left out: a load clears every ring, and their slots fill again by themselves.
    TD_FIELDS(f, digy, img_dir, die, sprb, sprh, sprg, cc, rvsp, fire_ani);
    TD_FIELDS(f, wudi, ice, poison, ffire, freeze, blind, anitime, anitime2, anitime3, safes);
    f.require(within(die, die_alive, die_over) && std::abs(img_dir) == 1);
    if (f.loading()) safefs = atks = {};
}

}  // namespace td
