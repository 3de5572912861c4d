/*
 * Moves the opacities of a panel and its content by a fixed step each tick.
 */
#include "frame/fading_panel.h"

#include "frame/easing.h"

namespace td {

void FadingPanel::step() { closing_ ? fade_out() : fade_in(); }

void FadingPanel::fade_in() {
    if (alpha_ < 1) {
        alpha_ = SC_V_TO(alpha_, 1, 0.05);
    } else {
        content_alpha_ = SC_V_TO(content_alpha_, 1, 0.1);
    }
}

void FadingPanel::fade_out() {
    // Read before the content fades, so the panel starts a tick after its content reaches 0.
    const bool waits = exit_.content_first && content_alpha_ > 0;
    content_alpha_ = SC_V_TO(content_alpha_, 0, exit_.step);
    if (!waits) alpha_ = SC_V_TO(alpha_, 0, exit_.step);
}

}  // namespace td
