#include "run/run_end.h"

namespace td {

void s_pass_level() {}

void game_over() {}

void s_game_re() {}

double get_reborn_num() { return {}; }

bool get_player_die() { return {}; }

}  // namespace td
