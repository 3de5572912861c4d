#pragma once

#include "frame/game.h"

namespace td {

/// Runs a countdown at the game's speed, and says whether it is due. It stays due until it is set again.
inline bool comes_due(double& countdown) {
    if (below(countdown, 0)) return true;
    countdown -= game().GAME_SPEED;
    return false;
}

}  // namespace td
