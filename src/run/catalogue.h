#pragma once

#include <array>
#include <string_view>

#include "frame/ids.h"
#include "runtime/colour.h"
#include "runtime/picture.h"

// What every screen and fight may ask about a gun, an outfit or a treasure. Any id is safe to ask about.

namespace td {

struct GunStats {
    double attack = 0;
    double reload = 0;      ///< How fast the reload counter falls.
    double perception = 0;  ///< The aim line's length in pixels.
    double sweep = 0;       ///< Added to the aim's phase each tick.
    double ammo = 0;
};

/// An unknown gun has the stats and the picture of the starting gun.
GunStats gun_stats(int gun_id);
Pic s_getgun(int gun_id);
/// Whether the gun uses ammunition.
bool s_is_usegun(int gun_id);

Pic outfit_head(int outfit_id);
Pic outfit_body(int outfit_id);
Pic item_picture(int item_id);

Tier gun_tier(int gun_id);
Tier get_out_rank(int outfit_id);
std::string_view tier_letter(Tier tier);
Colour tier_colour(Tier tier);

/// The level of each gun or outfit set by id.
using Levels = std::array<int, 50>;
inline constexpr int not_owned = -1;

/// How many of each treasure are carried, by id.
using ItemCounts = std::array<int, 100>;

}  // namespace td
