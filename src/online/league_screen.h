#pragma once

#include "frame/game.h"

namespace td {

/// The player's window on the three leagues.
class ui_high final : public Instance {
public:
    /// Opens on the tab of a mode's league.
    ui_high(Mode mode, bool may_join);
};

}  // namespace td
