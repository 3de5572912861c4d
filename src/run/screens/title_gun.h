#pragma once

#include "runtime/instance.h"

namespace td {

/// The big gun at the title's left edge. It shoots whatever the player taps, and leaves when the hero arrives.
class o_biggun final : public Instance {
public:
    /// Turns and fires at a point of the title.
    void shoot_at(Vec2 target);
    /// Says what a shot will draw, for a press that is about to set one off.
    static void expect_shot(Canvas& canvas);

    void on_create() override;
    void step() override;

private:
    bool leaving_ = false;
    double atime = 0.1;  ///< The phase of its bobbing.
};

/// The big gun's shot, which bursts into confetti on its target.
class o_bigbu final : public Instance {
public:
    explicit o_bigbu(Vec2 target) : target_(target) {}

    void on_create() override;
    void step() override;

private:
    Vec2 target_;
};

}  // namespace td
