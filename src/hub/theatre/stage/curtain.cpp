/*
 * Moves and draws the front curtain as a small state machine that tick drives. A drop falls with
 * growing speed, lands shut with a hard shake, and rises again once no scene is changing.
 * Following a hem suspends that cycle until the next drop.
 */
#include "hub/theatre/stage/curtain.h"

#include "assets/pictures.h"
#include "frame/easing.h"
#include "runtime/canvas.h"

namespace td {
namespace {

constexpr double raised = -820;
constexpr double shaken = 2000;

}  // namespace

void Curtain::follow(double hem) {
    pp2 = curtain_follow;
    curtain_y = SC_VS_TO(curtain_y, hem - info(Pic::theatre_curtain).height);
}

void Curtain::tick(bool changing_scene) {
    // The sway slows as the shaking eases: the clock gains 1 a tick at 2000 and 0.05 at 100.
    atime2 += curtain_asp / shaken;
    if (pp2 == curtain_drop) return fall();

    curtain_asp = SC_VS_TO(curtain_asp, calm);
    if (pp2 == curtain_up && !changing_scene) curtain_y = SC_VS_TO(curtain_y, raised);
}

// Gains 2 pixels a tick in speed, so from rest n ticks cover n(n + 1) pixels: from 820 up it lands
// in the 29th, after 28 ticks have covered 812.
void Curtain::fall() {
    abp += 2;
    curtain_y += abp;
    if (curtain_y < 0) return;

    curtain_y = abp = 0;
    curtain_asp = shaken;
    pp2 = curtain_up;
}

void Curtain::draw(Canvas& canvas) const {
    const PictureInfo& half = info(Pic::theatre_curtain);
    const double hem = curtain_y + half.height;
    const double swing = (3 + 12 * curtain_asp / shaken) * std::sin(atime2);

    for (const int side : {1, -1}) {
        const double wall = side > 0 ? 0 : screen_width;
        const double middle = wall + side * half.width;
        canvas.sprite_quad(Pic::theatre_curtain,
                           {{{wall, curtain_y}, {middle, curtain_y}, {middle + swing, hem}, {wall, hem}}});
    }
    for (const int side : {1, -1}) {
        canvas.sprite(Pic::theatre_drape, {side > 0 ? 0 : screen_width, 0},
                      {.scale = {side * (0.44 + 0.015 * std::sin(atime2 + side)), 1}});
    }
    canvas.sprite(Pic::theatre_valance, {});
}

}  // namespace td
