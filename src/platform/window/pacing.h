#pragma once

#include <chrono>

#include "runtime/devices.h"

namespace td {

using Moment = std::chrono::steady_clock::time_point;

/// Deals out sixty ticks a second, whatever the display's rate. After a stall it catches up by three ticks at most
/// and forgets the rest, so that the game slows down for a moment rather than run on without the player.
class TickSchedule {
public:
    explicit TickSchedule(Moment start) : next_tick_(start) {}

    int take_due_ticks(Moment now);
    Moment next_tick() const { return next_tick_; }

private:
    Moment next_tick_;
};

/// Averages the frame rates over half a second, which is as fast as anyone can read them.
class FrameMeter {
public:
    explicit FrameMeter(Moment start) : start_(start) {}

    /// Counts a frame that kept the machine busy between these moments.
    void count(Moment begun, Moment finished);
    Host::FrameRates rates() const { return rates_; }

private:
    Moment start_;
    Moment::duration busy_{};
    int frames_ = 0;
    Host::FrameRates rates_;
};

}  // namespace td
