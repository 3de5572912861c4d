#pragma once

#include <SDL2/SDL.h>

#include <string>
#include <string_view>

namespace td {

class Canvas;
struct Box;

/// One line of text being typed, with a caret and whatever an input method is still composing there.
class TextField {
public:
    explicit TextField(std::string_view suggestion) { insert(suggestion); }

    /// Takes typing, composing, pasting and the editing keys.
    void handle(const SDL_Event& event);
    std::string text() const { return before_caret_ + after_caret_; }
    /// Meanwhile the keys belong to the input method.
    bool composing() const { return !composition_.empty(); }

    /// Scrolled so that the caret is in sight.
    void draw(Canvas& canvas, const Box& box, bool caret_lit) const;

private:
    void edit(const SDL_Keysym& key);
    /// Leaves out line breaks, other control characters and invalid bytes.
    void insert(std::string_view text);

    std::string before_caret_;
    std::string composition_;
    std::string after_caret_;
};

}  // namespace td
