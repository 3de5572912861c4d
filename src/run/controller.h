#pragma once

#include <array>
#include <string>

#include "frame/game.h"
#include "run/catalogue.h"
#include "run/scenery/tower.h"
#include "run/screens/hud.h"
#include "run/screens/pause_menu.h"
#include "run/screens/result_screen.h"
#include "run/screens/title_screen.h"

namespace td {

class Fields;

/// The run controller. Each run gets a new one, which takes it from the title to the result and holds what outlasts a
/// floor: the line-ups, the boss bar, the tower. Its screens are in run/screens.
class system final : public Instance {
public:
    enum Phase : int {
        phase_name_prompt = -6,
        phase_title = -5,
        phase_start = -4,
        phase_run = 0,
        phase_boss_bar = 1,
        phase_result = 9,
    };
    using LineUp = std::array<int, 100>;

    Phase pp = phase_title;
    bool RE = false;  ///< The run is being left: fade out, then start over at the title.
    Mode n_mode = mode_normal;
    int d_continue = 0;  ///< Continues left for the saved run.
    /// False from the start of a run until its first floor is saved, which grants the run its continues.
    bool continues_granted = true;

    int gn = 0;                    ///< Enemies met.
    double m_game_score = 0;       ///< The score that has flown to the counter so far.
    double starget = -1;           ///< The stars that the run earned; -1 until it is over.
    bool free_reborn_num = false;  ///< The free revive is used up.

    // The boss bar, which the enemy writes.
    double bosshp = 0;
    double bosshpmax = 1;
    Colour hpcc;           ///< The bar's colour.
    double atime3 = 0;     ///< The bar's animation clock.
    std::string bosstxt;   ///< The enemy's name, which is also the cause of death.
    std::string bosstxt2;  ///< What its affix does.
    int bossres = 0;       ///< Its resistance kind.
    double b_num = 0;      ///< Its ammunition.

    // Who waits on which floor.
    std::array<int, 200> bossline{};     ///< Normal and arcade runs, by floor / 5.
    std::array<int, 101> bossResLine{};  ///< Each boss's resistance kind in those runs.
    LineUp timebossline{};               ///< Speed runs, by floor / 5 - 1.
    LineUp timegunline{};
    LineUp cbossline{};  ///< The daily challenge, by floor - 1.
    LineUp cgunline{};

    // A copy of the hero's loadout, for the screens that open while it is switched off.
    int gun1 = gun::starter;  ///< In hand.
    int gun2 = gun::starter;
    int gun_lv = 0;
    int gun_lv2 = 0;
    int out1 = 0;    ///< The body piece.
    int out2 = 0;    ///< The head piece.
    int out_lv = 0;  ///< The block chance that the two pieces' levels give.
    ItemCounts db_item{};
    double p_block = 0;
    double p_crtical = 0;
    double p_crticalhit = 0;
    double p_lucky = 0;

    bool change_gun = true;  ///< The guns were swapped, and the gun panel has yet to show it.

    Tower tower;
    ResultScreen result;

    /// Between the run's start and its result.
    bool playing() const { return pp == phase_run || pp == phase_boss_bar; }
    /// How much of the scene the black veil hides. It lifts over a new title and falls as a run is left.
    double veil() const { return alpha; }

    void fields(Fields& f);
    void on_create() override;
    void run_timers() override;
    void step() override;
    void draw(Canvas& canvas) override;

    /// Ends the pause and the hero's life, so that the run is paid out.
    void settle();
    /// Opens the league screen on the mode's tab. Only the title lets the player sign up.
    void run_open_league() const;
    /// Says what a run about to begin draws in its first frames.
    static void expect_start(Canvas& canvas);

private:
    void draw_up_line_ups();
    void fade_out();
    void start_or_continue();
    void start_run();

    TitleScreen title_;
    Hud hud_;
    PauseMenu pause_;
};

/// A speed run's time so far, in seconds.
double run_seconds();

}  // namespace td
