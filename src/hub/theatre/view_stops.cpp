/*
 * Turns presses into a target for the view's top. `press` takes hold of the room, `move_view`
 * measures the finger's speed tick by tick, and `release` uses the last measured speed to choose
 * the stop that `move_view` then glides to.
 */
#include "hub/theatre/view_stops.h"

#include "assets/pictures.h"
#include "frame/easing.h"
#include "hub/theatre/theatre_buttons.h"
#include "runtime/canvas.h"
#include "runtime/world.h"

namespace td {
namespace {

// Indexed by `ViewStop` and kept ascending, since the ends also bound the view.
constexpr std::array<double, 3> stop_tops{0, 1280, 1600};
constexpr double stage_front = 890;  ///< Above this a finger pokes puppets, and never drags.
constexpr double flick_speed = 6;

struct Arrow {
    ViewStop shown_at;
    ViewStop leads_to;
    Vec2 drawn_at;
    Vec2 centre;  ///< Of the circle that takes the tap.
};

constexpr double arrow_reach = 80;
constexpr auto arrows = std::to_array<Arrow>({
    {vt_board, vt_stage, {360, 1322}, {360, 1360}},
    {vt_stage, vt_board, {70, 1238}, {100, 1280}},
    {vt_stage, vt_board, {650, 1238}, {620, 1280}},
});

}  // namespace

double stop_top(ViewStop stop) { return stop_tops[stop]; }
bool stage_in_view() { return view().top < stop_top(vt_board); }

void ViewStops::press(Vec2 at) {
    pressed_at_ = at;
    tomove = at.y > stage_front;
    mousey = input().pointer().at.y;
    tomove_y2 = 0;
}

void ViewStops::release(Vec2 at) {
    // Without a drag, as after a press on the stage front or after `let_go`, even the arrows are
    // ignored.
    if (!std::exchange(tomove, false)) return;
    if (std::abs(tomove_y2) > flick_speed) {
        // A finger rising by 10 in the last tick leads from the board to the heroes; at the end
        // stops the clamp holds.
        vt = static_cast<ViewStop>(std::clamp<int>(vt + sign(tomove_y2), vt_stage, vt_heroes));
    }
    // An arrow has the last word, even over a flick that began and ended on it.
    for (const Arrow& arrow : arrows) {
        const double strayed = std::max(distance(pressed_at_, arrow.centre), distance(at, arrow.centre));
        if (strayed < arrow_reach) vt = arrow.leads_to;
    }
}

void ViewStops::move_view() {
    const double finger = input().pointer().at.y;
    tomove_y2 = mousey - finger;
    mousey = finger;

    // Keeps the held point under the finger: room height 1500 with the finger at 300 gives a top
    // of 1200.
    const double target = tomove ? pressed_at_.y - finger : stop_tops[vt];
    view().top = std::clamp(SC_VS_TO(view().top, target), stop_tops.front(), stop_tops.back());
}

void ViewStops::draw_arrows(Canvas& canvas, const Look& look) const {
    const double bounce = 12 * std::abs(std::sin(3 * look.atime));
    for (const Arrow& arrow : arrows) {
        if (arrow.shown_at != vt) continue;
        const double heading = arrow.leads_to < vt ? 90 : 270;
        canvas.sprite(Pic::theatre_arrow, arrow.drawn_at + polar(bounce, heading),
                      {.scale = 0.75, .angle = heading - 90});
    }
}

}  // namespace td
