/*
 * Queues text prompts and messages, and runs the front one as a panel that holds back the player's
 * input. Keyboard events arrive through handle and pointer input through tick; either can close
 * the panel through answer, which leaves a reply for poll if there was a text field. Drawing and
 * hit testing both take button positions from centre_of, so they agree.
 */
#include "platform/window/prompt_overlay.h"

#include <utility>

#include "assets/pictures.h"
#include "runtime/canvas.h"

namespace td {
namespace {

constexpr Vec2 panel_centre{360, 560};
constexpr double panel_scale = 1.12;
constexpr double caption_width = 510;
constexpr Box field_box{105, 565, 615, 637};
constexpr double button_line = 740;
constexpr double button_scale = 0.75;

constexpr double opening_ticks = 10;
constexpr int blink_ticks = 32;

/// Pops up from a little smaller.
Affine opening(int age) {
    // The scale starts at 0.8, reaches 0.95 after 5 ticks and 1 after 10, slowing as it goes. The
    // offset below keeps the panel's centre in place.
    const double to_go = 1 - clamp01(age / opening_ticks);
    const double scale = 1 - 0.2 * to_go * to_go;
    return {panel_centre * (1 - scale), {scale, 0}, {0, scale}};
}

}  // namespace

RequestId PromptOverlay::ask_text(std::string_view caption, std::string_view suggestion) {
    panels_.push_back({std::string(caption), next_id_, TextField(suggestion)});
    return next_id_++;
}

// A message has no request to answer, so closing it leaves nothing for poll.
void PromptOverlay::show_message(std::string_view text) { panels_.push_back({std::string(text), no_request, {}}); }

std::vector<PromptAnswer> PromptOverlay::poll() { return std::exchange(answers_, {}); }

bool PromptOverlay::handle(const SDL_Event& event) {
    // SDL numbers its key and text events together, from SDL_KEYDOWN up to the mouse events.
    const bool from_keyboard = event.type >= SDL_KEYDOWN && event.type < SDL_MOUSEMOTION;
    if (panels_.empty() || !from_keyboard) return false;

    std::optional<TextField>& field = panels_.front().field;
    // Repeats don't count, so an Enter held down after closing one panel can't answer the next.
    // While text is being composed, Enter and Escape belong to the input method. Such keys still
    // reach the field as ordinary events, so a held Backspace goes on deleting.
    const bool fresh_key = event.type == SDL_KEYDOWN && event.key.repeat == 0 && !(field && field->composing());
    const SDL_Keycode key = fresh_key ? event.key.keysym.sym : SDLK_UNKNOWN;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        answer(Button::ok);
    } else if (key == SDLK_ESCAPE) {
        answer(Button::cancel);
    } else if (field) {
        field->handle(event);
    }
    return true;
}

Input PromptOverlay::tick(const Input& input) {
    if (panels_.empty()) return input;

    Panel& panel = panels_.front();
    const Touch& pointer = input.pointer();
    ++panel.age;
    // The press is handled before the release because one input can hold both. A button works only
    // if the touch starts and ends on it; sliding off cancels.
    if (pointer.pressed) panel.held = button_at(pointer.at);
    // On release, so that no part of the tap is left over for the game.
    if (pointer.released) {
        const Button pressed = std::exchange(panel.held, Button::none);
        if (pressed != Button::none && pressed == button_at(pointer.at)) answer(pressed);
    }

    // The game sees no touches or keys behind a panel, but still learns that it was sent to the
    // background.
    Input idle;
    idle.sent_to_background = input.sent_to_background;
    return idle;
}

void PromptOverlay::answer(Button button) {
    const Panel& panel = panels_.front();
    const bool accepted = button == Button::ok;
    // The panel is a reference into the queue, so its answer must be stored before it is removed.
    // Cancelling gives an empty text.
    if (panel.field) answers_.push_back({panel.id, accepted, accepted ? panel.field->text() : ""});
    panels_.pop_front();
}

std::optional<Box> PromptOverlay::text_field() const {
    return !panels_.empty() && panels_.front().field ? std::optional(field_box) : std::nullopt;
}

Vec2 PromptOverlay::centre_of(Button button) const {
    // With a field, ok lies at x 240 and cancel at 480; a message has its one button at 360.
    const double aside = !text_field() ? 0 : button == Button::ok ? -120 : 120;
    return {panel_centre.x + aside, button_line};
}

PromptOverlay::Button PromptOverlay::button_at(Vec2 point) const {
    const PictureInfo& size = info(Pic::spr_ui_longbtn);
    // For a message both centres coincide. As ok is tried first, the cancel button that isn't
    // drawn can't be hit.
    for (const Button button : {Button::ok, Button::cancel}) {
        const Box box = Box::around(centre_of(button), size.width * button_scale / 2, size.height * button_scale / 2);
        if (box.contains(point)) return button;
    }
    return Button::none;
}

const DrawList& PromptOverlay::draw() {
    Canvas canvas(list_, {});
    if (panels_.empty()) return list_;

    const Panel& panel = panels_.front();
    // Drawn ahead of the transform, so the shade covers the whole screen while the panel is still
    // growing.
    canvas.rectangle(screen_box, {.colour = colours::black, .alpha = 0.6});
    const auto popping_up = canvas.transformed(opening(panel.age));
    canvas.sprite(Pic::spr_ui_notice, panel_centre, {.scale = panel_scale});

    constexpr double caption_scale = 1.4;
    canvas.text(panel.caption, panel.field ? Vec2{panel_centre.x, field_box.top - 62} : panel_centre,
                {.font = Font::t_font, .scale = caption_scale, .spacing = 28, .wrap = caption_width / caption_scale});
    draw_button(canvas, Button::ok, "确定", colours::yellow);
    if (panel.field) {
        // Integer division makes the caret lit for ticks 0 to 31, dark for 32 to 63, and so on.
        panel.field->draw(canvas, field_box, panel.age / blink_ticks % 2 == 0);
        draw_button(canvas, Button::cancel, "取消", colours::white);
    }
    return list_;
}

void PromptOverlay::draw_button(Canvas& canvas, Button button, std::string_view caption, Colour colour) const {
    const double squeeze = panels_.front().held == button ? 0.92 : 1;
    canvas.sprite(Pic::spr_ui_longbtn, centre_of(button), {.scale = button_scale * squeeze});
    canvas.text(caption, centre_of(button) - Vec2{0, 3}, {.scale = 0.95 * squeeze, .colour = colour});
}

}  // namespace td
