#pragma once

#include "runtime/instance.h"

namespace td {

inline constexpr int rename_price = 500;  ///< In stars; the first change of name is free.

/// The player's profile and options. `create<ui_setting>()` opens it.
class ui_setting final : public Instance {
public:
    /// Shows "d_name", "d_net_id", "d_detail" and "savetime" as the settings file has them now. Whoever stores one of
    /// these while the screen is open calls this afterwards.
    void read_profile();
};

}  // namespace td
