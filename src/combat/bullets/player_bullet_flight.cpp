/*
 * Moves a hero's bullet through one tick: homing steers it, the chain to the previous link sweeps
 * up enemy shots, the test for a miss follows, and then it flies or falls with its collision
 * checks. The scroll shift and trails come last. Homing and a miss can destroy the bullet, so the
 * flight runs only if it is still present. The first miss of a volley may let the enemy shoot
 * back, and marks the volley's other bullets so that they draw no second answer.
 */
#include "combat/bullets/enemy_bullet.h"
#include "combat/bullets/hit.h"
#include "combat/bullets/player_bullet.h"
#include "combat/enemy/enemy.h"
#include "frame/effects/particles.h"
#include "run/shooter.h"

namespace td {
namespace {

/// The price of a miss.
void shoot_back(enemy& foe) {
    if (!foe.alive() || foe.freeze > 0 || foe.max_xuli >= Shooter::full_charge) return;
    foe.on_hero_missed();
    foe.fire_e(foe.gunid);
    foe.exclaim("!");
}

// The bullet that has just missed is marked too. A spread of five pellets that all miss thus costs
// one counter-shot.
void silence_volley(int volley) {
    for (o_bu& bullet : all<o_bu>()) {
        if (bullet.turn == volley) bullet.turn = o_bu::silent_volley;
    }
}

}  // namespace

void o_bu::step() {
    // Cleared before the pause test, so that a falling bullet does not keep its last velocity
    // while the game stands still.
    velocity = {};
    if (game().GAME_SPEED == 0) return;
    rotation = direction;
    trail_due_ = !trail_due_;

    if (homing_) home_in();
    if (pp && line.assigned()) sweep_chain();
    if (pp && has_left_room()) miss();
    if (!present()) return;

    stype == falling ? fall() : fly();
    y += anchor_.catch_up();
    if (trail_due_) leave_trails();
}

void o_bu::home_in() {
    constexpr double longest_chase = 6000;
    auto_to_die += game().GAME_SPEED;
    if (above(auto_to_die, longest_chase)) return destroy();

    // An `autoatk` below 0 marks the first homing tick. An attack of 50 sets it to 60, and
    // steer_toward() then deals that out by size: 30 at scale 0.5, the full 60 at scale 1.
    if (autoatk < 0) {
        autoatk = 1.2 * atk;
        rsp = 15;
        if (stype == falling) stype = spiralling;
    }
    const enemy* const foe = find<enemy>();
    if (foe == nullptr) return;
    const Vec2 target = foe->body_point() - Vec2{0, 10};
    stype == spiralling ? spiral_out_from(target) : steer_toward(target);
    if (trail_due_) emit(_p_OBJ, _p_pixel_out_t, position());
}

// Speed climbs from 15 to 17 in about ten ticks. Meanwhile the heading is reset to roughly 40 to
// 80 degrees off the line away from the target, which bends the path into a spiral. After that the
// bullet becomes `straight`, and the next tick steers it in.
void o_bu::spiral_out_from(Vec2 target) {
    if (below(rsp, 17)) {
        rsp += 0.2;
        const double off_outward = turn_between(direction_to(target, position()), direction);
        direction -= (off_outward + random_int(0, 40) - 80) * game().GAME_SPEED;
    } else {
        grow(random_real(0.2));
        rsp = random_int(4, 16);
        stype = straight;
    }
}

void o_bu::steer_toward(Vec2 target) {
    const double pace = game().GAME_SPEED;
    const double error = turn_between(direction, direction_to(position(), target));
    // Turns by a thirtieth of the error or a fifth of the speed, whichever is more. At full game
    // speed and `rsp` 15, an error of 120 degrees turns it by 4, and one of 60 by 3.
    direction += sign(error) * std::max(std::abs(error) / 30, rsp / 5) * pace;
    // Once it points within 2 degrees of the target it stops growing, so only time spent turning
    // makes it stronger.
    if (std::abs(error) <= 2) return;

    // The longer the chase, the larger and stronger it gets; full-grown, it turns hard enough to end any orbit.
    if (below(xscale, 1)) {
        rsp += 0.1 * pace;
        grow(0.004 * pace);
        atk = round_down(autoatk * xscale);
    } else {
        direction += error / 4;
        rsp = 25;
    }
}

void o_bu::sweep_chain() {
    const o_bu* const link = line.get();
    // `line` still counts as assigned after its bullet is gone, which is how the break is noticed
    // here. The burst needs `line_last_seen_`, because the link can no longer give its position.
    if (link == nullptr) {
        burst(_p_OBJ, _p_pixel_out_t, {{x, y, line_last_seen_.x, line_last_seen_.y}, Region::Shape::line}, 25);
        line = {};
        return;
    }
    line_last_seen_ = link->position();
    for (ob_bu2& shot : all<ob_bu2>()) {
        if (!crosses(position(), line_last_seen_, shot.shape())) continue;
        if (lineCount == 0) {  // Worn out: the next shot breaks it.
            line = {};
            return;
        }
        erase_touching_bullet(shot);
        --lineCount;
    }
}

bool o_bu::has_left_room() const {
    // The lower edge has no margin, unlike the other three: a usual shot is out as soon as it
    // passes the bottom. Homing and chain bullets get 400 pixels all round.
    constexpr Box usual_range{-100, -100, screen_width + 100, screen_height};
    constexpr Box long_range = screen_box.grown(400);
    return !(homing_ || type == pbu_chain ? long_range : usual_range).contains(position());
}

void o_bu::miss() {
    // A bullet whose miss was paid for is not destroyed at once. silence_volley() marks it, and it
    // ends here on the next tick if it is still outside.
    if (turn == silent_volley) return destroy();

    enemy* const foe = find<enemy>();
    if (type == pbu_quiet || type == pbu_chain) {
        if (foe != nullptr) foe->exclaim("?");
        return destroy();
    }
    if (foe != nullptr) shoot_back(*foe);
    silence_volley(turn);
}

void o_bu::fall() {
    const double pace = game().GAME_SPEED;
    velocity.y = rsp * pace;
    rsp += pace;
    x += dir * pace;
    if (trail_due_) emit(_p_OBJ, _p_bomb_t, position());
    check_col(*this);
}

void o_bu::fly() {
    // In sub-steps, so that a fast bullet neither skips a thin target nor sinks into the body on its way to the head.
    constexpr int sub_steps = 5;
    const double reach = rsp * game().GAME_SPEED;
    // One test for the whole tick spares the five collision checks when nothing is in reach. At
    // `rsp` 35 and full speed, each stride is 7 pixels.
    const bool may_hit = has_target_within(*this, std::abs(reach));
    Vec2 stride = polar(reach / sub_steps, direction);
    for (int i = 0; i < sub_steps && present(); ++i) {
        if (bounce_times > 0 && bounce_off_edges(position() + stride)) stride = polar(reach / sub_steps, direction);
        move_by(stride);
        if (may_hit) check_col(*this);
    }
}

bool o_bu::bounce_off_edges(Vec2 next) {
    // Only a move outward counts, or a bullet made beyond an edge would spend all its bounces on the spot.
    const bool at_side = (next.x > screen_width && next.x > x) || (next.x < 0 && next.x < x);
    const bool at_end = (next.y > screen_height && next.y > y) || (next.y < 0 && next.y < y);
    if (!at_side && !at_end) return false;
    // A heading of 30 degrees becomes 150 at a side and 330 at the top or bottom. In a corner both
    // apply and give 210, straight back, for a single bounce.
    if (at_side) direction = wrap_degrees(180 - direction);
    if (at_end) direction = wrap_degrees(360 - direction);

    --bounce_times;
    // The gain compounds and is rounded down: 10 becomes 14, then 19.
    atk += round_down(0.4 * atk);
    grow(0.1);
    rsp += 1;
    line_start_ = position();
    small_blur(position());
    return true;
}

void o_bu::leave_trails() const {
    if (cri) emit(_p_OBJ, _p_cir_t, position());
    if (ef_devil_flag) emit(_p_OBJ, _p_pixel_out_black_t, position());
    if (type == pbu_freeze_rune) emit(_p_OBJ, _p_freeze_t, position(), 2);
    if (type == pbu_fire_rune) emit(_p_OBJ, _p_fire_t, position(), 2);
    if (type == pbu_vampire) emit(_p_OBJ, _p_life_t, position(), 2);
}

}  // namespace td
