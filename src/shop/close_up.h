#pragma once

#include "runtime/geometry.h"

// The camera of the wheel and the shop. Each call is one tick's worth, and a whole zoom takes sixteen.

namespace td {

/// Closes in on a hero, with `headroom` pixels of the room above its feet. Says whether the view is in place.
bool zoom_in_on(Vec2 feet, double headroom);
void zoom_out();

}  // namespace td
