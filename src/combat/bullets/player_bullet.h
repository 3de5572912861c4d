#pragma once

#include <array>

#include "frame/effects/scroll_anchor.h"
#include "runtime/timer.h"

namespace td {

class player;
struct SpriteStyle;

/// What a hero's bullet does besides its damage.
enum PlayerBulletKind : int {
    pbu_plain,
    pbu_quiet,
    pbu_coin,
    pbu_head_plus,
    pbu_ice,
    pbu_shield,
    pbu_poison,
    pbu_jam,
    pbu_burn,
    pbu_freeze,
    pbu_gold,
    pbu_kill_heal,
    pbu_kill_atk,
    pbu_burst,
    pbu_blind,
    pbu_air_crush,
    pbu_ammo_drain,
    pbu_blackhole,
    pbu_chain,
    pbu_bounce,
    pbu_freeze_rune,
    pbu_fire_rune,
    pbu_vampire,
    pbu_devil,
};

/// How a shot's resistance kind fares against the enemy's.
enum class Match { weak, neutral, strong };

/// A bullet on the hero's side. Its maker adjusts it straight after `fire_bu`; its attack is settled one tick later.
/// What it does to the things it meets is in hit.h.
class o_bu final : public Instance {
public:
    enum Motion { straight, falling, spiralling };
    static constexpr int silent_volley = -1;  ///< In `turn`: a miss draws no counter-shot.

    PlayerBulletKind type = pbu_plain;
    bool pp = false;        ///< Live: it can count as a miss.
    int turn = 0;           ///< The volley it belongs to.
    Handle<Instance> myid;  ///< Who fired it.

    double atk = 0;
    double atkadd = 0;                ///< A share that is added to `atk` when that is settled.
    bool cri = false;                 ///< A critical shot.
    bool spc = false;                 ///< Fired in mid-air.
    bool clone = false;               ///< A copy, whose attack is settled already.
    double snum = 0;                  ///< The gold it is loaded with.
    int bln = 0;                      ///< Drops of blood that its hit sheds.
    int res = 0;                      ///< The resistance kind of its gun,
    Match res_flag = Match::neutral;  ///< and how that fares against the enemy.

    Motion stype = straight;
    double rsp = 0;  ///< Speed, in pixels a tick at full game speed; a falling fragment's is downward.
    double dir = 0;  ///< A falling fragment's sideways drift.
    int bounce_times = 0;
    Handle<o_bu> line;      ///< The previous link of a laser chain.
    bool lineshot = false;  ///< Drawn as a line from where it started. It pierces the enemy's rings and balls.
    double line_width = 4;
    bool ef_devil_flag = false;  ///< It leaves a dark trail.

    /// Adds to its size.
    void grow(double amount) { set_scale(xscale + amount); }
    double radius() const { return full_radius * xscale; }
    /// Whether the hero fired it with its own gun.
    bool fired_by_hero() const;
    /// Makes a new bullet that flies as this one does, with its settled attack, off along `heading`. It looks new and
    /// belongs to the volley of the moment.
    o_bu& copy_along(double heading) const;

    Shape shape() const override { return Shape::circle(position(), radius()); }
    void on_create() override;
    void run_timers() override;
    void step() override;
    void draw(Canvas& canvas) override;
    void on_destroy() override;

private:
    static constexpr double full_radius = 50;
    static constexpr int chain_erases = 5;

    void take_outfit_bonuses(const player& hero);
    void roll_critical(const player& hero);
    void settle();
    void spend_charge(player& hero);

    void home_in();
    void spiral_out_from(Vec2 target);
    void steer_toward(Vec2 target);
    void sweep_chain();
    bool has_left_room() const;
    void miss();
    void fall();
    void fly();
    bool bounce_off_edges(Vec2 next);
    void leave_trails() const;

    void draw_afterimages(Canvas& canvas, SpriteStyle style);

    Timer settling_;
    ScrollAnchor anchor_;
    Vec2 line_start_;
    bool trail_due_ = false;  ///< Trails are left every other tick.

    int lineCount = chain_erases;  ///< Enemy bullets that the link to `line` can still take.
    Vec2 line_last_seen_;

    bool homing_ = false;
    double autoatk = -1;                ///< What a homing bullet's attack grows to; -1 until it starts homing.
    double auto_to_die = 0;             ///< How long it has been homing.
    std::array<Vec2, 10> afterimages_;  ///< Oldest first.
};

}  // namespace td
