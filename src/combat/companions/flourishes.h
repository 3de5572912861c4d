#pragma once

#include "frame/easing.h"
#include "frame/effects/spawners.h"

// The small motions and effects that the things floating about a fight have in common.

namespace td {

/// One tick of a smooth approach.
inline void glide(Instance& mover, Vec2 to) { mover.move_to({SC_VS_TO(mover.x, to.x), SC_VS_TO(mover.y, to.y)}); }

/// A random offset of up to `reach` on each axis.
inline Vec2 tremble(double reach) { return {random_real(-reach, reach), random_real(-reach, reach)}; }

/// The flame and the light of a ball's or a turret's shot.
inline void flash_muzzle(Vec2 at, double heading) {
    c_ef_fire(at, 0.5, heading);
    c_ef_glow(at, 0.3);
}

/// A wave that runs inward, for things that suck something in.
inline void close_in_on(Vec2 at, double size, Colour colour) {
    ef_blured& wave = c_ef_blured(at, size, colour);
    wave.type = blur_implode;
    wave.set_scale(size);
    wave.alpha = 0;
}

}  // namespace td
