#pragma once

#include "frame/ids.h"
#include "run/fighter.h"
#include "runtime/timer.h"

namespace td {

class o_bu;
class ob_bu2;
class player;

/// The opponent of one floor, ordinary or boss. Creating one is what advances the floor count and saves the run. Its
/// handlers are spread over this folder by concern.
class enemy final : public Fighter {
public:
    enum Phase : int { walking_in, fighting };
    enum Gait : int { walks_in, hops_in };

    static constexpr double ready_to_fire = 10;  ///< In `guntime`.
    static constexpr double full_rage = 100;     ///< In `crazy_time`.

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
    double guntime = 0;        ///< The charge toward its next shot,
    double guntimesp = 0;      ///< and how much each tick adds.
    double max_xuli = 0;       ///< The devil fish's charge.
    double shotangle = 0;      ///< The gun's tilt from the way it faces.
    double crazy_time = 0;     ///< The rage meter, which head hits fill.
    bool crazy_pp = false;     ///< It is raging.
    double atk_ob = 0;         ///< Attack drained from the hero.
    bool player_fire = false;  ///< The hero fired in this tick.

    Timer save_floor;    ///< Saves the run.
    Timer finish_setup;  ///< Makes the soul orb and lets the pause menu open again.

    bool boss_is(int affix_id) const { return boss == affix_id || boss2 == affix_id; }
    /// Both slots, for the rules by which an affix held twice acts twice. An empty slot is 0.
    std::array<int, 2> affixes() const { return {boss, boss2}; }
    /// Where the head is, for aiming at.
    Vec2 head_point() const { return {x, y - body - 20}; }

    void fields(Fields& f);
    Shape shape() const override { return {{x - hit_size.x / 2, y - hit_size.y, x + hit_size.x / 2, y}}; }
    void on_create() override;
    void run_timers() override;
    void step() override;
    void end_step() override;
    void draw(Canvas& canvas) override;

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
    bool reflect(const o_bu& bullet) const;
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
    void on_bullet_made(ob_bu2& bullet) const;
    /// One tick later: changes its speed or kind.
    void on_bullet_ready(ob_bu2& bullet) const;

private:
    enum Soul : int { soul_none, soul_to_take, soul_taken };
    struct Barrage;

    static constexpr double usual_aim_error = 5;
    static constexpr int burst_shot = 0;  ///< The pattern of one plain bullet that costs no ammunition.

    // setup.cpp
    void take_place_in_line_up();
    void look_ordinary();
    void become_boss();
    void s_enemy_size(int boss_id);
    void enemy_set_name() const;
    void start_off_screen();
    void bring_runes() const;
    void offer_soul();

    // enemy.cpp
    void report_to_boss_bar();
    void walk_in();
    void give_way_to_push();
    void turn_toward(double column);
    void fight();
    void charge_and_fire();
    void count_down_statuses();
    void suffer_poison(int ribbons);
    void suffer_burn(int ribbons);
    void suffer(double loss, Colour colour);

    // defeat.cpp
    void collapse();
    void fall();
    void enemy_drop_loot();
    void give_up_soul() const;
    void drop_treasure();

    // firing.cpp
    Vec2 gun_mount() const { return body_point() + Vec2{0, guny}; }
    Vec2 muzzle() const;
    void point_gun(double heading);
    void s_gun_location_e();
    void begin_shot();
    ob_bu2& shoot() const;
    bool run_pattern(int gun_id);
    void fire_bullets(int gun_id) const;
    bool charge_devil_fish();
    void continue_burst(int interval, int pattern);
    void continue_charge();
    void show_shot(Vec2 shell_from, double shell_floor) const;
    void spend_ammunition();
    void drop_gun_if_spent();
    void fling_gun() const;

    // affixes.cpp
    void enemy_boss_step();
    void keep_rage();
    double raging_rate() const { return std::max(2 * crazy_gunsp, 0.6); }
    void keep_affix(int affix_id);
    void fire_back();
    void react_wildly();
    void heal(double amount);
    void regenerate();
    void steal_life(const player& hero);
    void restock();
    void guard_between_shots();
    void weigh_down();
    void keep_chaos();
    void fall_to_ledge();
    void move_vertically();
    void jump_now_and_then();
    void jump_when_shot_at();
    void hover(Colour trail);
    void sway(double reach);

    // giants.cpp
    void keep_awakened_giant();
    void keep_rampaging_giant();
    bool run_barrages(const std::array<Barrage, 3>& barrages);
    void hold_station(const Barrage& barrage, double& timer);
    void return_to_ledge(const Barrage& barrage, double& timer);
    void leap_and_fire_waves();
    ob_bu2& fire_blue_flame();
    std::array<ob_bu2*, 2> fire_dark_flames();
    void raise_sun(double& timer);
    void fire_orb(double timer);
    void fire_rising_pillar(double timer);
    void fire_falling_pillars(double timer);
    void fire_big_shots(double timer);
    void fire_aimed_waves(double timer);

    // drawing.cpp
    Vec2 head_bob() const;
    void draw_figure(Canvas& canvas, Vec2 at, Colour body_tint, Colour head_tint, double opacity) const;
    double girth() const;  ///< The body's width, beside its picture's.
    void expect_figure(Canvas& canvas) const;
    void draw_head(Canvas& canvas, Vec2 at, Colour colour, double opacity) const;
    void enemy_draw_debuff(Canvas& canvas, Vec2 at) const;
    void draw_gun(Canvas& canvas, Vec2 at);
    void draw_bars(Canvas& canvas);
    void draw_weak_point(Canvas& canvas);

    // Its build.
    double img_xscale = 1;
    double img_yscale = 1;
    double heady = 0;   ///< How far the head rises above the body.
    double guny = 0;    ///< How far below the body point the gun is held.
    Vec2 hit_size;      ///< Of the hit box, which stands on the feet.
    double hps = 0;     ///< The health bar's filling, in percent.
    double atime2 = 0;  ///< The phase of its breathing and swaying.

    // Coming and going.
    Gait type = walks_in;              ///< How it comes to its stand.
    double nx = 0;                     ///< Where it takes its stand,
    double ny = 0;                     ///< at the height of its ledge.
    double atime = 0;                  ///< The phase of a hop.
    bool initial = false;              ///< It has come into sight.
    bool die_drop = false;             ///< It has dropped its loot.
    Soul soul_collection = soul_none;  ///< What it holds for the soultaker,
    int soul_gunid = 0;                ///< who files souls by the gun that the boss came with.

    // Its gun.
    double angle = 0;                     ///< The aim.
    double angle_area = usual_aim_error;  ///< The most that a shot strays to either side, in degrees.
    double gtime = 0;                     ///< What is left of a burst or of the devil fish's charging.
    int offgun = gun::starter;            ///< The gun that a boss threw away.

    // The running state of its affixes. Countdowns are due once below 0.
    double crazy_gunsp = 0;   ///< `guntimesp` before the rage,
    double crazy_gunsp2 = 0;  ///< and during it.
    double crazy_time2 = 0;   ///< To the rage's next ring.
    double jumptime = 0;      ///< To the next leap.
    double jumpvsp = 0;       ///< The vertical speed of a leap.
    double hpretime = 0;      ///< To the next heal, round, trail ring or closing of the guard; two affixes share it.
    double part_time = 0;     ///< To heavy gravity's next particles.
    /// Chaos: [0] to the next suspension of the hero's set, [1] to its next gun. A giant: [5], [4] and [2] each count
    /// down to a barrage and on through it, and [3] is 1 when it left the right side for this one; the rampaging giant
    /// also counts [0] to its next leap and [1] to its next waves.
    std::array<double, 6> boss_skill_time{};

    void read_earlier_names(Fields& f);
};

/// The enemy, unless there is none or it is falling.
enemy* living_enemy();

}  // namespace td
