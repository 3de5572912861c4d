#pragma once

#include "runtime/instance.h"

// Effects that fly somewhere, leaving a trail. See spawners.h for making them.

namespace td {

class Actor;

enum GainKind { tp_life = 1, tp_atk, tp_gold, tp_ammo };

/// Carries a gain from where it arose to the fighter who gets it, and plays the burst there. It is only for show: its
/// maker has already applied the gain.
class ef_to_point final : public Instance {
public:
    Handle<Actor> myid;  ///< The receiver.
    GainKind type = tp_life;
    double num = 0;  ///< The amount shown on arrival.

    void on_create() override;
    void step() override;

private:
    enum class State { growing, flying, popping };

    void grow();
    void fly();
    void pop();
    void leave_trail();

    State pp = State::growing;
    double rsp = 12;  ///< The flying speed.
    bool trail_due_ = false;
};

/// Stars on their way between the balance and the place where they are spent or won. It is all trail, with no picture.
class ef_cost final : public Instance {
public:
    Vec2 target;

    void step() override;
};

/// A stray bullet that the camera closes in on and chases round the room, for as long as the room lasts.
class start_ef_bu final : public Instance {
public:
    void on_create() override;
    void step() override;

private:
    void turn_at_edges();

    double speed_ = 0.1;
};

}  // namespace td
