#pragma once

#include <array>
#include <chrono>
#include <cstdint>

namespace td {

/// How long the game's ticks took, kept as a histogram of whole microseconds so that a run of any length costs the
/// same memory. The last bucket takes everything slower.
class TickTimes {
public:
    void record(std::chrono::nanoseconds took);

    long count() const { return count_; }
    double mean_us() const { return count_ > 0 ? total_us_ / static_cast<double>(count_) : 0; }
    /// The smallest time that `share` of the ticks kept within.
    double percentile_us(double share) const;
    double max_us() const { return max_us_; }

private:
    static constexpr int buckets = 100'000;

    std::array<std::uint32_t, buckets> histogram_{};
    long count_ = 0;
    double total_us_ = 0;
    double max_us_ = 0;
};

}  // namespace td
