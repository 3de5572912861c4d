/*
 * Photographs the title, a run in progress and the ways a run can end. climb_to gives a started
 * run a fixed gun, score, gold and life, so that the figures on the screens are known. die or
 * clear then ends that run, and both close the boxes that come up so that the result screen is
 * uncovered.
 */
#include "combat/enemy/bosses.h"
#include "frame/app.h"
#include "harness/local_server.h"
#include "harness/places.h"
#include "playtest/tour.h"
#include "run/run_end.h"

namespace td {
namespace {

void tap_and_snap(Tour& tour, Vec2 at, std::string_view name) {
    tour.tap(at);
    tour.tick(80);
    tour.snap(name);
}

/// A run that has been going well for a while.
void climb_to(Tour& tour, int floor) {
    // The first foe is removed and the next one awaited, so that the jump starts from a fight
    // under way.
    destroy_all<enemy>();
    tour.hero().change_enemy();
    tour.await_fight();
    tour.skip_to_floor(floor);
    tour.give_gun(gun::red_snake);
    // The score is held both by the run and in a slot, and the two are set alike.
    tour.run().m_game_score = 12'860;
    set_v2s(slot_score, 12'860);
    set_v2s(slot_gold, 356);
    set_v2s(slot_hp, 11);
    tour.tick(100);
}

void die(Tour& tour) {
    tour.run().settle();
    // settle() only begins the end: the result is there once get_player_die reports it, with 60
    // more ticks for the screen to come up.
    tour.tick_until(get_player_die);
    tour.tick(60);
    tour.close_boxes();
}

void clear(Tour& tour) {
    // The inner assignment puts the mode's last floor into the run and the slot at once. Asking
    // for another enemy from there ends the run as cleared.
    set_v2s(slot_floor, tour.run().gn = last_floor(game().g_mode));
    tour.hero().change_enemy();
    tour.tick(60);
    tour.close_boxes();
}

const Scene title("title", [](Tour& tour) {
    // Declared before the launch and alive until the scene ends, so that it is there for the
    // title's requests throughout.
    const LocalServer server(tour.fake);
    tour.launch_to_title();
    tour.snap("title_normal");
    SC_INI_W("creward", 2);
    // The same button is tapped twice, each tap moving the difficulty on by one.
    tap_and_snap(tour, places::difficulty, "title_hard");
    tap_and_snap(tour, places::difficulty, "title_nightmare");
    tap_and_snap(tour, places::mode_button[mode_speed], "title_speed");
    tap_and_snap(tour, places::mode_button[mode_daily], "title_daily");
    tap_and_snap(tour, places::mode_button[mode_arcade], "title_arcade");
});

const Scene fight("run_fight", [](Tour& tour) {
    tour.start_run();
    tour.tick(40);
    tour.snap("run_first_floor");
    climb_to(tour, 12);
    tour.snap("run_fight");
    tap_and_snap(tour, places::pause_icon, "run_pause");
});

const Scene boss("run_boss", [](Tour& tour) {
    tour.start_run();
    climb_to(tour, 25);
    // Puts the boss at 64% of its full life, so that the bar is seen partly empty.
    boss_event(0.64 * tour.run().bosshpmax, tour.run().hpcc);
    // Replaces the 11 that climb_to set, so it has to come after that call.
    set_v2s(slot_hp, 27);
    tour.tick(60);
    tour.snap("run_boss_bar");
    set_v2s(slot_hp, 48);
    tap_and_snap(tour, places::pause_icon, "run_boss_pause");
});

const Scene death("result_death", [](Tour& tour) {
    tour.start_run();
    climb_to(tour, 35);
    die(tour);
    tour.snap("result_death");
    tap_and_snap(tour, places::revive, "result_revive_box");
});

const Scene cleared("result_cleared", [](Tour& tour) {
    tour.start_run();
    climb_to(tour, 12);
    clear(tour);
    tour.snap("result_cleared");
});

const Scene speed("result_speed", [](Tour& tour) {
    const LocalServer server(tour.fake);
    tour.start_run(mode_speed);
    climb_to(tour, 12);
    die(tour);
    tour.snap("result_speed");
});

const Scene daily("result_daily", [](Tour& tour) {
    const LocalServer server(tour.fake);
    tour.start_run(mode_daily);
    climb_to(tour, 24);
    die(tour);
    tour.snap("result_daily");
});

}  // namespace
}  // namespace td
