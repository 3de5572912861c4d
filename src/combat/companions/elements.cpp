// The elementalist's power: how a bullet ball takes elements from an orb, and what they make of its shots.

#include "assets/pictures.h"
#include "combat/bullets/player_bullet.h"
#include "combat/companions/black_hole.h"
#include "combat/companions/companion.h"
#include "combat/companions/ring.h"
#include "combat/companions/rune.h"
#include "combat/enemy/enemy.h"
#include "frame/palette.h"
#include "frame/sound.h"
#include "run/hero/player.h"
#include "run/loadout/firing.h"
#include "runtime/canvas.h"

namespace td {
namespace {

// Indexed directly by the element's number, so the order must match the enumeration's.
constexpr std::array element_colours{col_green, col_gold, col_blue, col_red};
constexpr Colour king_colour = Colour::unpack(1);  ///< Near-black: the crown and its halo tell it apart.
constexpr double fuse_ticks = 202;

/// The level, up to 20, of the hero's ability for an element.
double mastery(Element element) {
    const player* const hero = find<player>();
    // Without a hero the level counts as 0, and the bonuses built on it fall to their base.
    return hero != nullptr ? hero->ability[element] : 0;
}

/// Turns a shot into a ray, aimed `height` above the enemy's feet.
void make_ray(o_bu& bullet, double height, double spread) {
    bullet.lineshot = true;
    bullet.sprite = s_gun_type(look_1);
    bullet.rsp = 35;
    bullet.set_scale(0.2);
    if (const enemy* const foe = find<enemy>()) {
        // Overrides the companion's own aim. Since y grows downward, subtracting `height` raises
        // the target point. With no enemy, the old direction stands.
        bullet.direction = direction_to(bullet.position(), {foe->x, foe->y - height}) + random_real(-spread, spread);
    }
}

}  // namespace

Colour get_yuansu_color(int element) {
    return within(element, elem_wind, elem_fire) ? element_colours[element] : colours::white;
}

void o_jj::meet_element(Element element) {
    if (type != jj_ball || pp == joining_king) return;
    // Only wind brought to an earth ball opens the hole; earth brought to a wind ball makes one
    // that holds both. This has to precede take_element(), which would add the wind.
    if (element == elem_wind && holds(elem_earth) && !holds(elem_water) && !holds(elem_fire)) {
        open_black_hole(position(), size, 400);
        return destroy();
    }
    if (!holds(element) && above(ptime, 0)) take_element(element);
    if (std::ranges::count(yuansu, true) == std::ssize(yuansu)) crown();
    if (is_fusing()) {
        // The next shot, 202 ticks away, is what splits the ball. `ptime` is set 100 ticks longer
        // so that the ball outlives the wait. Touching another orb starts it afresh.
        ptime2 = fuse_ticks;
        ptime = fuse_ticks + 100;
    }
}

void o_jj::take_element(Element element) {
    SC_Sound(Sound::blessing, random_real(2, 2.5));
    c_ef_circle(position(), 0.7, tint);
    yuansu[element] = true;
    tint = get_yuansu_color(element);
    // An active ball does not swell at once: its next shot sets it to 1.3, and it then settles to
    // 1.
    if (element == elem_earth) size = 1;
    ptime += 60;
}

void o_jj::crown() {
    if (!king_flag) SC_Sound(Sound::power_surge, 1);
    king_flag = true;
    tint = king_colour;
    for (o_jj& other : all<o_jj>()) {
        // Enemy balls are drawn in as well, since is_ball() covers both sides.
        if (&other == this || !other.is_ball()) continue;
        other.myid = *this;
        other.pp = joining_king;
    }
}

/// The four elements circle a king ball.
void o_jj::draw_crown(Canvas& canvas) const {
    // `atime` gains 0.1 a tick at full speed, so the runes advance 3 degrees a tick, spaced 90
    // apart, while the halo turns the other way.
    const double turn = 30 * atime;
    canvas.sprite(Pic::rune_halo, position(), {.scale = 0.7 * xscale, .angle = -turn, .tint = col_gold});
    for (int element = elem_wind; element <= elem_fire; ++element) {
        canvas.sprite(Pic::rune, position() + polar(1.5 * full_radius * xscale, turn + 90 * element),
                      {.frame = rune_elem_wind + element, .scale = 0.3 * xscale});
    }
}

void o_jj::yuansu_do(o_bu& bullet) {
    bullet.depth = depth + 1;
    // A king also holds water and fire and so counts as fusing. Testing for it first keeps it from
    // splitting.
    if (king_flag) return shape_king_shot(bullet);
    if (!is_fusing()) return shape_elemental_shot(bullet);
    scatter_balls(position(), holds(elem_earth) ? 3 : 2, 8, 16);
    destroy();
}

void o_jj::shape_king_shot(o_bu& bullet) {
    make_ray(bullet, 40, 10);
    bullet.type = pick({pbu_ice, pbu_poison, pbu_burn, pbu_freeze});
    bullet.tint = get_yuansu_color(random_int(elem_wind, elem_fire + 1));
    // With all four levels at 20 this adds 4.
    bullet.atkadd += (mastery(elem_wind) + mastery(elem_earth) + mastery(elem_water) + mastery(elem_fire)) / 20;

    // It lives for as long as it finds something to shoot at, and spends itself shot by shot.
    ptime = 111;
    ptime2 = 5;
    // Each shot takes 0.01 off the scale, so a king of scale 0.8 has about 80 shots in it.
    at_most(xscale, 0) ? destroy() : set_scale(xscale - 0.01);
}

void o_jj::shape_elemental_shot(o_bu& bullet) {
    const auto imbue = [&](Element element, PlayerBulletKind kind) {
        bullet.type = kind;
        bullet.tint = get_yuansu_color(element);
    };
    if (holds(elem_wind)) {
        make_ray(bullet, 30, 5);
        imbue(elem_wind, pbu_poison);
        if (exists<player>()) bullet.atkadd += 1 + mastery(elem_wind) / 5;
        if (holds(elem_water) || holds(elem_fire)) bullet.line_width = holds(elem_earth) ? 15 : 7;
        c_ef_circle(position(), 0.5, tint);
        set_scale(0.2);
        // The ray is the ball's last shot: from scale 0.2 it shrinks away in about 20 ticks.
        ptime = 0;
    }
    if (holds(elem_earth)) bullet.atkadd += mastery(elem_earth) / 20;
    if (holds(elem_water)) {
        // Water and fire come after wind so that they replace its poison while the ray remains.
        // The two never meet here, as a ball with both is fusing.
        imbue(elem_water, holds(elem_wind) ? pbu_freeze : pbu_ice);
        bullet.atkadd += mastery(elem_water) / 20;
        ptime2 = 80;
    }
    if (holds(elem_fire)) {
        imbue(elem_fire, pbu_burn);
        bullet.sprite = s_gun_type(look_2);
        // From 100 ticks at level 0 down to 60 at level 20.
        ptime2 = 100 - 2 * mastery(elem_fire);
    }
}

}  // namespace td
