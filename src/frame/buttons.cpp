/*
 * Tracks a press from the button it began on to its release, and reports a click only if both fall
 * on the same one.
 */
#include "frame/buttons.h"

#include <utility>

#include "frame/easing.h"
#include "runtime/world.h"

namespace td {

Vec2 Buttons::at(int index) const { return is_on(index) ? circles_.at(index).centre : Vec2{-1000, -1000}; }

bool Buttons::holds(int index, Vec2 point) const {
    return is_on(index) && distance(point, at(index)) < circles_.at(index).radius;
}

std::optional<int> Buttons::hit(Vec2 point) const {
    // The map runs in rising index order, so the last match is the highest.
    std::optional<int> topmost;
    for (const auto& [index, circle] : circles_) {
        if (holds(index, point)) topmost = index;
    }
    return topmost;
}

std::optional<int> Buttons::track(bool listening) {
    const Touch& pointer = input().pointer();
    if (pointer.pressed) pressed_ = hit(pointer.at);
    // Comes before the release is looked at, so a release on a covered screen clicks nothing.
    if (!listening) pressed_.reset();
    if (!pointer.released) return std::nullopt;

    const std::optional<int> let_go = std::exchange(pressed_, std::nullopt);
    return let_go && holds(*let_go, pointer.at) ? let_go : std::nullopt;
}

void Buttons::pop_in() { grown_ = SC_V_TO(grown_, scales_.rest, popping_in); }

}  // namespace td
