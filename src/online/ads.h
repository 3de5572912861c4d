#pragma once

#include <string_view>

namespace td {

/// A rewarded advertisement answers with its kind as the reward code.
enum AdKind : int {
    ad_free_gold = 1,
    ad_floor_break = 2,
    ad_revive = 3,
    ad_break = 4,
    ad_free_stars = 5,
    ad_free_draw = 6,
    ad_skip_show = 7,
    ad_extra_stars = 8,
    ad_banner = 9,
};

inline constexpr int ad_offers_per_day = 5;
inline constexpr int ad_free_stars_amount = 200;

/// Whether rewarded advertisements may be offered.
bool ad_isopen();
/// Whether advertisements without a reward may be shown.
bool iap_noad();
/// Whether a revive comes with the choice of watching an advertisement instead of paying.
bool free_revive_on_offer();

/// Shows an advertisement. `net` grants its reward, if it has one.
void g_ad(std::string_view name, AdKind kind);
/// Shows a banner or a break, unless those are switched off.
void show_unrewarded_ad(std::string_view name, AdKind kind);

}  // namespace td
