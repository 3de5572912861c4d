/*
 * Turns clock readings into due ticks and into frame rates averaged over at least half a second.
 */
#include "platform/window/pacing.h"

#include "runtime/world.h"

namespace td {
namespace {

using namespace std::chrono_literals;

constexpr Moment::duration tick_length = Moment::duration(1s) / ticks_per_second;
constexpr int most_ticks_at_once = 3;

}  // namespace

int TickSchedule::take_due_ticks(Moment now) {
    int ticks = 0;
    for (; next_tick_ <= now && ticks < most_ticks_at_once; ++ticks) next_tick_ += tick_length;
    // Still behind after the most allowed: drop the rest and start afresh one tick from now.
    if (next_tick_ <= now) next_tick_ = now + tick_length;
    return ticks;
}

void FrameMeter::count(Moment begun, Moment finished) {
    ++frames_;
    busy_ += finished - begun;
    if (finished - start_ < 500ms) return;

    const std::chrono::duration<double> a_second_each(frames_);
    // 30 frames in 0.5 s, busy for 0.1 s, give rates of 60 and 300.
    const Host::FrameRates measured{a_second_each / (finished - start_), a_second_each / busy_};
    *this = FrameMeter(finished);
    // The reset above wiped the rates too, so they are set after it.
    rates_ = measured;
}

}  // namespace td
