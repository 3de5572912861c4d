#pragma once

#include "frame/depths.h"
#include "frame/dialog.h"

namespace td {

/// Where a card that opens now belongs: under later boxes, but over the prize box that asked for it.
inline double card_depth() { return exists<ui_info>() ? depths::dialogs - 100 : depths::cards; }

}  // namespace td
