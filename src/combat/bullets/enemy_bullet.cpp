/*
 * Moves, times and draws the bullets that come at the hero. A new bullet takes its attack from the
 * floor and is shown to the enemy at once; a tick later it settles, and its speed is scaled by
 * difficulty. In each step the bullet's kind may steer it first, and the velocity is then rebuilt
 * from the resulting heading and speed. Pillars and aimed waves run on `atime2`, with `launched_`
 * marking the end of waiting, and drawing reads both to show a pillar's beam. While time stands
 * still, a step ends before steering and flight.
 */
#include "combat/bullets/enemy_bullet.h"

#include "assets/pictures.h"
#include "combat/bullets/hit.h"
#include "combat/bullets/player_bullet.h"
#include "combat/companions/ring.h"
#include "combat/enemy/enemy.h"
#include "frame/depths.h"
#include "frame/effects/spawners.h"
#include "frame/palette.h"
#include "frame/slots.h"
#include "online/net.h"
#include "run/hero/player.h"
#include "run/loadout/firing.h"
#include "run/tutorial.h"
#include "runtime/canvas.h"

namespace td {
namespace {

// Pillars wait out of sight at about -300 to -350. This bound must stay above them, or
// `has_left_room` would remove them while they wait.
constexpr double top_of_room = -400;
constexpr Colour pale_rim{255, 240, 220};

double attack_for_floor() {
    const int floor = current_floor();
    const double tuned = online().enemy_tuning().attack;
    // Gives at most two steps, each on the floor after the multiple: with 30, one from floor 31
    // and two from floor 61.
    const auto stepping_up_every = [&](int floors) { return ((floor > floors) + (floor > 2 * floors)) * (1 + tuned); };
    const int late_floors = std::max(floor - 250, 0);

    double attack = 1 + tuned;
    if (game().g_mode == mode_speed) {
        attack += stepping_up_every(30);
    } else if (game().g_mode == mode_daily) {
        attack += stepping_up_every(10);
    } else {
        // Whole-number division, so attack rises in steps. On nightmare at floor 260 with no
        // tuning: 1 + 260 / 30 = 9, then 10 / 10 late floors make 10, and the doubling for a fifth
        // floor gives 20.
        attack += floor / (difficulty() == diff_nightmare ? 30 : 100);
        attack += late_floors / (difficulty() == diff_easy ? 20 : 10);
    }
    return floor % 5 == 0 ? 2 * attack : attack;
}

double speed_factor() {
    if (difficulty() == diff_nightmare) return 1.1;
    return difficulty() == diff_hard ? 0.9 : 0.8;
}

double any_column() { return random_real(50, screen_width - 50); }

// Falls back to a random column, so that a pillar has somewhere to strike even without a hero.
double heros_column() {
    const player* const hero = find<player>();
    return hero != nullptr ? hero->x : any_column();
}

}  // namespace

ob_bu2& fire_bu_e(Vec2 at, double heading) {
    auto& bullet = create<ob_bu2>(at);
    bullet.direction = heading;
    // Not the final speed: settling multiplies it, so 10 becomes 11 on nightmare, 9 on hard and 8
    // otherwise.
    bullet.rsp = 10;
    return bullet;
}

void ob_bu2::on_create() {
    depth = depths::bullets;
    sprite = s_gun_type(look_plain);
    set_scale(0.2);
    bln = random_int(5, 10);
    atk = attack_for_floor();
    // Called after the look, size and attack are set, so that what the enemy changes in them is
    // not overwritten.
    if (const enemy* const foe = find<enemy>()) foe->on_bullet_made(*this);
    anchor_.pin(y);
    settling_.set(1);
}

void ob_bu2::run_timers() {
    if (settling_.tick()) settle();
}

/// Waits a tick, so that it acts on whatever speed the bullet's maker has given it.
void ob_bu2::settle() {
    // Comes before the scaling, so a speed that the enemy sets here is scaled by difficulty too.
    if (const enemy* const foe = find<enemy>()) foe->on_bullet_ready(*this);
    rsp *= speed_factor();
}

void ob_bu2::step() {
    if (has_left_room()) return destroy();
    if (game().g_guide == tut_jump) teach_jumping();
    // Cleared before the early return below; otherwise a bullet would keep its last velocity while
    // time stands still.
    velocity = {};
    // Done even in stopped time, so that the bullet keeps up with the scrolling.
    y += anchor_.catch_up();
    if (hit_time > 0)
        hit_time -= std::max(game().GAME_SPEED, 0.5);  // Half a tick at least, even while time stands still.
    // Also catches the stop that `teach_jumping` may have made a few lines above, so time halts
    // within the same step.
    if (game().GAME_SPEED <= 0) return;

    // Counts steps whatever the game speed, as long as it is above zero, while `frame` and
    // `atime2` slow down with it.
    ++atime;
    frame += 0.25 * game().GAME_SPEED;
    behave();
    fly();
}

bool ob_bu2::has_left_room() const {
    const double margin = 100 + width();
    return !Box{-margin, top_of_room, screen_width + margin, screen_height + width()}.contains(position());
}

/// Stops time just before the bullet arrives, so that the player can find the jump.
void ob_bu2::teach_jumping() const {
    const player* const hero = find<player>();
    if (hero == nullptr || hero->pp != player::phase_fight) return;
    if (gap_between({shape().bounds()}, {hero->shape().bounds()}) >= 100) return;
    if (hero->jump > hero->jumpnum && !hero->fly) return;
    game().GAME_SPEED = 0;
    guide_show(tut_jump);
}

void ob_bu2::behave() {
    switch (type) {
        case ebu_gun_break: return leave_trail(_p_pixel_out_black_t, 2);
        case ebu_sun: return burn_as_sun();
        case ebu_pillar_up: return rise_as_pillar();
        case ebu_orb: return leave_trail(_p_fire, 3);
        case ebu_wave: weave(0.3); return leave_trail(_p_fire2, 3);
        case ebu_wave_aim: return weave_then_aim();
        case ebu_pillar_down: return fall_as_pillar();
        default: return;
    }
}

void ob_bu2::fly() {
    const double speed = game().GAME_SPEED;
    // A fragment with `rsp` at -12 climbs 12 pixels in its first tick at full speed, loses 1 a
    // tick, and starts to fall after twelve. Both the move and the gain scale with game speed, so
    // slow motion hardly changes the arc.
    velocity = (stype ? Vec2{dir, rsp} : polar(rsp, direction)) * speed;
    if (!stype) return;
    rsp += speed;
    leave_trail(_p_bomb_t, 2);
}

void ob_bu2::leave_trail(ParticleKind kind, int every) const {
    if (atime % every == 0) emit(_p_OBJ, kind, position());
}

void ob_bu2::collide() {
    if (type != ebu_shield) return;
    for_each_touching<o_bu>(*this, [](o_bu& bullet) {
        // Player bullets with any other look pass through the shield.
        if (looks_plain(bullet)) erase_touching_bullet(bullet);
    });
}

// The giants' shots.

/// The sun hangs in the air while ever larger waves of minions come to feed it, then rolls toward the hero.
void ob_bu2::burn_as_sun() {
    constexpr int wave_gap = 60;
    constexpr double last_wave = 600;
    constexpr double full_grown = 1000;
    constexpr double rolls_after = 598;  ///< A little before its last wave.

    if (player* const hero = find<player>()) hero->shake.set(10);
    if (atime % 2 == 0) burst(_p_OBJ, _p_fire, {Box::around(position(), width() / 3, width() / 3)}, 2);
    // From here the sun rolls at a fixed speed and no longer turns: the return skips the aiming
    // below, so it keeps its last heading.
    if (at_least(atime2, full_grown)) {
        rsp = 2;
        return;
    }
    // The increment steps past the multiple of 60, so that slow motion cannot call one wave twice:
    // at half speed, 60 and 60.5 would both match. It also sets the size: at 60 the wave has 61 /
    // 20 = 3 minions, at 600 it has 30, and at 0 none.
    if (whole(atime2) % wave_gap == 0 && whole(atime2) <= last_wave) call_minions(whole(++atime2) / 20);
    atime2 += game().GAME_SPEED;
    if (atime2 > rolls_after) aim_at_hero();
}

void ob_bu2::call_minions(int minions) const {
    c_ef_circle(position(), 2);
    const enemy* const giant = myid.get();
    // Without its giant the sun still shows the ring but calls nobody, since each minion must be
    // tied to an owner.
    for (; giant != nullptr && minions > 0; --minions) {
        const double reach = random_real(170, 410);
        ef_circle& minion = c_ef_circle(position() + polar(reach, random_real(360)), 1);
        minion.type = ring_minion;
        minion.myid = *giant;
        c_ef_circle(minion.position(), 0.4);
    }
}

void ob_bu2::rise_as_pillar() {
    if (launched_) return leave_trail(_p_fire, 2);
    // The column is chosen once, on the first tick of the clock, so that the beam stays put and
    // the hero can step out of it.
    if (atime2 == 0) move_to({heros_column(), -350});
    if (wait_as_pillar()) return;
    y = player::location_y;
    direction = 90;
    rsp = 20;
    c_ef_hit(position(), 0.5, colours::blue);
}

void ob_bu2::fall_as_pillar() {
    // The clock stays at 0 until the shot has climbed past -300; only then is a column picked and
    // the warning begun.
    const bool still_climbing = atime2 == 0 && y > -300;
    if (launched_ || still_climbing) return leave_trail(_p_fire2, 2);
    if (atime2 == 0) x = one_in(2) ? heros_column() : any_column();
    if (wait_as_pillar()) return;
    direction = 270;
    rsp = 25;
}

/// Waits out of sight while the warning beam shows. False once it is time to strike.
bool ob_bu2::wait_as_pillar() {
    // Tested before the clock moves on, so at full speed 120 calls wait and the next one strikes.
    // Speed is zeroed on that call too, so the caller must set it afterwards.
    launched_ = at_least(atime2, pillar_warning);
    rsp = 0;
    atime2 += game().GAME_SPEED;
    return !launched_;
}

void ob_bu2::weave(double rate) {
    // The clock is the sine's angle in radians. At a rate of 0.3 one full swing takes about 21
    // ticks at full speed, and the heading turns by at most 10 degrees a tick.
    atime2 += rate * game().GAME_SPEED;
    direction += std::sin(atime2) * 10 * game().GAME_SPEED;
}

void ob_bu2::weave_then_aim() {
    leave_trail(_p_fire2, 2);
    // At 0.1 a tick this is about a hundred ticks of weaving at full speed.
    if (below(atime2, 10)) return weave(0.1);
    // Aims only on the first pass; after that the bullet flies straight and can be dodged.
    if (std::exchange(launched_, true)) return;
    aim_at_hero();
    rsp = 20;
    c_ef_circle(position(), 0.4);
}

void ob_bu2::aim_at_hero() {
    const player* const hero = find<player>();
    // Aims a little above the hero's position, or straight down when there is no hero.
    direction = hero != nullptr ? direction_to(position(), hero->position() - Vec2{0, random_real(20, 40)}) : 270;
}

// Drawing.

void ob_bu2::draw(Canvas& canvas) {
    if (type == ebu_sun) return canvas.sprite(sprite, position(), {.scale = xscale + 0.1 * std::sin(atime)});
    // A clock still at 0 means a pillar that has not taken its column yet, so no beam may show.
    if ((type == ebu_pillar_up || type == ebu_pillar_down) && atime2 > 0 && !launched_) draw_warning(canvas);
    sprite == s_gun_type(look_giant) ? draw_as_flame(canvas) : draw_on_badge(canvas);
}

/// Both sides fire the same pictures, and the walls take every hue: a red disc with a pale rim marks these as the ones
/// to dodge.
void ob_bu2::draw_on_badge(Canvas& canvas) {
    constexpr Colour danger{255, 45, 70};
    const double radius = width() / 2 + 4;
    canvas.sprite(Pic::glow, position(), {.scale = (2 * radius + 40) / info(Pic::glow).width, .tint = danger});
    canvas.circle(position(), radius + 2, {.colour = pale_rim});
    canvas.circle(position(), radius, {.colour = danger});
    rotation = direction;
    Instance::draw(canvas);
}

/// A giant's flames are dark, so each gets a pale rim and a bright heart.
void ob_bu2::draw_as_flame(Canvas& canvas) {
    rotation = direction + 90;  // The picture points up.
    const auto layer = [&](double scale, Colour colour) {
        canvas.sprite(sprite, position(), {.frame = whole(frame), .scale = scale, .angle = rotation, .tint = colour});
    };
    const Colour heart = tint == colours::blue ? col_sky : col_pink;
    // Drawn from the largest to the smallest; in another order the wide layers would cover the
    // bright heart.
    layer(xscale + 0.18, pale_rim);
    layer(xscale, tint);
    layer(0.65 * xscale, mix(tint, heart, 0.6));
    layer(0.35 * xscale, mix(heart, colours::white, 0.5));
}

void ob_bu2::draw_warning(Canvas& canvas) const {
    const bool rising = type == ebu_pillar_up;
    const Colour colour = rising ? col_sky : col_pink;
    // Runs from 0 to 1 over the wait: at tick 60 the beam is 10 pixels wide and half opaque.
    const double share = atime2 / pillar_warning;
    const Vec2 top{x, top_of_room};
    const Vec2 foot{x, player::location_y};

    for (const Vec2 aside : {Vec2{-10, 0}, Vec2{10, 0}})
        canvas.line(top + aside, foot + aside, 2, colours::white, share);
    canvas.line(top, foot, 20 * share, colour, share);
    const Scale pool = rising ? Scale{0.4 * share, 0.3 * share} : Scale{0.25 * share, 0.15 * share};
    canvas.sprite(Pic::glow, foot, {.scale = pool, .tint = colour, .alpha = share});
}

}  // namespace td
