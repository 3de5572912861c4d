/*
 * Gathers mouse, finger, key and window events into a queue of inputs, from which take hands out
 * the front one. Events change the last input. If a touch was already released there, its next
 * press or move opens a further input, so one tap can't overwrite another. Mouse and fingers share
 * the same press, move and release steps, told apart by touch index.
 */
#include "platform/window/input_reader.h"

#include <utility>

#include "platform/render/renderer.h"

namespace td {
namespace {

// The first finger down also gets slot 0, so it drives the same touch as the mouse.
constexpr std::size_t mouse = 0;

// The left edge of the letterboxed area maps to 0 and its right edge to screen_width; points on
// the bars fall outside that range.
Vec2 on_design_screen(double x, double y, Vec2 window_size) {
    const Box area = letterbox(whole(window_size.x), whole(window_size.y));
    return {(x - area.left) * screen_width / area.width(), (y - area.top) * screen_height / area.height()};
}

}  // namespace

void InputReader::read(const SDL_Event& event, Vec2 window_size) {
    switch (event.type) {
        case SDL_KEYDOWN: return read_key(event.key);
        case SDL_MOUSEMOTION: return move(mouse, on_design_screen(event.motion.x, event.motion.y, window_size));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return read_button(event.button, on_design_screen(event.button.x, event.button.y, window_size));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // SDL gives finger positions as fractions of the window, so they are scaled to its
            // size first.
            return read_finger(event.tfinger, on_design_screen(event.tfinger.x * window_size.x,
                                                               event.tfinger.y * window_size.y, window_size));
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) waiting_.back().sent_to_background = true;
            return;
        default: return;
    }
}

Input InputReader::take() {
    const Input input = waiting_.front();
    // The queue must keep one input for events to go into, so the last is cleared of its events
    // rather than removed.
    waiting_.size() > 1 ? waiting_.pop_front() : waiting_.front().forget_events();
    return input;
}

void InputReader::read_key(const SDL_KeyboardEvent& key) {
    if (key.repeat != 0) return;
    if (key.keysym.sym == SDLK_BACKSPACE || key.keysym.sym == SDLK_ESCAPE) waiting_.back().back_pressed = true;
    if (key.keysym.sym == SDLK_SPACE) waiting_.back().space_pressed = true;
}

void InputReader::read_button(const SDL_MouseButtonEvent& button, Vec2 at) {
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    if (button.button == SDL_BUTTON_LEFT) down ? press(mouse, at) : release(mouse);
    if (button.button == SDL_BUTTON_RIGHT && down) waiting_.back().right_button_pressed = true;
}

void InputReader::read_finger(const SDL_TouchFingerEvent& finger, Vec2 at) {
    const bool is_new = finger.type == SDL_FINGERDOWN;
    // A new finger takes the first empty slot, a known one is found by its id. With no slot free
    // the finger is ignored, and so are its later events.
    const auto slot = std::ranges::find(fingers_, is_new ? std::nullopt : std::optional(finger.fingerId));
    if (slot == fingers_.end()) return;

    const std::size_t touch = slot - fingers_.begin();
    if (is_new) {
        *slot = finger.fingerId;
        press(touch, at);
    } else if (finger.type == SDL_FINGERMOTION) {
        move(touch, at);
    } else {
        slot->reset();
        release(touch);
    }
}

void InputReader::press(std::size_t touch, Vec2 at) { open_touch(touch) = {.at = at, .held = true, .pressed = true}; }

void InputReader::move(std::size_t touch, Vec2 at) {
    // A tap counts where it was made, however far the pointer has gone by the time of the tick.
    if (!waiting_.back().touches[touch].pressed || waiting_.back().touches[touch].released) open_touch(touch).at = at;
}

void InputReader::release(std::size_t touch) {
    Touch& lifted = waiting_.back().touches[touch];
    // Only a held touch can be released, so a button let go without a recorded press does nothing.
    // An earlier release in the same input is kept.
    lifted.released |= std::exchange(lifted.held, false);
}

Touch& InputReader::open_touch(std::size_t touch) {
    // The copy carries position and hold over. For two quick taps, the second press lands here and
    // goes into a second input, which the following tick takes.
    if (waiting_.back().touches[touch].released) waiting_.emplace_back(waiting_.back()).forget_events();
    return waiting_.back().touches[touch];
}

}  // namespace td
