#include "run/catalogue.h"

#include "assets/pictures.h"
#include "frame/palette.h"

namespace td {
namespace {

Pic picture_or_first(Family family, int id) {
    const Pic found = picture(family, id);
    return found != no_picture ? found : picture(family, 1);
}

/// The tier whose band holds `id`, given the last id of each band but the top one.
Tier tier_by_bands(int id, const std::array<int, 4>& last_ids) {
    return static_cast<Tier>(std::lower_bound(last_ids.begin(), last_ids.end(), id) - last_ids.begin());
}

}  // namespace

GunStats gun_stats(int) { return {}; }

Pic s_getgun(int gun_id) { return picture_or_first(Family::gun, gun_id); }

bool s_is_usegun(int gun_id) {
    return gun_id != gun::starter && gun_id != gun::sand_eagle && gun_id != gun::demon_dragon_eye;
}

Pic outfit_head(int outfit_id) { return picture_or_first(Family::outfit_head, outfit_id); }
Pic outfit_body(int outfit_id) { return picture_or_first(Family::outfit_body, outfit_id); }
Pic item_picture(int item_id) { return picture(Family::item, item_id); }

Tier gun_tier(int gun_id) { return tier_by_bands(gun_id, {8, 16, 24, 40}); }
Tier get_out_rank(int outfit_id) { return tier_by_bands(outfit_id, {5, 10, 15, 25}); }
std::string_view tier_letter(Tier tier) { return std::string_view("CBASX").substr(tier, 1); }
Colour tier_colour(Tier tier) { return s_get_color(tier + 1); }

}  // namespace td
