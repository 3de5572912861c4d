#pragma once

#include "harness/sitting.h"
#include "hub/theatre/theatre.h"

namespace td {

/// The star theatre as a player handles it.
class TheatreVisit {
public:
    explicit TheatreVisit(Sitting& sitting) : sitting_(sitting) {}

    static sys_level& hub() { return *find<sys_level>(); }
    /// Where a point of the room is on the screen just now.
    static Vec2 on_screen(Vec2 in_room) { return view().to_screen()(in_room); }

    /// Launches the game as somebody who has been here before, and waits at the notice board.
    void enter(double stars);
    /// A quick swipe that lifts the finger by `rise` pixels in its last tick.
    void flick(double rise);
    void go_to(ViewStop stop);
    void click(HubButton button) { sitting_.tap(on_screen(centre_of(button))); }
    /// Buys a show at the stage, and waits for its fight to begin.
    void start_show(HubButton button);
    /// Waits for the show on the stage to end, and says whether it did.
    bool watch_to_the_end(int limit = Shows::longest_fight);

private:
    void let_view_settle() { sitting_.tick(90); }

    Sitting& sitting_;
};

}  // namespace td
