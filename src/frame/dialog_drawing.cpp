#include "frame/dialog.h"
#include "runtime/canvas.h"

namespace td {

void ui_info::draw(Canvas& canvas) {
    const auto screen = canvas.on_screen();
    canvas.text(text_title, {x, y - 110});
    canvas.text(text, {x, y - 40});
}

}  // namespace td
