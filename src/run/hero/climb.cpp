// From floor to floor: the walk in, the climb, and the final arena at the top.

#include "combat/enemy/enemy.h"
#include "combat/loot.h"
#include "frame/app.h"
#include "frame/effects/particles.h"
#include "frame/effects/spawners.h"
#include "frame/screen.h"
#include "frame/slots.h"
#include "frame/sound.h"
#include "run/controller.h"
#include "run/hero/player.h"
#include "run/hero/view_shake.h"
#include "run/run_end.h"
#include "run/scenery/arena.h"
#include "run/tutorial.h"
#include "shop/shop.h"

namespace td {
namespace {

constexpr double hop_height = 30;
constexpr double scroll_speed = 5;
constexpr double shop_distance = 80;  ///< A waiting shop opens this far before the end of a climb.
constexpr double final_boss_height = 191;

// Where the hero stands on a side, as an x coordinate; the right is the mirror image of the left.
constexpr double stance(player::Side side) {
    return side == player::side_left ? player::location_x : screen_width - player::location_x;
}

constexpr player::Side opposite(player::Side side) {
    return side == player::side_left ? player::side_right : player::side_left;
}

double floor_height(int index) {
    const system* const run = find<system>();
    return run != nullptr ? run->tower.floor_height(index) : 0;
}

// An open screen stops the climb, except while the shop is only waiting. The hero has to walk on
// then, since `walk_across` is what opens that shop.
bool shop_holds_the_climb() {
    const sys_choose* const shop = find<sys_choose>();
    return ui_isopen() && (shop == nullptr || shop->pp != sys_choose::waiting);
}

void open_waiting_shop() {
    sys_choose* const shop = find<sys_choose>();
    if (shop != nullptr && shop->pp == sys_choose::waiting) shop->pp = sys_choose::open;
}

}  // namespace

void player::walk_in() {
    x += 5;
    // The height follows the absolute sine, which repeats every half turn, so 17 calls make two
    // hops.
    atime += 2 * pi / 17;
    const double hop = std::abs(std::sin(atime)) * hop_height;
    y = location_y - hop;
    sl_stand(hop < 10);
    if (x < location_x) return;

    // The last step may end past the spot or in mid-hop, so the hero is put exactly in place
    // before the fight.
    move_to({location_x, location_y});
    pp = phase_fight;
    if (game().g_guide == tut_fire) {
        game().GAME_SPEED = 0;
        guide_show(tut_fire);
    }
}

// Dust and sound come only on the call in which the foot touches down; `stand_flag` keeps them
// from repeating while it stays there.
void player::sl_stand(bool foot_down) {
    if (foot_down && !stand_flag) {
        emit(_p_OBJ, _p_bl_t, position(), random_int(3, 4));
        snd_play(LandSound::step);
    }
    stand_flag = foot_down;
}

// The enemy waits across the tower and one floor up, where the coming climb will take the hero.
void player::create_enemy() { create<enemy>({stance(opposite(mode)), location_y - floor_height(now)}); }

void player::change_enemy() {
    // A second call during a climb would flip the side again and restart the walk.
    if (pp == phase_climb) return;
    for (o_gold& coin : all<o_gold>()) coin.alpha = 1;
    devil.rage = 0;

    const bool cleared = alive() && current_floor() >= last_floor(game().g_mode);
    if (cleared) {
        add_v2s(slot_floor, 1);
        // This also makes `alive()` false, so a later call can't count the extra floor again.
        die = die_over;
        if (system* run = find<system>()) run->bosstxt = "通关";
        s_pass_level();
    }
    // A short run that has just been cleared turns the hero at the next call, which finds the run over.
    if (cleared && !is_scored(game().g_mode) && !exists<sys_boss>()) return;

    // From here on `mode` is the side the hero is walking to, not the one it leaves.
    mode = opposite(mode);
    if (boss_time) shotangle = mode == side_left ? 180 : 0;
    atime = 0;
    pp = phase_climb;
    gy2 = game().gy;
}

void player::climb() {
    if (airborne() || shop_holds_the_climb()) return;
    slow_down_for_bullets();
    // The sign makes the distance positive on either side until the hero reaches its stance, and
    // negative once it has gone past.
    const double to_go = (stance(mode) - x) * (mode == side_right ? 1 : -1);
    above(to_go, 0) ? walk_across() : arrive();
}

void player::slow_down_for_bullets() {
    double& speed = game().GAME_SPEED;
    // A near bullet drops the speed to 0.1 at once, unless the hero is dodging. The flash needs a
    // speed above 0.3, so it doesn't repeat while the slow motion holds. Recovery from 0.1 takes
    // about nine calls, or twice that if the hero dodges with the bullet still near.
    const bool threatened = bullet_within(close_call);
    if (threatened && !dodging()) {
        if (above(speed, 0.3)) c_ef_falsh(colours::white, 30);
        speed = 0.1;
        shake.set(5);
    } else {
        speed = std::min(speed + (threatened ? 0.05 : 0.1), 1.0);
    }
}

void player::walk_across() {
    const double speed = game().GAME_SPEED;
    // `goy` counts scroll steps, scaled by the game's speed. A floor 62 high takes 13 steps at
    // full speed and ends 3 too far, which `arrive` corrects.
    const bool scrolling = below(goy * scroll_speed, floor_height(now));
    if (scrolling) {
        game().gy += scroll_speed * speed;
        goy += speed;
    }

    // The last hop is finished after the tower has stopped.
    if (scrolling || std::abs(std::sin(atime)) > 0.6) {
        atime += 0.4 * speed;
        y = location_y - std::abs(std::sin(atime)) * hop_height;
        sl_stand(std::abs(std::sin(atime)) < 0.2);
    } else {
        y = location_y;
    }

    x += (mode == side_right ? 10 : -10) * speed;
    if (std::abs(stance(mode) - x) < shop_distance) open_waiting_shop();
}

void player::arrive() {
    // Set from the scroll saved at the start of the climb, so that overshoot doesn't add up from
    // floor to floor. It needs the height of the floor just climbed, and so comes before `++now`.
    game().gy = gy2 + floor_height(now);
    game().GAME_SPEED = 1;
    ++now;
    goy = atime = 0;
    y = location_y;
    pp = phase_fight;
    face(mode);
    // Keeps the aim's distance from the centre but puts it on the side the hero now faces, so
    // `face` has to run first.
    lock.drift.x = screen_centre.x + std::abs(screen_centre.x - lock.drift.x) * img_dir;

    const sys_boss* const arena = find<sys_boss>();
    if (arena == nullptr) return create_enemy();
    // y grows downward, so this holds once the arena is less than 10 above the hero. Until then
    // the hero climbs on without a fight, which works only because `pp` has already left
    // `phase_climb`; `change_enemy` would otherwise return at once.
    if (arena->y - y > -10) {
        boss_time = app().boss_time = true;
        create<enemy>({stance(opposite(mode)), y - final_boss_height}).big_boss_set(affix::chaos);
    } else {
        change_enemy();
        avoidtime = 0;
    }
}

void player::face(Side side) {
    mode = side;
    img_dir = side == side_left ? 1 : -1;
    // Taking the absolute value first lets the same side be set repeatedly without flipping the
    // picture back.
    xscale = std::abs(xscale) * img_dir;
}

/// In the final arena the hero turns to face the boss, and each swap of guns sends it sliding to a wall.
void player::roam_arena() {
    follow_in_arena(position(), shake);
    // In the arena the side is relative to the boss: a hero to the left of it counts as
    // `side_left` and looks right.
    if (const enemy* foe = find<enemy>()) face(foe->x > x ? side_left : side_right);

    constexpr double wall = 75;
    x += rhsp * game().GAME_SPEED;
    if (!within(x, wall, screen_width - wall)) {
        x = std::clamp(x, wall, screen_width - wall);
        rhsp = 0;
    }
}

}  // namespace td
