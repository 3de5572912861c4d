#include "run/loadout/items.h"

namespace td {

bool s_item_have(int) { return {}; }

int s_item_num(int) { return {}; }

int get_item_mnum() { return {}; }

void s_get_item(player&, int) {}

void s_out_item(Vec2, int, double) {}

Tier s_item_rewards() { return {}; }

int get_w(int) { return {}; }

double s_item_do(int) { return {}; }

void item_hook_bullet(player&, o_bu&) {}

void item_hook_bullet_ready(o_bu&) {}

void item_hook_head_hit(enemy&) {}

void item_hook_head_kill(enemy&, const o_bu&) {}

void item_hook_hit(enemy&, const o_bu&) {}

void item_hook_ring(ef_circle&) {}

void item_hook_ring_erase(const ob_bu2&) {}

void item_hook_frame(player&) {}

void item_hook_reload(player&) {}

void item_hook_draw(player&) {}

void item_hook_gun_drop(player&) {}

void item_hook_dodge(player&) {}

void item_hook_bullet_time(player&) {}

}  // namespace td
