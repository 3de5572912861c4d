/*
 * Defines three functions that do no work; two return false.
 */
#include "run/snapshot.h"

namespace td {

void save_now() {}

bool load_now() { return {}; }

bool continue_game() { return {}; }

}  // namespace td
