#pragma once

#include "frame/effects/scroll_anchor.h"
#include "runtime/timer.h"

// Things that a fight throws about. See spawners.h for making them.

namespace td {

/// Something tossed into the air that tumbles, bounces on a floor line and comes to rest there.
class Tossed : public Instance {
public:
    double xs = 0;          ///< The sideways speed, which each bounce halves.
    double rvsp = 0;        ///< The vertical speed; negative is up.
    double local_y = 1000;  ///< The floor line.

    void on_create() override;

protected:
    /// `side` is -1 to drift left and 1 to drift right; `spin` is in degrees per pixel of drift.
    /// It comes to rest once `xs` is below `slowest`.
    void bounce(int side, double spin, double slowest);
    /// Bounces as litter, which is removed as soon as it is out of sight.
    void tumble(int side, double spin);

private:
    ScrollAnchor anchor_;
};

/// A spent casing. The more there are the sooner each expires, so rapid fire cannot pile them up.
class o_shell final : public Tossed {
public:
    void on_create() override;
    void step() override;

private:
    int dietime = 600;  ///< What is left of its life before it fades.
};

/// A gun that was thrown away, or knocked out of a hand.
class o_gun final : public Tossed {
public:
    int dir = 1;  ///< -1 flies left, 1 right.

    void step() override;
};

enum BloodKind { blood_plain, blood_hero, blood_foe };

/// A drop of splatter. It falls, unless a soul orb draws it in.
class obj_point final : public Instance {
public:
    BloodKind is_blood = blood_plain;  ///< Whose it is.
    double spp = 1;                    ///< The speed along `direction`.
    bool homing = false;               ///< It spirals in on `target` and vanishes there.
    Vec2 target;
    Timer homing_timer;  ///< Switches `homing` on.

    void on_create() override;
    void run_timers() override;
    void step() override;
    void draw(Canvas& canvas) override;

private:
    void fall();
    void home_in();

    double gsp = 0;  ///< The speed of its fall; negative is up.
    double strength_ = 1;
};

}  // namespace td
