/*
 * Supplies the time, with the zone offset that turns it into local days and text, and random bits
 * from the operating system.
 */
#include "server/surroundings.h"

#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <system_error>

#include <fmt/chrono.h>

namespace td::server {

Moment Moment::at(std::int64_t other_unix_time) const {
    return {std::chrono::sys_seconds{std::chrono::seconds{other_unix_time}}, zone_offset};
}

std::int64_t Moment::day_number() const {
    // The offset is added before rounding down, so days change at local midnight: with an offset
    // of 3600, 23:30 UTC already belongs to the next day.
    return std::chrono::floor<std::chrono::days>(utc + zone_offset).time_since_epoch().count();
}

std::string Moment::text() const {
    // The seconds are already shifted to local time, so `gmtime` must format them; `localtime`
    // would add an offset twice.
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(unix_time() + zone_offset.count()));
}

Moment system_clock() {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const std::tm local = fmt::localtime(std::chrono::system_clock::to_time_t(now));
    return {now, std::chrono::seconds{local.tm_gmtoff}};
}

std::uint32_t system_random() {
    std::uint32_t bits = 0;
    if (getentropy(&bits, sizeof bits) != 0) throw std::system_error(errno, std::generic_category(), "getentropy");
    return bits;
}

}  // namespace td::server
