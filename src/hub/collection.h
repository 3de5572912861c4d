#pragma once

#include "run/catalogue.h"

// The guns and outfit sets that the player owns outside runs.

namespace td {

inline constexpr int top_collection_level = 50;

struct Collection {
    Levels db_gun{};
    Levels db_out{};
    Levels db_magic{};  ///< A family kept in the file beside the other two. Nothing gives any, so all read -1.
};

Collection s_get_db_item();
int s_get_db_gun(int gun_id);
int s_get_db_outfits(int outfit_id);
void s_set_db_gun(int gun_id, int level);
void s_set_db_outfits(int outfit_id, int level);
/// Gives a new player the starting collection, once.
void s_db_initial();

enum CollectionChange : int { collect_new_gun = 1, collect_new_outfit, collect_gun_up, collect_outfit_up };
/// Opens the prize box for a change.
void s_star_notice(CollectionChange change, int id, int old_level, int new_level);
/// Raises a gun or a set from the level that is stored now, no further than the top, and opens the prize box. The first
/// level of one that isn't owned yet brings it into the collection. An id that doesn't exist is ignored.
void grant_levels(CollectionChange change, int id, int levels);

}  // namespace td
