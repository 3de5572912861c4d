#include "hub/screens/drag_scroll.h"

#include "frame/easing.h"

namespace td {

void DragScroll::grab(double pointer_y) {
    tomove = true;
    anisp = 0;
    anioy = pointer_y;
}

void DragScroll::step(double pointer_y) {
    tomove ? follow(pointer_y) : glide();
    anisp = SC_VS_TO(anisp, 0);
    if (anisp != 0) movedir = anisp < 0;
}

void DragScroll::follow(double pointer_y) {
    anisp = SC_VS_TO(anisp, anioy - pointer_y);
    anioy = pointer_y;
    aniy -= 2 * anisp;
}

void DragScroll::glide() {
    constexpr double slack = 70;  // A row that has slid no further than this under the header may stay there.
    aniy = SC_VS_TO(aniy, std::clamp(aniy, -animaxy, 0.0));
    if (anisp == 0 && std::fmod(aniy, pitch_) < -slack) {
        aniy = SC_V_TO(aniy, std::floor(aniy / pitch_ + movedir) * pitch_, 5);
    }
    aniy -= anisp;
}

}  // namespace td
