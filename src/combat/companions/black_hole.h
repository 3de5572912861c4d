#pragma once

#include "frame/effects/scroll_anchor.h"
#include "runtime/timer.h"

namespace td {

/// A vortex on the hero's side. It swallows enemy bullets until its time is up, or one too tough collapses it.
class ef_blackhole final : public Instance {
public:
    double size = 0.5;   ///< It grows to two and a half times this scale.
    double ltime = 180;  ///< Ticks to live.

    Shape shape() const override { return Shape::circle(position(), width() / 2); }
    void on_create() override;
    void run_timers() override;
    void step() override;
    void collide() override;

private:
    void live();
    void shrink();

    bool pp = false;  ///< It is full-grown.
    int atime = 0;    ///< Ticks for which the game has run since it opened.
    Timer opening_sound_;
    ScrollAnchor anchor_;
};

ef_blackhole& open_black_hole(Vec2 at, double size, double lifetime);

}  // namespace td
