#pragma once

namespace td {

/// A list's scrolling: it follows a drag, glides on after it, springs back from both ends and settles on a row.
class DragScroll {
public:
    DragScroll() = default;
    DragScroll(double row_pitch, double reach) : pitch_(row_pitch), animaxy(reach) {}

    /// What to add to the height of the content: 0 at the top, negative once scrolled down.
    double offset() const { return aniy; }

    void grab(double pointer_y);
    void let_go() { tomove = false; }
    void step(double pointer_y);

private:
    void follow(double pointer_y);
    void glide();

    double pitch_ = 1;
    double animaxy = 0;    ///< How far it scrolls.
    double aniy = 0;       ///< The offset.
    double anisp = 0;      ///< The speed, positive while the content moves up.
    double anioy = 0;      ///< The pointer's height in the last tick.
    bool tomove = false;   ///< It is being dragged.
    bool movedir = false;  ///< The content last moved down.
};

}  // namespace td
