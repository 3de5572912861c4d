#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace td::server {

/// A moment, and the time zone in which it is told. Deadlines are kept in UTC so that a change of zone cannot move
/// them; players are shown the server's local time so that their day turns at midnight.
struct Moment {
    std::chrono::sys_seconds utc;
    std::chrono::seconds zone_offset{0};

    [[nodiscard]] std::int64_t unix_time() const { return utc.time_since_epoch().count(); }
    [[nodiscard]] Moment at(std::int64_t other_unix_time) const;
    [[nodiscard]] Moment operator+(std::chrono::seconds span) const { return {utc + span, zone_offset}; }

    /// The local date, in days since 1970.
    [[nodiscard]] std::int64_t day_number() const;
    /// The local date and time, as "2030-01-31 23:59:59".
    [[nodiscard]] std::string text() const;
};

using Clock = std::function<Moment()>;
using Random = std::function<std::uint32_t()>;

Moment system_clock();
/// The kernel's generator. Ids and transfer codes are as secret as this is unpredictable.
std::uint32_t system_random();

/// All that the service takes from the world besides its database, so that a test can turn the clock and repeat a draw.
struct Surroundings {
    Clock clock = system_clock;
    Random random = system_random;
};

}  // namespace td::server
