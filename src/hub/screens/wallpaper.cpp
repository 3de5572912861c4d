/*
 * Tiles the screen with a repeated picture, plainly or as faint tiles over a night sky.
 */
#include "hub/screens/wallpaper.h"

#include "assets/pictures.h"

namespace td {

void draw_wallpaper(Canvas& canvas, Pic picture, double pitch, double drift, const SpriteStyle& style) {
    // Begins before the edge, so no gap opens there: pitch 100 and drift 250 start at -50.
    const double start = std::fmod(drift, pitch) - pitch;
    for (double y = start; y < screen_height + pitch; y += pitch) {
        for (double x = start; x < screen_width + pitch; x += pitch) canvas.sprite(picture, {x, y}, style);
    }
}

void draw_night_wallpaper(Canvas& canvas, double alpha) {
    canvas.rectangle(screen_box, {.colour = {42, 33, 80}, .alpha = alpha});
    draw_wallpaper(canvas, Pic::theatre_tile, info(Pic::theatre_tile).width, 0, {.alpha = 0.06 * alpha});
}

}  // namespace td
