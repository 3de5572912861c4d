#pragma once

#include "frame/dialog.h"

namespace td {

/// The first thing on screen: the release channel's logo, if it has one, then the game's emblem. When they are over,
/// or tapped away, it starts the app and leads on to the saved run or the title.
class ui_logo final : public Instance, public DialogOwner {
public:
    enum class State { logo_in, logo_out, emblem_in, emblem_out, over };

    State pp = State::logo_in;

    void on_create() override;
    void on_press() override;
    void step() override;
    void draw(Canvas& canvas) override;

private:
    void fade_in(State next);
    /// True once the picture is gone.
    bool hold_and_fade_out();
    void start_app();
    void logo_after_init();
    void logo_ask_continue();
    void act_on(Answer answer);
    void continue_saved_run();

    int comtime = 0;        ///< Ticks for which the picture is still held.
    int mb_left_kicks = 0;  ///< Taps so far; the second skips the splash.
};

}  // namespace td
