#pragma once

#include "frame/game.h"
#include "frame/sound.h"
#include "runtime/timer.h"

namespace td {

enum FlashStrength : int { flash_high = 1, flash_low, flash_off };
enum WindowSize : int { window_large = 1, window_medium, window_small };
enum AdState : int { ads_closed, ads_open, ads_free };

/// The app's controller, made once when the splash ends: `app()`. It sets up the services that last, keeps the
/// player's settings in force, and holds what must survive from one run or room to the next.
class sys_ALL final : public Instance {
public:
    // The settings in force, each stored under its own name.

    bool control_mode = true;          ///< The left half fires and the right half jumps; or else the reverse.
    FlashStrength hit_ef = flash_low;  ///< How strongly the screen flashes.
    bool off_fps = true;               ///< Hides the frame rate.
    bool config_alpha = false;         ///< The hero's bullets are fainter, to tell them from the enemy's.
    double music_gain = 0.9;
    double sound_gain = 0.8;
    WindowSize window_size = window_medium;

    AdState noad = ads_closed;  ///< What the advertisement service reported.

    bool pass_level = false;  ///< The run's result counts for the score board.
    bool end_level = false;   ///< The run's last floor is cleared.
    bool boss_time = false;   ///< The hero is in the final arena, where the screen never shakes.

    // Cool-downs, in ticks. A spent one rests at -1.

    int get_center_time = 0;  ///< Until the hub refreshes the server's configuration.
    int get_high = 0;         ///< Until each leaderboard may be asked for again.
    int get_high2 = 0;
    int get_high3 = 0;
    int get_high_ad = 0;  ///< Until the league screen may show another advertisement.

    Timer shake_timer;    ///< Set it to shake the screen: hard at first, gently for the last five ticks.
    Timer mailbox_timer;  ///< Once it has run out, the hub fetches the mailbox as it opens.

    CoinChain coin_chain;
    Music music;

    /// Reads the settings in force, the tutorial step and the chosen hero from the settings file.
    void read_settings();
    /// Gives the window the size that `window_size` names, if it names one.
    void apply_window_size() const;

    void on_create() override;
    void run_timers() override;
    void on_press() override;
    void step() override;
    void draw_overlay(Canvas& canvas) override;
    void on_game_end() override;

private:
    void shake_view() const;
};

/// The player asks to leave the app. Ignored while a box or a screen is open.
void game_to_end();

/// Whether a release channel's platform has an exit dialog of its own.
bool QD_exit(int channel);

}  // namespace td
