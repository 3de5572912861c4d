#pragma once

#include "runtime/devices.h"

namespace td {

/// The machine's own clock, in its own time zone.
class SystemClock final : public Clock {
public:
    double local_seconds() override;
    std::uint64_t milliseconds() override;
};

}  // namespace td
