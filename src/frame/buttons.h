#pragma once

#include <map>
#include <optional>

#include "runtime/geometry.h"

namespace td {

/// Frames of `Pic::spr_ui_btn` that many screens use.
enum ButtonFace : int { face_ok = 0, face_close = 8, face_left = 9, face_right = 10, face_blank = 11 };

/// A screen's round buttons, by index, on the design screen. A press picks one and the release over the same one
/// clicks it, so that the player can slide off a button to think again. The screen draws them, at `scale(index)`:
///
///     if (panel.shown()) buttons.pop_in();
///     if (const auto clicked = buttons.track(panel.shown())) act_on(*clicked);
class Buttons {
public:
    struct Scales {
        double rest = 0.7;
        double pressed = 0.8;
    };

    Buttons() = default;
    explicit Buttons(Scales scales) : scales_(scales) {}

    /// Adds a button, or moves one.
    void s_ui_btn_set(int index, Vec2 centre, double radius) { circles_[index] = {centre, radius}; }
    void switch_off(int index) { circles_.erase(index); }
    bool is_on(int index) const { return circles_.contains(index); }
    /// Far off the screen for a button that is switched off.
    Vec2 at(int index) const;

    /// Whether a point lies inside a button's circle. The edge is outside.
    bool holds(int index, Vec2 point) const;
    /// The button under a point; the highest index where circles overlap.
    std::optional<int> hit(Vec2 point) const;

    /// Follows the pointer for this tick, and returns the button that was clicked. A screen that is covered or not
    /// yet shown isn't `listening`, which also lets go of a press.
    std::optional<int> track(bool listening = true);
    std::optional<int> pressed() const { return pressed_; }
    /// Forgets the press, so that its release clicks nothing.
    void let_go() { pressed_.reset(); }

    /// Grows the buttons, which start at nothing, by one tick's worth.
    void pop_in();
    static constexpr double popping_in = 0.1;  ///< The size that `pop_in` gives a button in its first frame.
    /// For screens whose buttons are simply there.
    void show_at_once() { grown_ = scales_.rest; }
    double scale(int index) const { return pressed_ == index ? scales_.pressed : grown_; }

private:
    struct Circle {
        Vec2 centre;
        double radius;
    };

    std::map<int, Circle> circles_;
    Scales scales_;
    double grown_ = 0;
    std::optional<int> pressed_;
};

}  // namespace td
