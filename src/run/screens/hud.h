#pragma once

#include "run/screens/boss_bar.h"
#include "run/screens/gun_panel.h"

namespace td {

class Canvas;
class Fields;
class system;

/// The head-up display. It keeps to the edges, so that the middle of the screen is the duel's alone.
class Hud {
public:
    void fields(Fields& f);

    /// The score, time or floor, and the gold. These stay up over the result.
    void draw_counters(Canvas& canvas, const system& run);
    /// Ammunition, guns, hearts and the boss bar.
    void draw_fight(Canvas& canvas, system& run);

private:
    void draw_controls_hint(Canvas& canvas);

    double n_game_score = 0;  ///< The score as shown, rolling up to what has reached the counter.
    double atime4 = 0;        ///< The pulse of the controls hint.
    GunPanel guns_;
    BossBar boss_bar_;
};

}  // namespace td
