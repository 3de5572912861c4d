#pragma once

#include "runtime/numbers.h"

namespace td {

/// Steadies one axis of the device's tilt. A change that goes on in the same direction is taken at once, but a reversal
/// only when it is larger than a hand's tremor.
class TiltFilter {
public:
    TiltFilter() = default;
    TiltFilter(double tilt, double tremor) : accepted_(tilt), tremor_(tremor) {}

    double follow(double tilt) {
        const double change = accepted_ - tilt;
        if (sign(change) == last_sign_ || std::abs(change) > tremor_) {
            accepted_ = tilt;
            last_sign_ = sign(change);
        }
        return accepted_;
    }

private:
    double accepted_ = 0;
    double tremor_ = 0;
    int last_sign_ = 0;
};

}  // namespace td
