#include "frame/screen.h"

#include "runtime/canvas.h"

namespace td {

bool ui_isopen() { return false; }

void draw_black_bg(Canvas& canvas, double alpha) {
    const auto screen = canvas.on_screen();
    canvas.rectangle(screen_box, {.colour = colours::near_black, .alpha = alpha});
}

}  // namespace td
