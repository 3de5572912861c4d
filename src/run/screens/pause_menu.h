#pragma once

#include "frame/buttons.h"

namespace td {

class Canvas;
class system;

/// Freezes a run, and offers the ways out of it. The time scale drops to 0, which stops most things; the hero, its
/// bullet balls and the coins, which it wouldn't stop, are switched off.
class PauseMenu {
public:
    PauseMenu();

    /// Whether a tap at that point of the screen asks for a pause.
    static bool on_icon(Vec2 point) { return distance(point, {50, 80}) < 80; }

    void step();
    /// The menu while paused, and otherwise the icon that opens it.
    void draw(Canvas& canvas, const system& run);
    void resume() const;

private:
    enum Button : int { btn_abandon, btn_resume, btn_settle, btn_settings, btn_bag };

    void pause_if_allowed();
    void step_paused();
    void click(Button button) const;
    void draw_menu(Canvas& canvas, const system& run, double alpha) const;

    Buttons buttons_;
    double SBS = 1;         ///< The time scale before the pause.
    double stop_alpha = 0;  ///< The menu's fade.
};

}  // namespace td
