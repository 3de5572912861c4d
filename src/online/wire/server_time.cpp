/*
 * Reads a date and time by fixed positions and counts the seconds since 1970, as if the time were
 * UTC. The caller's length check comes first, since the digits are cut out by position.
 */
#include "online/wire/server_time.h"

#include <charconv>
#include <chrono>

namespace td {
namespace {

constexpr std::string_view layout = "YYYY-MM-DD hh:mm:ss";

/// The number that stands where `field` does in the layout.
std::optional<unsigned> number_at(std::string_view text, std::string_view field) {
    const std::string_view digits = text.substr(layout.find(field), field.size());
    unsigned value = 0;
    // Each digit of the field must be used, so "1 " or "-1" is refused where "01" is read.
    if (std::from_chars(digits.begin(), digits.end(), value).ptr != digits.end()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> s_time(std::string_view text) {
    if (text.size() < layout.size()) return std::nullopt;
    const auto year = number_at(text, "YYYY"), month = number_at(text, "MM"), day = number_at(text, "DD");
    const auto hour = number_at(text, "hh"), minute = number_at(text, "mm"), second = number_at(text, "ss");
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;

    namespace chrono = std::chrono;
    const auto date = chrono::year(static_cast<int>(*year)) / chrono::month(*month) / chrono::day(*day);
    // Refuses dates such as 30 February. A second of 60, as in a leap second, is let through and
    // counts into the next minute.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 60) return std::nullopt;

    // For "1970-01-02 01:01:01" this gives 86400 + 3661 = 90061.
    const chrono::sys_seconds moment = chrono::sys_days(date) + chrono::seconds(*hour * 3600 + *minute * 60 + *second);
    return static_cast<double>(moment.time_since_epoch().count());
}

}  // namespace td
