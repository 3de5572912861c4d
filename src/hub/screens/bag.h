#pragma once

#include <array>
#include <string>

#include "frame/buttons.h"
#include "frame/screen.h"
#include "hub/screens/portrait.h"
#include "hub/screens/treasure_bubbles.h"
#include "runtime/timer.h"

namespace td {

/// What the hero wears and carries, seen from the pause menu or the shop: the figure between its two guns, under a
/// cloud of treasures. It reads the run controller's copy of the loadout, since a pause switches the hero off.
/// `create<ui_bag>()` opens it.
class ui_bag final : public par_ui {
public:
    const TreasureBubbles& bubbles() const { return bubbles_; }
    /// Says what the bag's first frames draw, while a press on a button is about to open it.
    static void expect(Canvas& canvas);

    void on_create() override;
    void run_timers() override;
    void step() override;
    void draw(Canvas& canvas) override;

private:
    enum class State { showing, closing };
    enum Button : int { btn_close, btn_figure, btn_first_gun, btn_second_gun };

    struct CarriedGun {
        int id = gun::starter;
        double attack = 0;
        double critical = 0;
    };

    bool closing() const { return pp == State::closing; }
    bool wears_a_set() const { return out1 == out2 && out1 > 0; }
    void read_loadout();
    void click(Button button);
    void close();
    void animate();

    void draw_rings(Canvas& canvas, double shown) const;
    void draw_title(Canvas& canvas, double shown) const;
    void draw_figure(Canvas& canvas, double shown) const;
    void draw_gun(Canvas& canvas, Button button, double shown) const;

    int out1 = 0;  ///< The body piece.
    int out2 = 0;  ///< The head piece.
    double block_ = 0;
    std::array<CarriedGun, 2> guns_;  ///< The one in hand first.
    Portrait figure_;

    Buttons buttons_;
    TreasureBubbles bubbles_;
    Timer bubble_timer_;
    State pp = State::showing;
    double atime = 0;   ///< The clock of all idle motion.
    double angle = 0;   ///< Of the rings behind the treasures.
    double waves_ = 0;  ///< The figure's captions come in from 0 to 1, and the guns from 0.5 to 1.5.
};

}  // namespace td
