#pragma once

namespace td {

/// A countdown in ticks, which ignores the game's time scale. It rests at -1, so adding n ticks to a resting timer
/// runs it for n - 1. Its owner advances it in `Instance::run_timers`.
class Timer {
public:
    void set(int ticks) { left_ = ticks; }
    void add(int ticks) { left_ += ticks; }
    void cancel() { left_ = resting; }

    int left() const { return left_; }
    bool running() const { return left_ > 0; }

    /// Counts one tick. True on the tick at which the timer runs out; it is at rest again by then.
    bool tick() {
        const bool runs_out = left_ == 1;
        left_ = left_ > 1 ? left_ - 1 : resting;
        return runs_out;
    }

private:
    static constexpr int resting = -1;
    int left_ = resting;
};

}  // namespace td
