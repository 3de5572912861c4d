#pragma once

#include "frame/effects/scroll_anchor.h"
#include "runtime/timer.h"

namespace td {

class Fields;

/// Marks the line where the tower ends, which is the final arena's floor, and paints the night above it. It exists
/// from floor 499 on.
class sys_boss final : public Instance {
public:
    double line() const { return anchor_.y(); }

    void fields(Fields& f);
    void on_create() override;
    void end_step() override { y = line(); }
    void draw(Canvas& canvas) override;

private:
    ScrollAnchor anchor_;
};

/// A piece of the skyline behind the arena: a building whose windows go on and off, or the moon.
class bbg final : public Instance {
public:
    double hue = 0;
    double depth_y = 0;   ///< How far behind the front row it stands.
    double dark_v = 150;  ///< How bright it is.

    void on_create() override;
    void run_timers() override;
    void end_step() override { y = anchor_.y(); }
    void draw(Canvas& canvas) override;

private:
    void draw_building(Canvas& canvas) const;
    void draw_moon(Canvas& canvas) const;

    ScrollAnchor anchor_;
    Timer switch_lights_;
    bool lit_ = false;
};

void raise_skyline(double line, double hue);

}  // namespace td
