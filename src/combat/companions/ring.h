#pragma once

#include <vector>

#include "frame/effects/scroll_anchor.h"
#include "frame/ids.h"

namespace td {

class enemy;
class Fighter;
class o_bu;
class ob_bu2;

enum RingKind : int {
    ring_plain,       ///< Spreads and fades.
    ring_shield,      ///< Erases enemy bullets as it spreads.
    ring_foe_shield,  ///< Each `foe` kind is the enemy's twin of the one before.
    ring_guard,       ///< Sits on its owner and breaks on the first bullet.
    ring_foe_guard,
    ring_ball,  ///< Orbits its owner and erases bullets.
    ring_foe_ball,
    ring_turret,  ///< Orbits its owner and fires.
    ring_foe_turret,
    ring_snow,          ///< A snowflake that absorbs bullets.
    ring_element = 11,  ///< Gives its element to bullet balls.
    ring_minion,        ///< Feeds a giant's sun orb.
    ring_soul,          ///< Takes a boss's soul.
};

/// A ring of any kind, from a ripple to a turret. Make one with `c_ef_circle`, then give it its kind and owner. It has
/// the picture of its kind unless it is given a `sprite`.
class ef_circle : public Instance {
public:
    using Kin = ef_circle;
    enum Phase : int { soul_capturing = -3, soul_waiting = -2, soul_draining = -1, active = 0, released = 1 };

    RingKind type = ring_plain;
    Phase pp = active;
    Handle<Fighter> myid;   ///< Its owner.
    double size = 0.5;      ///< How fast it spreads, or how large it grows.
    double sp = 0;          ///< Its slot: from 1 for guards, from 0 for balls and turrets. A snowflake's angle.
    double ptime = 100;     ///< Ticks to a turret's next shot, or a soul orb's next phase.
    bool all_flag = false;  ///< A shield that erases bullets of every look.
    Element yuansu_type = elem_wind;

    Shape shape() const override { return Shape::circle(position(), info(look()).width / 2 * xscale); }
    void on_create() override;
    void step() override;
    void collide() override;
    void draw(Canvas& canvas) override;

private:
    Pic look() const;
    void fade(double scrolled);
    void attend(const Fighter& owner);
    void work_turret();
    void drift_as_snow(const Fighter& owner);
    void drift_to_giant();
    void meet(o_bu& bullet);
    void meet(ob_bu2& shot);

    // The soul orb, in soul_orb.cpp.
    void step_soul_orb();
    void take_post();
    void hover();
    void gather_blood();
    void drain(enemy& boss);
    void leave_with_hero();
    void draw_soul_orb(Canvas& canvas);
    void draw_lightning(Canvas& canvas, Vec2 target);

    ScrollAnchor anchor_;
    double atime = 0;            ///< The phase of its pulse.
    std::vector<Vec2> thunder_;  ///< How far each kink of a soul orb's lightning is from the straight line.
};

/// The ice crystal's snowflake: a class of its own only so that the hero can count them.
class o_ef_snow final : public ef_circle {};

ef_circle& c_ef_circle(Vec2 at, double size, Colour colour = colours::white);
/// Opens a shield on the hero's side that erases bullets of every look.
void open_total_shield(Vec2 at, double size);

/// Keeps a guard ring in one of a fighter's slots, and grows it back after it breaks. Once a tick, while it is due.
void keep_guard_ring(Fighter& owner, int slot);
/// Keep a shield ball or a turret in a slot while it is `due`, and release it when it no longer is. Once a tick.
void keep_shield_ball(Fighter& owner, int slot, bool due);
void keep_turret(Fighter& owner, int slot, bool due);

}  // namespace td
