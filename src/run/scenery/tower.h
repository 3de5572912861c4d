#pragma once

#include <array>

namespace td {

class Fields;

/// The run's floors: how high each is, and the hue they are painted in. Of its thousand floors, only those near the
/// screen exist as ledges.
class Tower {
public:
    static constexpr double step_height = 20;

    std::array<int, 1000> gfl{};  ///< Each floor's height, in steps.

    /// In pixels.
    double floor_height(int index) const;

    void fields(Fields& f);
    /// Rolls the heights and the hue of a new tower.
    void create_bg();
    /// Keeps ledges in view and motes rising. Once a tick, from the run controller's step.
    void step();
    /// Builds the ledges, and the arena if the run has reached it, afresh around a loaded run.
    void rebuild();
    /// Ends the tower above its highest ledge, with the final arena.
    void enter_boss_1();
    /// Paints the scene in a hue; the ledges ease into it.
    void paint(double hue);

private:
    /// A floor, and the height of its line before any scrolling.
    struct Cursor {
        int index = 0;
        double line = 1000;
    };

    /// Moves a cursor one floor up,
    void advance(Cursor& cursor) const;
    /// or one down.
    void retreat(Cursor& cursor) const;
    void keep_ledges_in_view();

    double cca = 0;        ///< The hue.
    double part_time = 0;  ///< Ticks to the next motes.
    Cursor VB;             ///< The lowest ledge that exists.
    Cursor VT;             ///< The next ledge to be made at the top.
};

/// The player has chosen one hue for every scene, in place of a fresh one now and then.
bool scene_colour_is_fixed();
/// Picks the scene's hue anew.
void s_change_color();
/// A new floor has been reached: every so many, the scene changes and the hero is rewarded.
void s_scene_change(int floor_no);
/// Brings the tall decorations that stand below `line` in front of the fighters.
void raise_decorations_below(double line);

}  // namespace td
