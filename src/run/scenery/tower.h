#pragma once

#include <array>

namespace td {

class Fields;

/// The run's floors: how high each is, and which of them have a ledge on screen.
class Tower {
public:
    static constexpr double step_height = 20;

    std::array<int, 1000> gfl{};  ///< Each floor's height, in steps.
    double VT = 1000;             ///< The line of the next ledge to be made at the top.

    /// In pixels.
    double floor_height(int index) const;

    void fields(Fields& f);
    /// Rolls the heights and the hue of a new tower.
    void create_bg();
    /// Keeps ledges in view and motes rising. Once a tick, from the run controller's step.
    void step();
    /// Builds the ledges, and the arena if the run has reached it, afresh around a loaded run.
    void rebuild();
    /// Builds the final arena with its floor at `top_y`.
    void enter_boss_1(double top_y);
};

/// Picks the scene's hue anew.
void s_change_color();
/// A new floor has been reached: every so many, the scene changes and the hero is rewarded.
void s_scene_change(int floor_no);
/// Brings the tall decorations that stand below `line` in front of the fighters.
void raise_decorations_below(double line);

}  // namespace td
