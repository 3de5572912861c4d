#pragma once

#include "runtime/devices.h"

namespace td {

/// The game has no advertising service. This shows nothing, and grants each reward a moment after it is asked for,
/// so that the offers which lead to one still work. It is polled once a tick.
class InstantAdvertisements final : public Advertisements {
public:
    int g_ad(std::string_view name, int kind) override;
    std::vector<AdResult> poll() override;

private:
    std::vector<int> owed_;  ///< Reward codes, oldest first.
    int ticks_to_wait_ = 0;
};

}  // namespace td
