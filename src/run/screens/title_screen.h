#pragma once

#include "frame/buttons.h"
#include "run/screens/difficulty_emblem.h"
#include "runtime/timer.h"

namespace td {

class Canvas;
class system;

/// The menu in front of the tower: the player picks a mode and a difficulty, or leaves for another screen, and taps the
/// band in the middle to climb.
class TitleScreen {
public:
    enum Button : int {
        btn_theatre,
        btn_normal,
        btn_speed,
        btn_daily,
        btn_league,
        btn_arcade,
        btn_settings,
        btn_quit,
        btn_difficulty,
    };

    /// Sets out the buttons and brings on the big gun.
    void open();

    void run_timers(system& run);
    void step(system& run);
    void draw(Canvas& canvas, const system& run);
    /// All that is shown while the player has no name.
    void draw_name_prompt(Canvas& canvas);
    /// Says what the title's first frames draw in front of the veil, before it has opened: its gun is picked as it
    /// opens, and so is the set of gears, of which all that may be shown are asked for.
    static void expect(Canvas& canvas);

private:
    bool band_tapped(bool listening);
    void click(Button button, const system& run);

    void draw_star_badge(Canvas& canvas, double alpha) const;
    void draw_band(Canvas& canvas, const system& run) const;
    void draw_buttons(Canvas& canvas, const system& run) const;
    void draw_emblem(Canvas& canvas, const system& run);
    void expect_what_a_press_sets_off(Canvas& canvas) const;

    Buttons buttons_;
    DifficultyEmblem emblem_;
    bool band_held_ = false;
    Button gtype = btn_normal;  ///< The button last clicked,
    Timer choice_delay_;        ///< which takes effect when the big gun's shot has landed on it.
    double atime = 0;           ///< The clock of all that sways.
    double hard_alpha = 0;      ///< The difficulty emblem's fade.
};

}  // namespace td
