/*
 * Runs the theatre's lantern mascot and the bubble it speaks through. Two timers hand over to each
 * other: when the pause runs out chat() starts a line, and when the bubble falls silent
 * run_timers() sets the next pause. Meanwhile step() picks one movement, dangling from the pointer
 * while held or else heading for the place that suits the current view, and draw() builds the
 * figure from the values step() left. Shakes counted in dangle() lead to reward_shaking(), whose
 * running count is written to the settings.
 */
#include "hub/theatre/mascot/mascot.h"

#include "assets/pictures.h"
#include "frame/depths.h"
#include "frame/easing.h"
#include "frame/effects/spawners.h"
#include "frame/slots.h"
#include "frame/texts/texts.h"
#include "hub/theatre/mascot/jokes.h"
#include "hub/theatre/theatre.h"
#include "online/ads.h"
#include "online/net.h"
#include "runtime/canvas.h"

namespace td {
namespace {

constexpr double usual_size = 0.5;
constexpr double usual_width = 200;
constexpr double grab_reach = 60;

constexpr int shakes_for_stars = 30;
constexpr int shakes_for_advertisement = 40;
constexpr int paid_shakes_per_day = 50;
constexpr int advertisement_count_limit = 90;  ///< From this day's count on, no advertisement is shown.
constexpr int shaken_dry = 100;  ///< What the day's count becomes once the advertisement has been shown too.

}  // namespace

// One countdown covers both phases, the pause first and the twitch in its last ticks_ counts. With
// {21, 60, 120} it reloads to between 81 and 141, and swing() leaves 0 once fewer than 21 remain.
void Twitch::tick() {
    if (--left_ <= 0) left_ = ticks_ + random_int(shortest_pause_, longest_pause_);
}

double Twitch::swing() const { return left_ < ticks_ ? std::sin(2 * pi * left_ / ticks_) : 0; }

// Cancelling the pause keeps chat() from talking over this line. The bubble's own end sets the
// next pause, so the chatter resumes by itself.
void obj_talvio::announce(double width, std::string_view line) {
    bubble.say(line, width, 2);
    pause_.cancel();
}

Shape obj_talvio::shape() const {
    const double half = info(Pic::mascot_body).width * usual_size / 2;
    return {Box::around(position(), half, half)};
}

void obj_talvio::on_create() {
    depth = depths::mascot;
    sss = whole(SC_INI_R("sss", 0));
    const net& served = online();
    // The server's own count is held between 0 and the size of the array, so the copy below cannot
    // run past its end.
    const auto count = std::clamp<std::ptrdiff_t>(served.net_talvio_max, 0, std::ssize(served.net_talvio));
    served_lines_.assign(served.net_talvio.begin(), served.net_talvio.begin() + count);
    pause_.set(120);
}

void obj_talvio::run_timers() {
    if (pause_.tick()) chat();
    if (bubble.tick()) pause_.set(180);
}

void obj_talvio::chat() {
    const auto* hub = find<sys_level>();
    // Served lines come up one time in three, or every time in the heroes view. With none served
    // it falls back to the built-in tips.
    const bool newsy = !served_lines_.empty() && (one_in(3) || (hub && hub->stops.vt == vt_heroes));
    bubble.say(newsy ? pick(served_lines_) : s_get_str(txt_star, random_int(first_tip, last_tip)), usual_width, 6);
}

void obj_talvio::step() {
    auto* hub = find<sys_level>();
    if (!hub) return;
    const Touch& finger = input().pointer();
    const Vec2 pointer = set_s_xy(finger.at);

    clock_ += 0.1;
    flicker_.tick();
    blink_.tick();
    // The gaze turns by at most 10 degrees a tick, so the eyes and hand trail a quick pointer
    // instead of snapping to it.
    gaze_ += std::clamp(turn_between(gaze_, direction_to(position(), pointer)), -10.0, 10.0);
    alpha = hub->alpha;

    const bool grabbed = finger.pressed && gap_between(shape(), Shape::circle(pointer, 0)) < grab_reach;
    // Picking it up takes a fresh press within reach, but after that the hold lasts wherever the
    // pointer goes, until release, a hub that takes no input, or the heroes view.
    held_ = (held_ || grabbed) && finger.held && hub->takes_input() && hub->stops.vt != vt_heroes;
    if (held_) {
        hub->stops.let_go();
        return dangle();
    }

    shakes_ = 0;
    rotation = 0;
    switch (hub->stops.vt) {
        case vt_stage: return walk_to_corner(830);
        case vt_board: return walk_to_corner(2480);
        case vt_heroes: return glide_to({360, 2640});
    }
}

void obj_talvio::walk_to_corner(double ground) {
    const double corner = x > screen_centre.x ? 620 : 100;
    x = SC_V_TO(x, corner, 5);
    hop_ = x != corner ? std::abs(15 * std::sin(2 * clock_)) : SC_V_TO(hop_, 0, 1);
    // The speed is added before it grows, so five ticks of falling cover 0+1+2+3+4 = 10. Any
    // overshoot is eased back to the ground by the other branch, which also clears the speed for
    // the next fall.
    if (y < ground) {
        y += fall_speed_++;
    } else {
        y = SC_VS_TO(y, ground);
        fall_speed_ = 0;
    }
}

void obj_talvio::glide_to(Vec2 spot) {
    move_to(SC_VS_TO(position(), spot));
    hop_ = SC_V_TO(hop_, 0, 1);
    fall_speed_ = 0;
}

void obj_talvio::dangle() {
    const double last_y = y;
    glide_to(set_s_xy(input().pointer().at));
    rotation = 5 * std::sin(7 * clock_);

    // An even count waits for upward movement and an odd one for downward, so moving on in the
    // same direction adds nothing and one trip up and down counts as two.
    const bool awaits_rise = shakes_ % 2 == 0;
    if (awaits_rise ? y < last_y : y > last_y) ++shakes_;
    if (shakes_ > shakes_for_stars) reward_shaking();
}

void obj_talvio::reward_shaking() {
    if (sss < paid_shakes_per_day) {
        announce(usual_width, random_joke());
        const auto together = settings().together();  // The count and the stars it pays.
        SC_INI_W("sss", ++sss);
        // Payment comes at 31 shakes and drops the count to 27 or 28, so three or four more
        // changes of direction earn the next one.
        shakes_ -= random_int(3, 4);
        send_stars(position(), set_s_xy({10, 0}));
        SC_Sound(Sound::freeze, 2);
        change_stars(random_int(1, 20));
    } else if (shakes_ > shakes_for_advertisement && sss < advertisement_count_limit) {
        // From 50 payments on, the count of shakes is no longer lowered and can climb past 40 to
        // get here. Jumping to 100 puts sss beyond the limit of 90, so this branch runs once.
        sss = shaken_dry;
        SC_INI_W("sss", sss);
        g_ad(free_stars_offer.advertisement, free_stars_offer.kind);
    }
}

void obj_talvio::draw(Canvas& canvas) {
    const Vec2 centre = position() - Vec2{0, hop_};
    const double size = usual_size + 0.01 * std::sin(clock_);
    canvas.sprite(Pic::mascot_ear, centre + polar(115 * size, rotation + 90),
                  {.scale = {size, size * (1 + 0.5 * flicker_.swing())}, .angle = rotation, .alpha = alpha});
    canvas.sprite(Pic::mascot_body, centre, {.scale = size, .angle = rotation, .alpha = alpha});
    draw_face(canvas, centre, size);
    canvas.sprite(Pic::mascot_hand, centre + polar(122 * size, gaze_), {.scale = size, .angle = gaze_, .alpha = alpha});
    if (at_least(alpha, 1)) bubble.draw(canvas, position());
}

void obj_talvio::draw_face(Canvas& canvas, Vec2 centre, double size) const {
    // A twitch is a full sine wave, and its absolute value peaks twice, so the eyes narrow to
    // about a tenth two times in a blink.
    const double openness = 1 - 0.9 * std::abs(blink_.swing());
    for (const double side : {15, 165}) {
        canvas.sprite(Pic::mascot_eye, centre + (polar(60, rotation + side) + polar(14, gaze_)) * size,
                      {.scale = {size, size * openness}, .angle = rotation, .alpha = alpha});
    }
}

void talvio_talk(double width, std::string_view text) {
    if (auto* mascot = find<obj_talvio>()) mascot->announce(width, text);
}

}  // namespace td
