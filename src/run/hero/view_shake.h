#pragma once

#include "runtime/geometry.h"
#include "runtime/timer.h"

// How the hero's shots and wounds move the view. The shop and the event wheel have the view to themselves.

namespace td {

/// Jitters the view while the timer runs, and otherwise brings it home.
void shake_view(const Timer& shake);
/// Ends a shake.
void settle_view();
/// The final arena's camera, which moves in a little and leans after the hero.
void follow_in_arena(Vec2 feet, const Timer& shake);

}  // namespace td
