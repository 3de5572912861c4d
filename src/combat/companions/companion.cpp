/*
 * Takes a companion from launch to its end: it slides out while growing, turns active, then hovers
 * and fires or follows the puppet's own step. Several events end one merely by setting `ptime` to
 * 0, and step() then shrinks it away and destroys it. Balls called by a king leave this path and
 * glide into it. What a touched bullet does is settled separately, in collide() and meet().
 */
#include "combat/companions/companion.h"

#include "assets/pictures.h"
#include "combat/bullets/enemy_bullet.h"
#include "combat/bullets/hit.h"
#include "combat/bullets/player_bullet.h"
#include "combat/companions/flourishes.h"
#include "combat/enemy/enemy.h"
#include "frame/depths.h"
#include "frame/effects/bar.h"
#include "frame/screen.h"
#include "run/hero/player.h"
#include "run/loadout/firing.h"
#include "run/loadout/items.h"
#include "runtime/fields.h"

namespace td {
namespace {

int spirit_count() {
    int spirits = 0;
    for (const o_jj& companion : all<o_jj>()) spirits += companion.type == jj_spirit;
    return spirits;
}

/// The ball essence may leave a new ball where one was shot down.
void try_rebirth(Vec2 at) {
    // If the item yields 0, the first draw is 0 and cannot beat the second, so no ball is reborn.
    // Higher yields win more often.
    if (random_whole(0, s_item_do(item::ball_essence)) <= random_int(0, 7)) return;
    c_ef_blured(at, 0.05, colours::cyan);
    scatter_balls(at, 1, 4, 8);
}

}  // namespace

o_jj& launch_ball(CompanionKind kind, Vec2 at, double heading, double speed, double lifetime) {
    auto& ball = create<o_jj>(at);
    ball.type = kind;
    ball.direction = heading;
    ball.spp = speed;
    // With the bow, a lifetime of 301 becomes 602; an enemy ball's stays as given.
    ball.ptime = kind == jj_ball && s_item_num(item::ribbon_bow) == 1 ? 2 * lifetime : lifetime;
    return ball;
}

void o_jj::fields(Fields& f) {
    shooter_fields(f);
    TD_FIELDS(f, img_dir, type, pp, spp, size, ptime, ptime2, nodraw_bar, gunid, sprg, pnum, pnummax, psp, gatk);
    TD_FIELDS(f, yuansu, king_flag, addp, myid, wawa_pp, wawa_cd, wawa_pro, wawa_atknum, wawa_dir, wawa_target_, lx);
    f.require(within(type, jj_ball, jj_puppet) && within(pp, launching, joining_king) && std::abs(img_dir) == 1);
    // The firing code divides the reload time by `psp`, so 0 must not get in. `img_dir` is
    // multiplied into the gun's horizontal scale, hence 1 or -1.
    f.require(within(gunid, 1, gun_count) && psp > 0 && within(wawa_pp, puppet_battle, puppet_counter));
}

void o_jj::on_create() {
    depth = depths::companions;
    set_scale(0);
    gunlen2 = 11;
    lx = x;
    // The attack is read by `src_gun` a tick later, which leaves the creator time to set that
    // field after the object is made.
    read_gun_.set(1);
}

void o_jj::run_timers() {
    // A charge that found no enemy must not linger: a full one would jam the gun.
    if (burst.tick()) max_xuli = 0;
    if (read_gun_.tick()) {
        if (const player* const hero = find<player>()) satk = hero->p_patk[src_gun];
    }
}

void o_jj::step() {
    // Handled before everything else, so a ball on its way to a king neither ages, hovers nor
    // fires.
    if (pp == joining_king) return join_king();

    if (pp == launching) {
        launch();
    } else if (at_most(ptime, 0)) {
        shrink_away();
    } else if (type != jj_puppet) {
        hover();
        fire_when_ready();
    } else if (player* const hero = find<player>()) {
        step_puppet(*hero);
    }
    if (is_spirit()) make_room();
    if (burst.running() && present()) continue_burst();
}

// Speed drops by 0.5 a tick at full game speed, and the companion turns active when none is left.
// Launched at 8, it slides for 16 ticks and reaches a `size` of 0.5 after 10.
void o_jj::launch() {
    if (at_most(spp, 0)) {
        spp = 0;
        pp = active;
        return;
    }
    const double pace = game().GAME_SPEED;
    spp -= 0.5 * pace;
    set_scale(std::min(xscale + 0.05 * pace, size));
    move_by(polar(spp * pace, direction));
}

void o_jj::join_king() {
    o_jj* const king = myid.get();
    // The king may vanish first. The ball then turns active with its time spent, so that it
    // shrinks away instead of waiting for ever.
    if (king == nullptr) {
        ptime = -1;
        pp = active;
        return;
    }
    glide(*this, king->position());
    if (gap_between(shape(), king->shape()) >= 30) return;
    ++king->addp;
    if (below(king->xscale, 3)) king->set_scale(king->xscale + 0.1);
    destroy();
}

void o_jj::hover() {
    const double pace = game().GAME_SPEED;
    // Only balls age, and not while a menu is open. A spirit lasts until its ammunition or
    // something else sets `ptime` to 0.
    if (is_ball() && !ui_isopen()) ptime -= pace;
    if (is_hostile()) {
        if (const enemy* const foe = find<enemy>(); foe != nullptr && !foe->alive()) ptime = 0;
    }
    atime += 0.1 * pace;
    y += std::sin(atime) * pace;
}

/// A spirit and whatever it overlaps each give way by half.
void o_jj::make_room() {
    for (o_jj& other : all<o_jj>()) {
        if (&other == this || other.pp != active || other.type == jj_puppet) continue;
        const Vec2 apart = other.position() - position();
        // The radii, 40 times each scale, less the distance. Two companions of scale 0.5 that are
        // 30 apart overlap by 10 and move 5 each. With both on one spot there is no direction to
        // push in, so a random one is taken.
        const double overlap = full_radius * (xscale + other.xscale) - length(apart);
        if (overlap <= 0) continue;
        const Vec2 push = polar(overlap / 2, apart == Vec2{} ? random_real(360) : direction_of(apart));
        other.move_by(push);
        move_by(push * -1);
    }
}

void o_jj::shrink_away() {
    set_scale(xscale - 0.01 * game().GAME_SPEED);
    if (at_most(xscale, 0)) destroy();
}

void o_jj::collide() {
    if (type == jj_foe_ball) {
        for_each_touching<o_bu>(*this, [&](o_bu& bullet) {
            ptime = 0;
            small_blur(position());
            // A ray pops the ball and flies on; other bullets are used up.
            if (!bullet.lineshot) bullet.destroy();
        });
    } else if (!is_hostile() && pp != joining_king) {
        for_each_touching<ob_bu2>(*this, [&](ob_bu2& shot) {
            if (shot.sp_cc_flag == ob_bu2::cancellable) meet(shot);
        });
    }
}

void o_jj::meet(ob_bu2& shot) {
    if (type == jj_puppet) return parry(shot);
    erase_touching_bullet(shot);
    if (type == jj_spirit) {
        // Blocking costs more the more spirits there are: rolls of 12 and 2 take 24 rounds. `pnum`
        // may fall below 0, which spend_round() treats as empty.
        pnum -= random_whole(0, shot.atk) * random_int(0, spirit_count());
    } else if (!king_flag) {
        ptime = 0;
        try_rebirth(position());
    }
}

void o_jj::draw(Canvas& canvas) {
    if (type == jj_puppet) return draw_puppet(canvas);
    if (king_flag) draw_crown(canvas);
    if (is_ball()) {
        canvas.sprite(type == jj_ball ? Pic::bullet_ball : Pic::bullet_ball_foe,
                      position() + (is_fusing() ? tremble(5) : Vec2{}), {.scale = xscale, .tint = tint});
        return;
    }
    draw_gun(canvas, position(), 0.3 * xscale);
    if (nodraw_bar) return;
    draw_bar(canvas, {x - 30, y - 50, x + 30, y - 45}, pnum / std::max(pnummax, 1.0),
             {.empty = colours::silver, .full = colours::cyan});
}

void o_jj::draw_gun(Canvas& canvas, Vec2 at, double scale) const {
    canvas.sprite(sprg, at, {.scale = {scale * img_dir, scale}, .angle = shotangle - 90});
}

}  // namespace td
