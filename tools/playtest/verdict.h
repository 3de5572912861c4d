#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "harness/sitting.h"

namespace td {

/// How a run or a monkey's session ended.
struct Verdict {
    std::string_view outcome;  ///< "cleared", "reached", "died" or "stuck".
    int floor = 0;
    int purchases = 0;
    /// As the run stood when it ended, if it played on after that.
    std::optional<std::uint64_t> state_hash = std::nullopt;
    std::optional<long> frames = std::nullopt;

    bool stuck() const { return outcome == "stuck"; }
};

/// A hash over what lasts (every stored file) and over the run's counters, so that two sessions of one seed can be
/// compared by a single number.
std::uint64_t state_hash(const Sitting& sitting);

/// The largest the process has been, in MiB.
double peak_rss_mib();

/// Prints the session's last line, one JSON object, and returns the program's exit status.
int report(const Sitting& sitting, const Verdict& verdict, const TickTimes& times);

/// Watches a session for a long stretch without progress.
class Watchdog {
public:
    /// Looks at the game once a tick, and says whether it has stood still for too long.
    bool stalled(const Sitting& sitting);

private:
    static constexpr long patience = 3 * 60 * ticks_per_second;
    static constexpr long longest_floor =
        20 * 60 * ticks_per_second;  ///< Even an enemy that keeps healing falls by then.

    std::uint64_t last_sign_ = 0;
    long since_ = 0;
    int floor_ = -1;
    long floor_since_ = 0;
};

}  // namespace td
