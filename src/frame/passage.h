#pragma once

#include <string>

#include "runtime/canvas.h"

namespace td {

/// A text of any length, set once into a box: broken into lines, in the largest letters that let all of it in.
class Passage {
public:
    Passage() = default;
    /// The style's scale is the largest that may be used, and its alignment and anchor place the text in the box.
    Passage(std::string_view text, const Box& box, const TextStyle& style);

    void draw(Canvas& canvas, double alpha) const;

private:
    std::string lines_;
    Vec2 at_;
    TextStyle style_;
};

}  // namespace td
