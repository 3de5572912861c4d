#pragma once

#include "frame/buttons.h"
#include "frame/fading_panel.h"
#include "frame/screen.h"

namespace td {

/// The beginner's manual: pages to leaf through in a ring. Its controls fade after a while to leave the page clear, but
/// go on working, and any tap brings them back. `create<obj_ui_guide>()` opens it.
class obj_ui_guide final : public par_ui {
public:
    int page() const { return page_; }

    void on_create() override;
    void step() override;
    void draw(Canvas& canvas) override;

private:
    enum Button : int { btn_close, btn_previous, btn_next };

    void wake_up();
    void click(Button button);
    void draw_controls(Canvas& canvas) const;

    FadingPanel panel_;
    Buttons buttons_;
    int page_ = 0;
    int ticks_on_page_ = 0;
    double visibility_ = 2;  ///< Of the controls. What lies above 1 is the time for which they stay fully shown.
    double wake_ = 0;        ///< Rises to `awake` after a tap, and lifts the controls with it; 0 at rest.
};

}  // namespace td
