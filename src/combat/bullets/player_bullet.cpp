// A player bullet's making, the settling of its attack, and its look. Its flight is in player_bullet_flight.cpp.

#include "combat/bullets/player_bullet.h"

#include "combat/enemy/bosses.h"
#include "combat/enemy/enemy.h"
#include "frame/app.h"
#include "frame/depths.h"
#include "frame/effects/particles.h"
#include "frame/palette.h"
#include "frame/slots.h"
#include "hub/heroes/abilities.h"
#include "run/hero/player.h"
#include "run/loadout/firing.h"
#include "run/loadout/items.h"
#include "run/loadout/loadout.h"
#include "runtime/canvas.h"

namespace td {
namespace {

// The three values form a ring: 0 is strong against 1, 1 against 2 and 2 against 0, and weak the
// other way round. Equal values are neutral, and so is having no enemy.
Match match_against(const enemy* foe, int res) {
    if (foe == nullptr) return Match::neutral;
    if (foe->boss_res == (res + 1) % 3) return Match::strong;
    return foe->boss_res == (res + 2) % 3 ? Match::weak : Match::neutral;
}

}  // namespace

bool o_bu::fired_by_hero() const {
    const player* const hero = find<player>();
    // Also false once the hero is gone, even for bullets he fired.
    return hero != nullptr && myid.is(*hero);
}

o_bu& o_bu::copy_along(double heading) const {
    // Creation runs `on_create` on the copy first, with its own rolls and bonuses, so the values
    // below must be set afterwards to replace them.
    auto& copy = create<o_bu>(position());
    copy.direction = heading;
    copy.clone = true;
    copy.type = type;
    copy.pp = pp;
    copy.myid = myid;
    copy.atk = atk;
    copy.cri = cri;
    copy.spc = spc;
    copy.rsp = rsp;
    copy.bounce_times = bounce_times;
    copy.lineshot = lineshot;
    copy.set_scale(xscale);
    return copy;
}

void o_bu::on_create() {
    sprite = s_gun_type(look_plain);
    depth = depths::bullets;
    set_scale(0.2);
    anchor_.pin(y);
    line_start_ = line_last_seen_ = position();
    settling_.set(1);

    turn = game().g_turn;
    res = s_get_gunres(game().g_gunid);
    atk = get_v2s(slot_atk) + (s_out_isex(outfit::bullet_king) ? get_v2s(slot_ammo) : 0);
    bln = random_int(3, 7);
    if (player* const hero = find<player>()) {
        take_outfit_bonuses(*hero);
        roll_critical(*hero);
        item_hook_bullet(*hero, *this);
    }
}

void o_bu::take_outfit_bonuses(const player& hero) {
    // Shares are taken from the attack before any bonus, so they add up and do not compound: 100
    // with all three becomes 100 + 25 + 25 + 50 = 200.
    const double base = atk;
    const auto enlarge = [&](double share) {
        atk += round_down(base * share);
        grow(share / 5);
    };
    if (hero.body_id == outfit::giant) enlarge(0.25);
    if (hero.head_id == outfit::giant) enlarge(0.25);
    if (s_out_isex(outfit::giant)) enlarge(0.5);

    if (s_out_isex(outfit::sharpshooter)) {
        homing_ = true;
        alpha = 0.5;
        // Filled with the starting point, so that the trail has no stray images elsewhere in its
        // first frames.
        afterimages_.fill(position());
    }
}

void o_bu::roll_critical(const player& hero) {
    // A total of 20 makes rolls of 0 to 19 critical, 0 makes none and 100 makes all. The bonus
    // only gathers in `atkadd` here and reaches the attack when the bullet settles.
    if (hero.db_gun[game().g_gunid] + get_sp_ability(RunAbility::critical) <= random_int(0, 99)) return;
    atkadd += 0.5 + get_sp_ability(RunAbility::critical_damage) / 100;
    cri = true;
}

void o_bu::run_timers() {
    if (settling_.tick()) settle();
}

void o_bu::settle() {
    res_flag = match_against(find<enemy>(), res);
    bounce_times += 2 * s_item_num(item::bouncing_heart);
    if (player* const hero = find<player>()) {
        // Must come before the attack is scaled, because a spent charge raises `atkadd`.
        if (myid.is(*hero)) spend_charge(*hero);
        if (hero->raging() && s_is_devil()) {
            type = pbu_devil;
            tint = Colour::rgb(128, 0, 0);
        }
    }
    pp = true;
    // `draw` leaves out the picture of a line shot, so a homing bullet would show only its trail
    // if this stayed set.
    if (homing_) lineshot = false;
    // A copy already carries the attack of its source; scaling it here could count the critical
    // and the match twice.
    if (clone) return;

    // With attack 100 and `atkadd` 0.5 this gives 150. If the item hook leaves that alone, a
    // strong match makes it 300 and a weak one 75.
    atk += round_down(atk * atkadd);
    item_hook_bullet_ready(*this);
    if (res_flag == Match::strong) atk += round_down(atk);
    if (res_flag == Match::weak) atk -= round_down(atk / 2);
}

void o_bu::spend_charge(player& hero) {
    constexpr double charged = 300;
    if (below(hero.item_sp[isp_charge], charged)) return;
    const int hearts = s_item_num(item::molten_heart);
    atkadd += hearts;
    cri = true;
    tint = col_red;
    grow(0.3 * hearts);
    // The cost is random and may exceed the charge: 300 less 600 leaves -300, a longer way to the
    // next one, while a low draw may leave enough to go again.
    hero.item_sp[isp_charge] -= random_int(0, 600);
}

void o_bu::draw(Canvas& canvas) {
    const double config_alpha = app().config_alpha ? 0.25 : 1;
    const SpriteStyle style{.scale = xscale, .angle = rotation, .tint = tint, .alpha = alpha * config_alpha};

    if (homing_) {
        draw_afterimages(canvas, style);
    } else if (lineshot) {
        canvas.line(line_start_, position(), line_width, tint, config_alpha);
    }
    if (const o_bu* const link = line.get()) {
        canvas.line(position(), link->position(), 2, s_get_color(lineCount), 0.8 * config_alpha);
    }
    // Drawn before the bullet itself, so that the larger picture shows only as a rim around it.
    if (type == pbu_devil) {
        canvas.sprite(sprite, position(), {.scale = 1.3 * xscale, .angle = rotation, .alpha = style.alpha});
    }
    if (!lineshot) canvas.sprite(sprite, position(), style);
}

void o_bu::draw_afterimages(Canvas& canvas, SpriteStyle style) {
    const double alpha_step = style.alpha / std::ssize(afterimages_);
    style.alpha = 0;
    for (const Vec2 at : afterimages_) {
        // The oldest image comes first and is the faintest; the last reaches the full opacity of
        // the style.
        style.alpha += alpha_step;
        canvas.sprite(sprite, at, style);
    }
    // The trail moves on with each call to draw, not with game time.
    std::shift_left(afterimages_.begin(), afterimages_.end(), 1);
    afterimages_.back() = position();
}

void o_bu::on_destroy() {
    if (lineshot) burst(_p_OBJ, _p_pixel_out_t, {{line_start_.x, line_start_.y, x, y}, Region::Shape::line}, 20);
}

}  // namespace td
