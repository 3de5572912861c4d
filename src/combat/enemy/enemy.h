#pragma once

#include "frame/ids.h"
#include "run/fighter.h"
#include "runtime/timer.h"

namespace td {

class o_bu;
class ob_bu2;

/// The opponent of one floor, ordinary or boss. Creating one is what advances the floor count and saves the run. Its
/// handlers are spread over this folder by concern.
class enemy final : public Fighter {
public:
    enum Phase : int { walking_in, fighting };

    Phase pp = walking_in;
    int boss = 0;           ///< The boss's id and first affix; 0 for an ordinary enemy.
    int boss2 = 0;          ///< A nightmare boss's second affix.
    bool big_boss = false;  ///< It is the final boss.
    int boss_res = -1;      ///< A boss's resistance kind.

    double hp = 1;
    double hpmax = 1;
    double body = 0;     ///< A hit higher above the feet than this is a head hit.
    double local_y = 0;  ///< The line it stands on.
    double dis = 0;      ///< A sideways push.
    double lock_y = 0;   ///< The height of the weak point that the future eye reveals.
    double drop_up = 0;  ///< The growing chance that a boss drops a treasure.

    int gunid = gun::wasp;
    double gunnum = 0;         ///< A boss's ammunition.
    double guntime = 0;        ///< It fires when this has charged up to 10.
    double max_xuli = 0;       ///< The devil fish's charge.
    double shotangle = 0;      ///< The gun's angle as drawn.
    double crazy_time = 0;     ///< The rage meter, which head hits fill.
    bool crazy_pp = false;     ///< It is raging.
    double atk_ob = 0;         ///< Attack drained from the hero.
    bool player_fire = false;  ///< The hero fired in this tick.

    Timer save_floor;    ///< Saves the run.
    Timer finish_setup;  ///< Makes the soul orb and lets the pause menu open again.

    bool boss_is(int affix_id) const { return boss == affix_id || boss2 == affix_id; }
    /// Where the head is, for aiming at.
    Vec2 head_point() const { return {x, y - body - 20}; }

    void fields(Fields& f);
    void on_create() override;

    /// Turns a newly created enemy into the final boss.
    void big_boss_set(int boss_id);
    /// Takes up `gunid`: its picture and its rate of fire.
    void enemy_gun_setup();
    /// Makes it throw its gun away and carry on with the starting gun.
    void disarm();
    /// Fires a gun's pattern at the hero.
    void fire_e(int gun_id);
    /// Pops a mark such as "!" up over its head.
    void exclaim(const char* mark) const;

    // The moments at which its affixes answer.

    /// One of the hero's bullets has touched it. Says whether it sent that one back; the caller removes the bullet.
    bool reflect(const o_bu& bullet);
    /// A hit is about to do damage, to head or body.
    void on_hit();
    /// Follows `on_hit` for a hit to the head.
    void on_head_hit();
    /// Fires the extra shots that go before the counter-shot for a miss; the missing bullet calls for that one itself.
    void on_hero_missed();
    void on_hero_fired();
    void on_hero_jumped();
    void on_hero_hurt();
    /// Adds to a new bullet's attack.
    void on_bullet_made(ob_bu2& bullet);
    /// One tick later: changes its speed or kind.
    void on_bullet_ready(ob_bu2& bullet);
};

/// The enemy, unless there is none or it is falling.
enemy* living_enemy();

}  // namespace td
