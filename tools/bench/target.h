#pragma once

#include <string_view>

namespace td {

/// A promise about speed. Defining one next to its benchmark has it printed, with what was measured, after the run.
class Target {
public:
    struct Terms {
        std::string_view what;
        std::string_view benchmark;  ///< Its name and arguments: "tick/1000". The figure is its time in microseconds,
        std::string_view counter = {};     ///< or this counter of it,
        std::string_view divided_by = {};  ///< over the same figure of this other benchmark, if one is named.
        double at_most;
    };

    explicit Target(const Terms& terms);
};

}  // namespace td
