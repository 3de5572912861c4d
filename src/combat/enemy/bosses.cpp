#include "combat/enemy/bosses.h"

namespace td {

Pic boss_head(int) { return {}; }

Pic boss_body(int) { return {}; }

int get_boss_item(int) { return {}; }

int s_get_boss_res(int) { return {}; }

int s_get_gunres(int) { return {}; }

void s_get_boss_id_ini(system&) {}

void s_draw_bossline(Canvas&, double, double) {}

void boss_event(double, Colour) {}

}  // namespace td
