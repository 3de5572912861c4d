#pragma once

#include "runtime/canvas.h"

namespace td {

/// Covers the design screen with a picture repeated every `pitch` pixels, moved diagonally by `drift`.
void draw_wallpaper(Canvas& canvas, Pic picture, double pitch, double drift, const SpriteStyle& style);

/// Faint moons and stars on a night sky. It hides what lies behind, whose words would show through a mere veil.
void draw_night_wallpaper(Canvas& canvas, double alpha);

}  // namespace td
