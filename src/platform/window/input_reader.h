#pragma once

#include <SDL2/SDL.h>

#include <deque>
#include <optional>

#include "runtime/input.h"

namespace td {

/// Turns SDL's events into one `Input` for each tick. When more happens between two ticks than an `Input` can say,
/// such as two taps during a slow frame, the rest waits for the following ticks instead of being lost.
class InputReader {
public:
    void read(const SDL_Event& event, Vec2 window_size);
    Input take();

private:
    void read_key(const SDL_KeyboardEvent& key);
    void read_button(const SDL_MouseButtonEvent& button, Vec2 at);
    void read_finger(const SDL_TouchFingerEvent& finger, Vec2 at);

    void press(std::size_t touch, Vec2 at);
    void move(std::size_t touch, Vec2 at);
    void release(std::size_t touch);
    /// The touch in the latest input, or in a further one if it has already been let go there.
    Touch& open_touch(std::size_t touch);

    std::deque<Input> waiting_{1};  ///< Never empty: events go into the last.
    std::array<std::optional<SDL_FingerID>, Input{}.touches.size()> fingers_;
};

}  // namespace td
