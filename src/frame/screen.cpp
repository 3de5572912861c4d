/*
 * Tells whether a shop screen is open by looking for its instance, and paints the sheet that dims
 * everything.
 */
#include "frame/screen.h"

#include "runtime/canvas.h"
#include "shop/event_wheel.h"
#include "shop/shop.h"

namespace td {

bool ui_isopen() { return exists<sys_choose>() || exists<sys_event>(); }

void draw_black_bg(Canvas& canvas, double alpha) {
    const auto screen = canvas.on_screen();
    canvas.rectangle(screen_box, {.colour = colours::near_black, .alpha = alpha});
}

}  // namespace td
