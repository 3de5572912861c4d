#pragma once

#include "runtime/instance.h"
#include "runtime/timer.h"

namespace td {

class Fighter;
class o_bu;

enum RuneFace : int {
    rune_atk,
    rune_life,
    rune_gold,
    rune_ammo,
    rune_power,
    rune_erase,
    rune_freeze,
    rune_fire,
    rune_hole,
    rune_split,
    rune_yinyang,
    rune_elem_wind,
    rune_elem_earth,
    rune_elem_water,
    rune_elem_fire,
};

/// A rune that circles a fighter until one of the hero's bullets strikes it.
class o_rune final : public Instance {
public:
    enum Phase { growing, live, used };

    Phase pp = growing;
    RuneFace face = rune_atk;
    int type = 0;          ///< Its orbit: 0 and 1 are the hero's slots, 2 and 3 the enemy's; 3 also the element rune's.
    Handle<Fighter> myid;  ///< Its owner.
    double num = 0;        ///< What an enemy's rune is worth.

    /// Takes effect on a bullet that touches it, which may use the bullet up.
    void strike(o_bu& bullet);

    Shape shape() const override { return Shape::circle(position(), full_radius * xscale); }
    void on_create() override;
    void run_timers() override;
    void step() override;
    void draw(Canvas& canvas) override;

private:
    static constexpr double full_radius = 60;

    bool is_element() const { return face >= rune_elem_wind; }
    void grow();
    void shimmer();
    void vanish();
    void orbit(const Fighter& owner);
    void take_effect(o_bu& bullet) const;
    void release_element() const;

    double angle = 45;      ///< The spin of its halo.
    double atime = 0;       ///< The phase of an element rune's wobble.
    double yuansutime = 0;  ///< Ticks until an element rune changes its element.
    Timer arcade_check_;
};

/// An owner has one rune to an orbit: while one stands there, that one is given back as it is. So the runes that
/// outlast a load of the run are not doubled by the slots that the load has emptied.
o_rune& create_rune(const Fighter& owner, int orbit, RuneFace face);

}  // namespace td
