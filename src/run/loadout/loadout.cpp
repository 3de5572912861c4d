#include "run/loadout/loadout.h"

namespace td {

void s_set_atr(player&, Grants) {}

void s_set_gnum(player&) {}

bool s_out_isex(int) { return {}; }

bool s_playerHead(int) { return {}; }

bool s_playerBody(int) { return {}; }

bool s_is_devil() { return {}; }

}  // namespace td
