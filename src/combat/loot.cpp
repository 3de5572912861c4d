/*
 * Turns a reason for reward into coins, and moves coins, treasures and hearts until they are paid
 * out or gone. s_out_coin works out a sum, applies the bonuses and drops it as coins, merging the
 * loose ones when there are too many. Each o_gold bounces until the hero draws it in, pays out
 * once on arrival and then vanishes; one that merges has already handed its worth to another coin.
 * Treasures take the same path but change the shared GAME_SPEED on the way. Hearts drift upward
 * and heal when a player's bullet touches them.
 */
#include "combat/loot.h"

#include <fmt/core.h>

#include "assets/pictures.h"
#include "combat/bullets/player_bullet.h"
#include "combat/enemy/enemy.h"
#include "frame/app.h"
#include "frame/depths.h"
#include "frame/effects/particles.h"
#include "frame/effects/spawners.h"
#include "frame/slots.h"
#include "frame/sound.h"
#include "online/net.h"
#include "run/gains.h"
#include "run/hero/player.h"
#include "run/loadout/items.h"
#include "run/loadout/loadout.h"
#include "runtime/canvas.h"

namespace td {
namespace {

struct Denomination {
    double worth;
    double scale;
};
// Must run from the largest worth to the smallest, because s_out_coin takes as many of each as fit
// before it goes on. A sum of 273 becomes two of 100, one of 50, two of 10 and three plain coins.
constexpr auto large_coins = std::to_array<Denomination>({{100, 1.3}, {50, 1.2}, {10, 1.1}});

constexpr int most_drops = 30;  ///< Beyond this many, the loose coins merge into one.
constexpr double pick_up_range = 200;

/// What comes back from a bullet loaded with gold: the richer the hero the more, up to a point.
double gold_bullet_coins(double gold_per_coin) {
    const double gold = get_v2s(slot_gold);
    return 1 + random_whole(1, gold > 10000 ? 10 : round_down(gold / gold_per_coin));
}

// Gives the sum before bonuses. A kill on floor 45 is worth 1 plus 0 to 5, so 1 to 6 coins, and
// never more than 20.
double coins_for(CoinReason reason) {
    const int floor = current_floor();
    switch (reason) {
        case coins_kill: return std::min(1 + random_int(0, floor / 10 + 1), 20);
        case coins_boss: return whole(floor / 3.0);
        case coins_air_kill: return std::min(random_int(0, 2) + random_int(0, floor / 100), 20);
        case coins_coin_bullet: return std::min(1 + random_int(0, floor / 50), 5);
        case coins_gold_body_hit: return gold_bullet_coins(20);
        case coins_daily_kill: return floor * 10;
        case coins_gold_head_hit: return gold_bullet_coins(15);
    }
    return 0;
}

// Each bonus builds on the one before. If 15 coins are left after the server's factor, the
// merchant outfit adds 7 to make 22, and the eye patch draws its extra from 22.
double with_bonuses(double coins) {
    coins = round_down(coins * online().enemy_tuning().coins);
    if (s_out_isex(outfit::merchant)) coins += round_down(coins / 2);
    return coins + random_whole(0, coins * s_item_do(item::eye_patch));
}

double heart_strength() {
    switch (app().hit_ef) {
        case flash_low: return 0.7;
        case flash_off: return 0.4;
        default: return 1;
    }
}

}  // namespace

void s_out_coin(const enemy& foe, CoinReason reason) {
    const auto drop = [&]() -> o_gold& { return c_gold(foe.position(), foe.local_y); };
    double gold = with_bonuses(coins_for(reason));
    for (const auto [worth, scale] : large_coins) {
        for (; gold >= worth; gold -= worth) {
            o_gold& coin = drop();
            coin.num = worth;
            coin.set_scale(scale);
        }
    }
    // The count takes in treasures and coins already merging. The plain coins dropped after this,
    // at most nine, stay out of the merge.
    if (count<o_gold>() > most_drops) drop().gather_coins();
    for (; gold >= 1; --gold) drop();
}

// The position is the coin's centre, so both it and the floor line are raised by the radius to let
// the edge rest on the line. The negative speed throws it upward.
o_gold& c_gold(Vec2 at, double floor_line) {
    constexpr double coin_radius = 13;
    auto& coin = create<o_gold>({at.x, at.y - coin_radius});
    coin.local_y = floor_line - coin_radius;
    coin.rvsp = -random_real(20, 30);
    coin.rotation = random_int(0, 360);
    return coin;
}

void send_life(Vec2 from, double amount, Colour marker) {
    const player* const hero = find<player>();
    if (hero == nullptr) return;
    add_v2s(slot_hp, amount);
    ef_tp(from, *hero, tp_life, marker, amount);
}

void send_attack(Vec2 from, double amount) {
    player* const hero = find<player>();
    if (hero == nullptr) return;
    hero->p_patk[src_gain] += amount;
    s_add_atk(amount);
    ef_tp(from, *hero, tp_atk, col_red, amount);
}

void gain_ammo(double rounds) {
    if (get_v2s(slot_ammo) > 0) add_v2s(slot_ammo, rounds);
}

void o_gold::on_create() {
    Tossed::on_create();
    sprite = Pic::coin;
    depth = depths::pickups;
    set_scale(0.8);
    alpha = 0.2;  // Out of reach until the floor is won.
    xs = random_real(2, 6);
    tpc = random_sign();
}

void o_gold::gather_coins() {
    // A new coin is worth 1 by default; clearing that keeps the total equal to what was already
    // lying there.
    num = 0;
    set_scale(1.5);
    for (o_gold& other : all<o_gold>()) {
        // Collected coins have been paid and merging ones counted elsewhere, so adding either
        // would pay the same gold twice.
        if (&other == this || other.pp != State::loose || !other.is_coin()) continue;
        num += other.num;
        other.pp = State::merging;
        other.g_gold_id = *this;
    }
    devices().host.log(fmt::format("merged loose coins worth {} gold", num));
}

void o_gold::step() {
    constexpr Box in_play{-400, -100, screen_width + 400, screen_height};
    if (pp == State::merging) return merge();
    if (pp == State::collected) return vanish();
    // Whatever leaves this area is lost without being paid out.
    if (!in_play.contains(position())) return destroy();

    if (player* const hero = find<player>(); hero != nullptr && alpha == 1) {
        seek(*hero);
    } else if (ko) {
        velocity = {};
    }
    // Setting ko ends the bouncing for good; the flight itself starts in the next step.
    if (type && xs == 0) ko = true;
    if (!ko) bounce(tpc, 30, 0.5);
}

/// Says whether it has arrived.
bool o_gold::fly_toward(Vec2 target, double speed) {
    velocity = polar(speed, direction_to(position(), target));
    // Within one step's length counts as arrived, since another full step could overshoot the
    // target.
    return distance(position(), target) <= speed;
}

void o_gold::merge() {
    const o_gold* const target = g_gold_id.get();
    // The target is gone, but this coin's worth was added to it when they merged, so it vanishes
    // without paying.
    if (target == nullptr) {
        pp = State::collected;
    } else if (fly_toward(target->position(), std::min(length(velocity) + 1, 5.0))) {
        emit(_p_OBJ, _p_gold_t, position(), 2);
        destroy();
    }
}

void o_gold::vanish() {
    // A reference, so that raising it for a treasure also ends the slow motion of treasure_speed.
    double& pace = game().GAME_SPEED;
    if (!is_coin()) pace = std::max(pace, 1.0);
    velocity = {};
    set_scale(std::max(xscale - (is_coin() ? 0.5 : 0.1) * pace, 0.0));
    alpha -= (is_coin() ? 0.3 : 0.1) * pace;
    if (at_most(is_coin() ? xscale : alpha, 0)) destroy();
}

void o_gold::seek(player& hero) {
    // Once set, ko stays set, so a hero who moves out of range is still followed.
    ko = ko || gap_between(shape(), hero.shape()) <= pick_up_range;
    if (!ko) return;
    const double speed = is_coin() ? std::min(length(velocity) + 1, 15.0) : treasure_speed();
    if (fly_toward(hero.body_point(), speed)) pay_out(hero);
}

/// A treasure sets off slowly, and the world all but stops to watch it.
double o_gold::treasure_speed() {
    emit(_p_OBJ, _p_wstar_t, position());
    const double speed = length(velocity);
    if (at_least(speed, 6)) {
        game().GAME_SPEED = 1;
        return speed;
    }
    game().GAME_SPEED = 0.1;
    atime += 0.1;
    // Grows by 0.05 a step, and GAME_SPEED stays at 0.1 until the treasure reaches a speed of 6.
    return speed + 0.05;
}

void o_gold::pay_out(player& hero) {
    // Set before paying, so that the next step goes to vanish and can't pay again.
    pp = State::collected;
    if (is_coin()) {
        add_v2s(slot_gold, num);
        snd_play(sfx_coin);
        SEF_gold(hero, num);
    } else {
        s_get_item(hero, itype);
        c_ef_item(hero.position() - Vec2{0, 50}, itype);
        s_set_atr(hero, Grants::withheld);
    }
}

void o_gold::draw(Canvas& canvas) {
    if (!is_coin()) {
        const double pulse = std::abs(std::sin(atime));
        canvas.sprite(Pic::spr_ef_light, position(),
                      {.scale = 0.3 + 0.2 * pulse, .angle = 50 * atime, .alpha = alpha + 0.5 * pulse});
    }
    Instance::draw(canvas);
}

void obj_heart::on_create() {
    sprite = Pic::heart_winged;
    depth = depths::pickups;
    // At normal speed it loses 0.1 a step, so a heart lasts about 70 to 210 steps.
    alpha = random_real(7, 21);  // Its life: it only starts to fade below 1.
    set_scale(random_real(0.3, 0.5));
    direction = random_real(30, 150);
    spp = random_real(1, 4);
    gsp = random_real(2);
}

void obj_heart::step() {
    const double pace = game().GAME_SPEED;
    alpha -= 0.1 * pace;
    if (at_most(alpha, 0)) return destroy();
    // The first push is gone after 10 to 40 steps, while the rise in gsp keeps growing and takes
    // over.
    spp = std::max(spp - 0.1, 0.0);
    gsp += 0.01 * pace;
    velocity = (polar(spp, direction) - Vec2{0, gsp}) * pace;
}

void obj_heart::collide() {
    for_each_touching<o_bu>(*this, [&](const o_bu&) {
        send_life(position(), random_int(1, 2) * s_item_num(item::life_heart));
        c_ef_hit(position(), 0.5, col_magenta).asp = 0.5;
        destroy();
    });
}

void obj_heart::draw(Canvas& canvas) {
    canvas.sprite(sprite, position(), {.scale = xscale, .alpha = std::min(alpha, 1.0) * heart_strength()});
}

}  // namespace td
