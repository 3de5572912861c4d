#include "combat/enemy/bosses.h"

#include "run/controller.h"

namespace td {

Pic boss_head(int) { return {}; }

Pic boss_body(int) { return {}; }

double s_get_boss_size(int boss_id) {
    switch (boss_id) {
        case affix::reaper: return 0.6;
        case affix::firing_gap: return 0.7;
        case affix::restocking:
        case affix::quick_reaction:
        case affix::outfit_break:
        case affix::ball_on_hit:
        case affix::gun_break:
        case affix::reflection:
        case affix::super_reaction: return 0.8;
        default: return boss_id > affix::ammo_3 ? 0.9 : 0.7;
    }
}

int get_boss_item(int) { return {}; }

int s_get_boss_res(int) { return {}; }

int s_get_gunres(int) { return {}; }

void s_get_boss_id_ini(system&) {}

void s_draw_bossline(Canvas&, double, double) {}

void boss_event(double hp, Colour colour) {
    system* const run = find<system>();
    if (run == nullptr || run->pp >= system::phase_result) return;
    run->pp = system::phase_boss_bar;
    run->bosshp = hp;
    run->hpcc = colour;
    run->atime3 = hp > 0 ? 3 * pi : 0;
}

}  // namespace td
