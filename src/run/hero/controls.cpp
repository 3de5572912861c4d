// Touches, clicks and keys, turned into shots, jumps and swaps.

#include "assets/sounds.h"
#include "combat/enemy/enemy.h"
#include "frame/app.h"
#include "frame/easing.h"
#include "frame/effects/particles.h"
#include "frame/game.h"
#include "frame/screen.h"
#include "frame/sound.h"
#include "run/hero/player.h"
#include "run/loadout/items.h"
#include "run/screens/pause_menu.h"
#include "run/tutorial.h"
#include "shop/shop.h"

namespace td {
namespace {

constexpr Vec2 swap_button{670, 1230};
constexpr double swap_button_radius = 125;
constexpr double pause_band = 100;  ///< Presses above this belong to the pause button.
constexpr double reticle_grip = 80;

bool jump_hint_shown() { return game().g_guide == tut_jump && guide_now(); }
/// The first lessons are about firing and jumping, so the swap button leaves the guns as they are. The Space key is a
/// desktop player's own shortcut, and the lessons never ask for it.
bool tutorial_holds_the_guns() { return game().g_guide == tut_fire || jump_hint_shown(); }

bool shop_has_the_pointer() {
    const sys_choose* const shop = find<sys_choose>();
    return shop != nullptr && shop->has_the_pointer();
}

/// The shop has a swap button of its own where the hero's lies. Were both to answer one press, they would swap the
/// guns and swap them back.
bool shop_swaps_the_guns() {
    const sys_choose* const shop = find<sys_choose>();
    return shop != nullptr && shop->takes_input();
}

}  // namespace

bool player::read_controls() {
    if (freeze > 0 && input().pointer().pressed) freeze -= random_whole(0, freeze);
    if (freeze > 0 || exists<par_ui>()) return true;

    reload();
    if (input().space_pressed) try_swap(set_s_xy(swap_button));
    if (input().right_button_pressed) playerJump();

    for (int finger = 0; finger < std::ssize(input().touches); ++finger) {
        const Touch& touch = input().touches[finger];
        steer_reticle(finger);
        if (touch.pressed && finger != skip && !handle_press(touch.at)) return false;
    }
    return true;
}

void player::reload() {
    if (above(nofire, 0)) {
        // Ice above 230 turns the rate negative, and the counter climbs back.
        nofire -= r_asp * (1 - ice / 230) * 0.5;
        if (in_slow_motion()) {
            nofire -= (1 - game().GAME_SPEED) / 10;
            item_hook_reload(*this);
        }
        if (at_most(nofire, 0)) nofire = 0;
    } else if (nofire != loaded) {
        nofire = loaded;
        guide_show(tut_swap_gun);
        snd_play(game().g_gunid, sfx_reload);
    }
}

bool player::on_swap_button(Vec2 on_screen) { return distance(on_screen, swap_button) < swap_button_radius; }

bool player::handle_press(Vec2 on_screen) {
    if (on_screen.y <= pause_band || PauseMenu::on_icon(on_screen) || shop_has_the_pointer()) return true;
    if (on_swap_button(on_screen)) {
        if (shop_swaps_the_guns()) return true;
        // The first hints hold the hero still until they are followed; a gun that is not ready still says so.
        if (can_swap() && tutorial_holds_the_guns()) return false;
        try_swap(set_s_xy(on_screen));
        return true;
    }

    const int half = sign(on_screen.x - screen_centre.x);
    const int fire_half = app().control_mode ? -1 : 1;
    if (half == fire_half) return pull_trigger();
    if (half == -fire_half) playerJump();
    return true;
}

bool player::can_swap() const { return nofire == loaded && !burst.running(); }

void player::try_swap(Vec2 cue_at) {
    if (!can_swap()) {
        SC_Sound(Sound::ui_refuse, 1.3);
        effect_rising_smoke(cue_at, CueSize::medium, colours::grey);
        return;
    }
    changeGun();
    emit(_p_OBJ, _p_wstar_t, cue_at, random_int(5, 10));
    effect_ring(cue_at, CueSize::medium);
}

bool player::pull_trigger() {
    if (nofire > 0 || pp != phase_fight) return true;
    if (max_xuli >= full_charge) {
        if (game().g_gunid != gun::devil_fish) max_xuli = 0;
        return true;
    }
    if (jump_hint_shown()) return false;

    if (blind > 0) shotangle += 40 * random_sign();
    fire_volley();
    guide_pass(tut_fire);
    if (airborne() && rvsp > 5) rvsp = -7 * game().GAME_SPEED;
    ++game().g_turn;
    if (!burst.running()) s_drop_gun(Spend::one_shot);
    return true;
}

void player::steer_reticle(int finger) {
    const Touch& touch = input().touches[finger];
    if (lock.active && touch.pressed && distance(set_s_xy(touch.at), lock.reticle) < reticle_grip) {
        lock.drift = set_s_xy(touch.at);
        skip = finger;
    }

    // Once for each finger, so a dragged reticle closes in four times as fast as a drifting one.
    if (lock.active && skip >= 0 && input().touches[skip].held) {
        lock.drift = SC_VS_TO(lock.drift, set_s_xy(input().touches[skip].at));
    } else if (skip != finger || !touch.pressed) {
        skip = -1;
    }
}

void player::move_reticle() {
    const enemy* const foe = find<enemy>();
    if (!lock.active || foe == nullptr) return;

    const double pace = 3 - 2 * lock.spread / LockOn::widest_spread;
    lock.drift = {SC_V_TO(lock.drift.x, foe->head_point().x, pace), SC_V_TO(lock.drift.y, foe->head_point().y, pace)};

    constexpr int steadying_ticks = 24;
    if (burst.left() > steadying_ticks && burst.left() % 10 == 1) {
        jolt_reticle();
        lock.reticle = SC_VS_TO(lock.reticle, lock.drift);
    }
    lock.reticle = SC_VS_TO(lock.reticle, lock.drift);

    if (burst.left() < steadying_ticks) {
        lock.spread -= lock.spread / 120;
        if (lock.spread < 1) lock.spread = 0;
    }
    lock.reticle = {std::clamp(lock.reticle.x, 0.0, screen_width), std::clamp(lock.reticle.y, 0.0, 1180.0)};
}

void player::jolt_reticle() {
    const auto kick = [&] {
        const double reach = random_whole(lock.spread / 2, lock.spread);
        return reach * random_sign();
    };
    skip = -1;
    lock.drift = lock.reticle + Vec2{kick(), kick()};
}

}  // namespace td
