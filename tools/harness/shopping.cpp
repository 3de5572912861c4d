/*
 * Moves a duel from a fight to the wheel, a shop and back, waiting after each step until the game
 * is ready for the next.
 */
#include "harness/shopping.h"

#include "combat/enemy/bosses.h"
#include "run/tutorial.h"
#include "shop/event_wheel.h"

namespace td {

void beat_boss(Duel& duel, int floor) {
    duel.skip_to_floor(floor, affix::attack_1);
    duel.foe().hp = 0;
    boss_event(0, duel.foe().cc);
    duel.tick_until(exists<sys_event>);
}

void visit_shop(Duel& duel, ShopType type, int floor) {
    beat_boss(duel, floor);
    // The wheel makes way for a shop of the requested kind.
    destroy_all<sys_event>();
    create<sys_choose>({}, type);
    duel.tick_until([] { return shop().takes_input(); });
}

void click(Duel& duel, int button) { duel.tap(shop().button_at(button)); }

void leave_shop(Duel& duel) {
    click(duel, sys_choose::btn_leave);
    duel.tick_until_no<sys_choose>();
    duel.await_fight();
}

bool await_hint(Duel& duel) {
    if (guide_now()) return true;
    // Read before leaving the shop, since that plays on and the step may change.
    const int step = game().g_guide;
    if (exists<sys_choose>()) leave_shop(duel);

    if (step == tut_swap_gun) {
        duel.fire();
    } else if (step > tut_jump) {
        duel.tick_until([&] { return !duel.hero().airborne(); });
        // The next multiple of five above the current floor: 7 leads to 10, and 10 to 15.
        beat_boss(duel, (current_floor() / 5 + 1) * 5);
    }
    return duel.tick_until(guide_now);
}

}  // namespace td
