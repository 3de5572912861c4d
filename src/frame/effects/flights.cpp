/*
 * Moves three kinds of travelling effect. The gain marker passes through growing, flying and
 * popping, one method for each, and stands still while the game speed is 0. The stars glide to
 * their target and burst near it, and the bullet speeds up and turns at the screen's edges with
 * the view following it.
 */
#include "frame/effects/flights.h"

#include "assets/pictures.h"
#include "frame/actor.h"
#include "frame/depths.h"
#include "frame/easing.h"
#include "frame/effects/particles.h"
#include "frame/effects/spawners.h"

namespace td {
namespace {

constexpr double marker_size = 0.2;

}  // namespace

void ef_to_point::on_create() {
    sprite = Pic::gain_marker;
    depth = depths::effects;
    alpha = 0;
    set_scale(0);
}

void ef_to_point::step() {
    if (game().GAME_SPEED == 0) {
        // Cleared, as the velocity of the last step would otherwise carry it on.
        velocity = {};
        return;
    }

    switch (pp) {
        case State::growing: grow(); break;
        case State::flying: fly(); break;
        case State::popping: pop(); break;
    }
    // The flag flips each step, so every second step leaves a trail.
    if (std::exchange(trail_due_, !trail_due_)) leave_trail();
}

void ef_to_point::grow() {
    if (at_least(alpha, 1)) {
        pp = State::flying;
        return;
    }
    alpha += 0.1 * game().GAME_SPEED;
    set_scale(alpha * marker_size);
}

void ef_to_point::fly() {
    const Actor* receiver = myid.get();
    // It has arrived when less than one step is left, where flying on would overshoot. If the
    // receiver is gone it bursts where it is, without a number.
    if (receiver && distance(position(), receiver->body_point()) >= length(velocity)) {
        velocity = polar(rsp * game().GAME_SPEED, direction_to(position(), receiver->body_point()));
        rsp += 0.2 * game().GAME_SPEED;
        return;
    }

    pp = State::popping;
    if (!receiver) return;
    if (ef_num* number = show_gain(type, *receiver, num)) number->raise(100);
}

void ef_to_point::pop() {
    if (at_most(alpha, 0)) return destroy();
    alpha -= 0.3 * game().GAME_SPEED;
    set_scale(xscale + 1.5 * marker_size * game().GAME_SPEED);
}

void ef_to_point::leave_trail() {
    switch (type) {
        case tp_life: return emit(_p_OBJ, _p_life_t, position(), 2);
        case tp_atk: return emit(_p_OBJ, _p_pixel_out_t, position(), 2);
        case tp_gold: return emit(_p_OBJ, _p_gold_t, position());
        case tp_ammo: return emit(_p_OBJ, _p_wstar_t, position());
    }
}

void ef_cost::step() {
    move_to({SC_VS_TO(x, target.x), SC_VS_TO(y, target.y)});
    emit(_p_ui, _p_star_stay, position(), 2);
    if (distance(position(), target) >= 40) return;

    emit(_p_ui, _p_star_bomb, target, random_int(5, 10));
    effect_ring(target, CueSize::large);
    destroy();
}

void start_ef_bu::on_create() {
    sprite = Pic::bullet_dart;
    depth = depths::bullets;
    direction = random_int(0, 360);
    set_scale(0.1);
    view().follows = *this;
}

void start_ef_bu::step() {
    // 27 to 48 is 9 to 16, so a view of that shape keeps it while closing in.
    if (above(view().height, 360)) {
        view().width -= 27 * game().GAME_SPEED;
        view().height -= 48 * game().GAME_SPEED;
    }
    if (speed_ < 25) speed_ *= 1.04;
    effect_smoke(position(), CueSize::small);
    // Comes before the lines below, so that rotation and velocity follow the new direction.
    turn_at_edges();
    rotation = direction - 90;
    velocity = polar(speed_, direction);
}

void start_ef_bu::turn_at_edges() {
    if (screen_box.contains(position())) return;
    direction += 90;
    // Left outside, it would turn again in the next step.
    move_to({std::clamp(x, 0.0, screen_width), std::clamp(y, 0.0, screen_height)});
}

}  // namespace td
