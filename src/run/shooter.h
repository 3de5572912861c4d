#pragma once

#include "frame/actor.h"
#include "runtime/timer.h"

namespace td {

class Fields;
class o_bu;

/// What it takes to fire one of the hero's guns. The hero, bullet balls, gun spirits and the puppet are each one, so
/// that a single table of fire patterns serves them all.
class Shooter {
public:
    static constexpr double full_charge = 600;
    static constexpr double gun_scale = 0.25;  ///< Guns are drawn this small.

    explicit Shooter(Actor& holder) : bearer(holder) {}

    Actor& bearer;  ///< The instance that this is part of.

    double shotangle = 0;  ///< The aim.
    double atime = 0;      ///< The phase of the aim's sweep; of the hops, while the hero walks.
    double gunlen2 = 0;    ///< Four times the distance from the grip to the muzzle.
    double gunx = 0;       ///< The muzzle, measured as the feet are: see `muzzle`.
    double guny = 0;

    bool fire_nofire = false;  ///< The last pattern only began a burst or a charge.
    double max_xuli = 0;       ///< The devil fish's charge, up to `full_charge`.
    Timer burst;               ///< Runs while a burst or a charge is under way.
    Timer aim_hold;            ///< Runs while the aim stands still after a shot.
    Handle<o_bu> line;         ///< The last link of the laser chain.

    int head_id = 0;  ///< The worn outfit pieces; 0 is none.
    int body_id = 0;

    /// Where bullets start.
    Vec2 muzzle() const { return {gunx, guny + bearer.digy}; }
    /// Puts the muzzle where the aim points.
    void s_gun_location();

protected:
    ~Shooter() = default;
    /// Lists the fields above, for a subclass's own list.
    void shooter_fields(Fields& f);
};

}  // namespace td
