#pragma once

#include <string>

#include "runtime/geometry.h"
#include "runtime/timer.h"

namespace td {

class Canvas;

/// Types a line a character at a time, holds it long enough to be read, and shrinks away.
class SpeechBubble {
public:
    bool talk = false;  ///< A line is being typed or held.

    /// Replaces whatever it was saying. Lines break at `width`.
    void say(std::string_view line, double width, int ticks_per_character);
    /// True on the tick at which it falls silent.
    bool tick();
    /// Beside the speaker: to its right while it stands left of the middle, else to its left.
    void draw(Canvas& canvas, Vec2 speaker) const;

private:
    void type();

    std::string talk_str;  ///< The whole line.
    std::string shown_;    ///< What has been typed of it, its lines broken afresh at each character.
    std::string broken_;   ///< The whole line with its lines broken, which sets the bubble's size.
    double text_len = 200;
    int typed_ = 0;
    int ticks_per_character_ = 1;
    int ticks_waited_ = 0;
    Timer hold_;
    double presence_ = 0;
};

}  // namespace td
