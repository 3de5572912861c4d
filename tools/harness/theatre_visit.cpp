/*
 * Moves about the room by swipes and taps, letting the view settle after each swipe, since `go_to`
 * and `click` read where it stands.
 */
#include "harness/theatre_visit.h"

#include "build_settings.h"
#include "frame/rooms.h"

namespace td {

void TheatreVisit::enter(double stars) {
    sitting_.skip_tutorial();
    sitting_.store("first", 1);
    sitting_.store("nKAVCODE", version_code);
    sitting_.store("d_star", stars);
    sitting_.launch_to_title();
    go_to_game_room();
    let_view_settle();
}

void TheatreVisit::flick(double rise) {
    constexpr Vec2 bare_spot{360, 950};
    sitting_.press(bare_spot);
    sitting_.drag(bare_spot - Vec2{0, rise});
    sitting_.release();
    let_view_settle();
}

void TheatreVisit::go_to(ViewStop stop) {
    // From stop 1 to stop 3 this is 2: two flicks with the finger rising 30. The way back gives -2
    // and two falling flicks.
    const int stops_down = stop - hub().stops.vt;
    for (int i = 0; i < std::abs(stops_down); ++i) flick(30 * sign(stops_down));
}

void TheatreVisit::start_show(HubButton button) {
    go_to(vt_stage);
    sitting_.tick_until([] { return !hub().shows.changing_scene(); });
    click(button);
    // `watch_to_the_end` relies on this wait: before the show starts it would report the end at
    // once.
    sitting_.tick_until([] { return hub().shows.starting != show_none; });
}

bool TheatreVisit::watch_to_the_end(int limit) {
    return sitting_.tick_until([] { return hub().shows.starting == show_none; }, limit);
}

}  // namespace td
