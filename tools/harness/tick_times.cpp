/*
 * Sorts tick times into buckets of one microsecond and reads percentiles back by counting up from
 * the fastest.
 */
#include "harness/tick_times.h"

#include <algorithm>
#include <cmath>

namespace td {

void TickTimes::record(std::chrono::nanoseconds took) {
    const double us = static_cast<double>(took.count()) / 1000;
    ++histogram_[std::clamp(static_cast<long>(us), 0L, static_cast<long>(buckets - 1))];
    ++count_;
    total_us_ += us;
    max_us_ = std::max(max_us_, us);
}

double TickTimes::percentile_us(double share) const {
    const auto wanted = static_cast<long>(std::ceil(share * static_cast<double>(count_)));
    long seen = 0;
    for (int us = 0; us < buckets; ++us) {
        seen += histogram_[us];
        // Answers with the bucket's upper edge, but no more than the slowest tick; `seen > 0`
        // keeps a share of 0 from stopping at an empty bucket.
        if (seen >= wanted && seen > 0) return std::min<double>(us + 1, max_us_);
    }
    return max_us_;
}

}  // namespace td
