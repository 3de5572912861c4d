#pragma once

#include <string>

#include "frame/buttons.h"
#include "frame/fading_panel.h"
#include "frame/screen.h"
#include "online/leagues.h"
#include "online/rankings.h"
#include "runtime/timer.h"

namespace td {

/// The player's window on the three leagues, a tab to each: join one, wait for it to start, follow its ranking and
/// leave it when it has ended. Only the ids of the joined leagues are stored; the rest is asked for at each opening.
class ui_high final : public par_ui {
public:
    /// Opens on the tab of a mode's league.
    ui_high(Mode mode, bool may_join);

    League type;                             ///< The open tab.
    BattleState battle_state = battle_none;  ///< How its league stands.

    /// Rebuilds the open tab, and asks how its league stands unless that was done a moment ago.
    void league_refresh();

    // An answer may come when another tab is open.

    void hear_status(League about, const LeagueStatus& status);
    void hear_ranking(League about);

    void on_create() override;
    void run_timers() override;
    void step() override;
    void draw(Canvas& canvas) override;

private:
    enum Button : int { btn_normal, btn_speed, btn_close, btn_previous, btn_next, btn_arcade, btn_join, btn_rewards };

    /// What is known of a league since the screen opened.
    struct Tab {
        bool ranks_loaded = false;
        std::string time_left;  ///< The footer's first line,
        std::string end_time;   ///< and its second.
        Timer query_guard;      ///< No status is asked for while it runs.
    };

    static constexpr int rows_per_page = 10;
    static constexpr int last_page_by_arrow = 4;  ///< The later ones are for opening on the player's own row.

    Tab& tab() { return tabs_[type]; }
    const Tab& tab() const { return tabs_[type]; }
    /// Drives the waves, the bobbing and the spinning.
    double clock() const { return 0.02 * age_; }
    bool shows_ranking() const { return battle_state == battle_running || battle_state == battle_ended; }

    void place_buttons();
    void league_button(Button button);
    void open_tab(League league);
    void turn_page(int by);
    void join();
    void show_rewards_or_leave();
    void turn_to_own_row();
    void poll_status();
    void pick_hue();

    void draw_backdrop(Canvas& canvas) const;
    void draw_invitation(Canvas& canvas) const;
    void draw_waiting(Canvas& canvas) const;
    void draw_ranking(Canvas& canvas) const;
    void draw_row(Canvas& canvas, int row, double line_y) const;
    void draw_footer(Canvas& canvas) const;
    void draw_buttons(Canvas& canvas) const;
    void draw_button(Canvas& canvas, Button button, int face, double opacity = 1) const;
    void draw_tab(Canvas& canvas, Button button, League league, std::string_view label) const;
    void draw_long_button(Canvas& canvas, Button button, std::string_view label) const;

    const bool canbe_join;  ///< Only from the title.
    ByLeague<Tab> tabs_;
    int player_num = 0;  ///< How many have signed up for the open tab's league.
    int page_index = 0;
    int isme = -1;  ///< The player's own row, or -1.
    Timer poll_;    ///< Asks again about a league that has not started.

    FadingPanel panel_{FadingPanel::content_then_panel};
    Buttons buttons_{{.rest = 1, .pressed = 1.1}};
    int age_ = 0;     ///< Ticks since it was fully shown.
    double hue_ = 0;  ///< Of the bands at the top and the bottom.
    double target_hue_ = 0;
};

}  // namespace td
