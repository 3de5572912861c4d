#include "hub/collection.h"

namespace td {

Collection s_get_db_item() { return {}; }

int s_get_db_gun(int) { return {}; }

int s_get_db_outfits(int) { return {}; }

void s_set_db_gun(int, int) {}

void s_set_db_outfits(int, int) {}

void s_db_initial() {}

void s_star_notice(CollectionChange, int, int, int) {}

}  // namespace td
