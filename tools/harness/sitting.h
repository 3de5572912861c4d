#pragma once

#include <functional>
#include <optional>

#include "frame/game.h"
#include "harness/fake_devices.h"
#include "harness/tick_times.h"

namespace td {

/// Somebody sitting at the real game, on fake devices: it launches the game, taps, presses keys and lets time pass.
/// Tests and the playtest program are built on it. Points are on the design screen.
class Sitting {
public:
    FakeDevices fake;

    /// Starts the app at its splash. Launching again is like killing the process first: only the devices remain.
    void launch();
    /// Taps the splash away. The title follows, unless there is a saved run to ask about.
    void skip_splash();
    /// Launches, declines to go online if that fails, and waits until the title takes taps.
    void launch_to_title();
    /// Marks the tutorial as done. For before `launch`.
    void skip_tutorial() { store("g_guide", 12); }
    /// Puts a number into the settings file. For before `launch`.
    void store(std::string_view key, double value);

    void tick(int ticks = 1);
    /// Ticks until `done()` holds, and says whether it came to.
    template <class Condition>
    bool tick_until(Condition done, int limit = 3600) {
        for (; limit > 0 && !done(); --limit) tick();
        return done();
    }
    template <class T>
    bool tick_until_no() {
        return tick_until([] { return !exists<T>(); });
    }

    // Each of these takes one tick, and a tap two.

    void press(Vec2 at, int finger = 0);
    void drag(Vec2 to, int finger = 0);
    void release(int finger = 0);
    void tap(Vec2 at);
    void press_back();
    void press_space();
    void right_click();

    /// Waits until the newest dialog box takes input, taps `button` and waits for its owner to act on the answer.
    void answer_box(Vec2 button);
    /// Closes messages as they come, and declines to register again, until no box or only some other question is left.
    void close_boxes();
    static constexpr Vec2 box_ok{360, 760};
    static constexpr Vec2 box_yes{260, 760};
    static constexpr Vec2 box_no{460, 760};
    static constexpr Vec2 box_close{585, 520};

    /// Whether a text that holds `words` was drawn in the last tick, line breaks aside.
    bool shows(std::string_view words) const;

    Input next_input;  ///< What the next tick will be handed.
    long ticks_played = 0;
    TickTimes* timed = nullptr;  ///< Where each tick's time goes, showing its pictures included, if anywhere.
    /// Where each tick's pictures are shown, if anywhere.
    std::function<void(const DrawList&)> show_frames;

private:
    std::optional<Game> game_;
};

}  // namespace td
