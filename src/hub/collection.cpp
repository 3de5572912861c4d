/*
 * Keeps the player's permanent guns and outfit sets as one stored level per id, under a key made
 * of a family prefix and the id. Reads fall back to `not_owned`, and 0 is the lowest level of
 * something owned. `grant_levels` is the path for prizes: it reads the stored level, raises and
 * stores it, then hands both levels to `s_star_notice` for the prize box. The plain setters
 * neither clamp nor announce anything.
 */
#include "hub/collection.h"

#include <fmt/core.h>

#include "frame/dialog.h"
#include "frame/game.h"
#include "frame/settings.h"
#include "runtime/random.h"

namespace td {
namespace {

constexpr std::string_view gun_prefix = "db_gun";
constexpr std::string_view outfit_prefix = "db_outfits";

/// From `not_owned` to `top_collection_level`, which the settings hold it to.
int stored_level(std::string_view prefix, int id) { return stored_int(numbered_key(prefix, id), not_owned); }

/// A new player owns the first few guns and sets,
constexpr int owned_from_the_start = 4;

/// and one more gun or set from each of these ranges.
struct Gift {
    std::string_view prefix;
    // The ranges of one family don't overlap, nor do they reach the ids owned from the start, so
    // no gift is wasted on a duplicate.
    int first, last;
};

// clang-format off
constexpr auto random_gifts = std::to_array<Gift>({
    {gun_prefix,  9, 12}, {gun_prefix, 13, 16},                       {outfit_prefix,  6,  7}, {outfit_prefix,  8, 10},
    {gun_prefix, 17, 20}, {gun_prefix, 21, 24},                       {outfit_prefix, 11, 12}, {outfit_prefix, 13, 15},
    {gun_prefix, 25, 28}, {gun_prefix, 29, 32}, {gun_prefix, 33, 40}, {outfit_prefix, 16, 20}, {outfit_prefix, 21, 25},
    {gun_prefix, 41, 48},
});
// clang-format on

bool concerns_a_gun(CollectionChange change) { return change == collect_new_gun || change == collect_gun_up; }

// Going from 3 to 5 reads "+3 -> +5" with the risen stat below it; a first acquisition shows just
// the level it arrives at.
std::string level_text(int old_level, int new_level, std::string_view what_rises) {
    if (old_level == not_owned) return fmt::format("+{}", new_level);
    return fmt::format("+{} -> +{}\n{}", old_level, new_level, what_rises);
}

}  // namespace

int s_get_db_gun(int gun_id) { return stored_level(gun_prefix, gun_id); }
int s_get_db_outfits(int outfit_id) { return stored_level(outfit_prefix, outfit_id); }
void s_set_db_gun(int gun_id, int level) { SC_INI_W(numbered_key(gun_prefix, gun_id), level); }
void s_set_db_outfits(int outfit_id, int level) { SC_INI_W(numbered_key(outfit_prefix, outfit_id), level); }

Collection s_get_db_item() {
    Collection owned;
    for (int id = 0; id < std::ssize(owned.db_gun); ++id) {
        // One id walks both arrays, which share the type `Levels` and so its length.
        owned.db_gun[id] = s_get_db_gun(id);
        owned.db_out[id] = s_get_db_outfits(id);
    }
    for (int id = 0; id < std::ssize(owned.db_magic); ++id) owned.db_magic[id] = stored_level("db_magic", id);
    return owned;
}

void s_db_initial() {
    if (SC_INI_R("s_db_initial", 0) != 0) return;
    const auto together = settings().together();  // The gifts and the mark that they have been given.
    for (int id = 1; id <= owned_from_the_start; ++id) {
        s_set_db_gun(id, 0);
        s_set_db_outfits(id, 0);
    }
    // Level 0 makes the drawn piece owned, without any bonus levels.
    for (const Gift& gift : random_gifts) SC_INI_W(numbered_key(gift.prefix, random_int(gift.first, gift.last)), 0);
    SC_INI_W("s_db_initial", 1);
}

void s_star_notice(CollectionChange change, int id, int old_level, int new_level) {
    // Other numbers open no box at all, so `is_new` and `is_gun` below have just the four known
    // changes to tell apart.
    if (!within(change, collect_new_gun, collect_outfit_up)) return;
    const bool is_new = change == collect_new_gun || change == collect_new_outfit;
    const bool is_gun = concerns_a_gun(change);

    ui_info& box = s_call_info(is_new ? info_new_item : info_level_up, "");
    box.sp_id = id;
    box.sp = is_gun ? s_getgun(id) : outfit_body(id);
    box.sp2 = is_gun ? no_picture : outfit_head(id);
    box.sp_anngle = is_gun ? ui_info::gun_angle : 0;
    if (!is_new) box.sp_text = level_text(old_level, new_level, is_gun ? "暴击率" : "格挡率");

    // Past the top tier there is no rank, and the box keeps its own.
    if (id > (is_gun ? gun_count : outfit_count)) return;
    const Tier tier = is_gun ? gun_tier(id) : get_out_rank(id);
    box.sp_rank = tier_letter(tier);
    box.sp_rank_c = tier_colour(tier);
}

void grant_levels(CollectionChange change, int id, int levels) {
    const bool is_gun = concerns_a_gun(change);
    // Id 0 is refused along with those past the catalogue, and a grant of no levels neither writes
    // nor opens a box.
    if (!within(id, 1, is_gun ? gun_count : outfit_count) || levels <= 0) return;

    const std::string_view prefix = is_gun ? gun_prefix : outfit_prefix;
    const int old_level = stored_level(prefix, id);
    // `not_owned` is -1, so the first level granted lands on 0: three levels for an unowned gun
    // store 2. From 48, five levels stop at 50.
    const int new_level = std::min(old_level + levels, top_collection_level);
    SC_INI_W(numbered_key(prefix, id), new_level);
    s_star_notice(change, id, old_level, new_level);
}

}  // namespace td
