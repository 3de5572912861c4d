#pragma once

#include <deque>

#include "platform/window/text_field.h"
#include "runtime/devices.h"
#include "runtime/draw_list.h"
#include "runtime/input.h"

namespace td {

/// The text prompt and the platform's message, as panels over the running game. They come one at a time, in the order
/// they were asked for, and the one that shows takes all of the player's input.
class PromptOverlay final : public Prompts {
public:
    RequestId ask_text(std::string_view caption, std::string_view suggestion) override;
    void show_message(std::string_view text) override;
    std::vector<PromptAnswer> poll() override;

    /// Says whether the event was meant for a panel, as everything from the keyboard is while one shows.
    bool handle(const SDL_Event& event);
    /// Works the buttons, and returns what is left of the input for the game.
    Input tick(const Input& input);

    /// Where text is being typed, if it is.
    std::optional<Box> text_field() const;
    /// Text is measured through the world, so there must be one.
    const DrawList& draw();

    enum class Button { none, ok, cancel };
    /// Where a button of the showing panel lies.
    Vec2 centre_of(Button button) const;

private:
    struct Panel {
        std::string caption;
        RequestId id = no_request;
        std::optional<TextField> field;  ///< A message has none.
        int age = 0;                     ///< In ticks on screen.
        Button held = Button::none;
    };

    Button button_at(Vec2 point) const;
    void answer(Button button);
    void draw_button(Canvas& canvas, Button button, std::string_view caption, Colour colour) const;

    std::deque<Panel> panels_;
    std::vector<PromptAnswer> answers_;
    RequestId next_id_ = 1;
    DrawList list_;
};

}  // namespace td
