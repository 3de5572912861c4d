// `playtest monkey`: taps, drags and keys at random, on every screen, against the game with its server.

#include <random>

#include "frame/slots.h"
#include "harness/local_server.h"
#include "playtest/commands.h"
#include "playtest/verdict.h"

namespace td {
namespace {

constexpr double longest_tick_us = 1e6;  ///< A tick as long as this is a stall that a player would see.

class Monkey {
public:
    Monkey(Sitting& sitting, std::uint64_t seed) : sitting_(sitting), dice_(seed) {}

    void play() {
        const int roll = within(100);
        if (roll < 45) return sitting_.tap(anywhere());
        if (roll < 55) return drag();
        if (roll < 60) return sitting_.press_back();
        if (roll < 65) return sitting_.press_space();
        if (roll < 75) return sitting_.right_click();
        sitting_.tick(1 + within(60));
    }

private:
    int within(int count) { return std::uniform_int_distribution(0, count - 1)(dice_); }
    Vec2 anywhere() { return {static_cast<double>(within(screen_width)), static_cast<double>(within(screen_height))}; }

    void drag() {
        const Vec2 from = anywhere();
        const Vec2 to = anywhere();
        const int steps = 2 + within(20);
        sitting_.press(from);
        for (int step = 1; step <= steps; ++step) sitting_.drag(from + (to - from) * (step / double(steps)));
        sitting_.release();
    }

    Sitting& sitting_;
    std::mt19937_64 dice_;
};

}  // namespace

int monkey_command(Options& options) {
    const auto seed = static_cast<std::uint64_t>(options.number("--seed", 1, 0, std::numeric_limits<int>::max()));
    const long frames = options.number("--frames", 10'000, 1, std::numeric_limits<int>::max());
    options.finish();

    Sitting sitting;
    TickTimes times;
    sitting.timed = &times;
    sitting.fake.clock.seed = seed;
    LocalServer server(sitting.fake);
    sitting.launch();

    Monkey monkey(sitting, seed);
    while (sitting.ticks_played < frames && times.max_us() < longest_tick_us) {
        // Quitting is one of the things that a monkey does; then it starts the game again.
        if (std::exchange(sitting.fake.host.exited, false)) sitting.launch();
        monkey.play();
    }
    const bool stalled = times.max_us() >= longest_tick_us;
    return report(sitting, {.outcome = stalled ? "stuck" : "reached", .floor = current_floor()}, times);
}

}  // namespace td
