/*
 * Derives local time from the system clock's count of milliseconds since the epoch.
 */
#include "platform/system_clock.h"

#include <chrono>
#include <ctime>

namespace td {

double SystemClock::local_seconds() {
    const double universal = static_cast<double>(milliseconds()) / 1000;
    const auto whole = static_cast<std::time_t>(universal);
    std::tm local{};
    localtime_r(&whole, &local);
    // Adding the offset keeps the fraction of a second; at UTC+8 it is 28800.
    return universal + static_cast<double>(local.tm_gmtoff);
}

std::uint64_t SystemClock::milliseconds() {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

}  // namespace td
