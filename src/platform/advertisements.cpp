#include "platform/advertisements.h"

#include <algorithm>
#include <array>

namespace td {
namespace {

constexpr int service_open = 1;
/// Free gold, a revive, free stars, a free draw and extra stars. Each is answered with its kind as the code.
constexpr std::array rewarded_kinds{1, 3, 5, 6, 8};
/// Long enough for the box that made the offer to close.
constexpr int moment = 20;
/// The game takes a reward that follows another within a second for a duplicate, and drops it.
constexpr int gap_between_rewards = 65;

}  // namespace

int InstantAdvertisements::g_ad(std::string_view, int kind) {
    if (std::ranges::count(rewarded_kinds, kind) > 0) {
        owed_.push_back(kind);
        ticks_to_wait_ = std::max(ticks_to_wait_, moment);
    }
    return service_open;
}

std::vector<AdResult> InstantAdvertisements::poll() {
    if (ticks_to_wait_ > 0) --ticks_to_wait_;
    if (ticks_to_wait_ > 0 || owed_.empty()) return {};

    const int code = owed_.front();
    owed_.erase(owed_.begin());
    ticks_to_wait_ = gap_between_rewards;
    return {{"AD", std::to_string(code)}};
}

}  // namespace td
