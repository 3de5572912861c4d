/*
 * Edits a line of text kept as two strings that meet at the caret, so moving the caret passes
 * characters from one to the other. What an input method is composing is drawn between them but is
 * not part of text() until it arrives as typed input. The suggestion, typing and pasting all go
 * through insert, which filters characters and keeps the length limit.
 */
#include "platform/window/text_field.h"

#include <utility>

#include "platform/sdl.h"
#include "runtime/canvas.h"

namespace td {
namespace {

constexpr int most_characters = 200;
constexpr double text_scale = 1.6;
constexpr Colour paper{255, 246, 227};
constexpr Colour accent{122, 79, 208};

// Cuts at a character's start, not at a byte: the last character of "a国" takes three bytes with it
// and leaves one.
std::string take_last(std::string& text) {
    const std::size_t kept = first_characters(text, character_count(text) - 1).size();
    std::string last = text.substr(kept);
    text.resize(kept);
    return last;
}

std::string take_first(std::string& text) {
    std::string first(first_characters(text, 1));
    text.erase(0, first.size());
    return first;
}

bool is_paste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
}

bool is_printable(char32_t character) {
    // Shuts out the control characters below space and from 0x7F to 0x9F, and the replacement
    // character, even one that was really typed.
    return character >= U' ' && (character < 0x7F || character >= 0xA0) && character != U'\uFFFD';
}

double width_of(std::string_view text) { return text_width(Font::t_font, text) * text_scale; }

}  // namespace

void TextField::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_TEXTINPUT:
            composition_.clear();
            insert(event.text.text);
            break;
        case SDL_TEXTEDITING: composition_ = event.edit.text; break;
        case SDL_TEXTEDITING_EXT: composition_ = event.editExt.text; break;
        case SDL_KEYDOWN:
            // During composition, Backspace and the arrows act on the input method's text, so they
            // must not edit the field as well.
            if (!composing()) edit(event.key.keysym);
            break;
        default: break;
    }
}

void TextField::edit(const SDL_Keysym& key) {
    // SDL's clipboard text must be freed with SDL_free. The temporary owner lives until insert has
    // returned.
    if (is_paste(key)) return insert(Owned<char>(SDL_GetClipboardText()).get());
    switch (key.sym) {
        case SDLK_BACKSPACE: take_last(before_caret_); break;
        case SDLK_DELETE: take_first(after_caret_); break;
        // From "ab" before the caret and "c" after it, this makes "a" and "bc".
        case SDLK_LEFT: after_caret_.insert(0, take_last(before_caret_)); break;
        case SDLK_RIGHT: before_caret_ += take_first(after_caret_); break;
        case SDLK_HOME: after_caret_.insert(0, std::exchange(before_caret_, {})); break;
        case SDLK_END: before_caret_ += std::exchange(after_caret_, {}); break;
        default: break;
    }
}

void TextField::insert(std::string_view more) {
    // The limit counts characters on both sides of the caret: with 198 present, two more fit and
    // the rest is dropped. Skipped characters use up no room.
    for (int room = most_characters - character_count(text()); room > 0 && !more.empty();) {
        const char* const start = more.data();
        if (!is_printable(take_character(more))) continue;
        // take_character has moved the view on, so the bytes from start to its new beginning are
        // this one character.
        before_caret_.append(start, more.data());
        --room;
    }
}

void TextField::draw(Canvas& canvas, const Box& box, bool caret_lit) const {
    constexpr double inset = 18;
    constexpr double half_height = 19;
    canvas.rectangle(box, {.colour = paper, .corner = 16});
    canvas.rectangle(box, {.colour = colours::ink, .stroke = 4, .corner = 16});

    const double to_caret = width_of(before_caret_ + composition_);
    // In a box from 105 to 615, the caret stops at 597. Text 600 wide before it then starts at -3,
    // and the clip hides what sticks out on the left.
    const Vec2 caret{std::min(box.left + inset + to_caret, box.right - inset), box.centre().y};
    const auto inside = canvas.clipped(box.grown(-inset / 2));
    canvas.text(before_caret_ + composition_ + after_caret_, {caret.x - to_caret, caret.y},
                {.font = Font::t_font, .align = Align::left, .scale = text_scale, .colour = colours::ink});
    // Underlines the composition, which ends at the caret; without one the line has no length.
    canvas.line(caret + Vec2{-width_of(composition_), half_height}, caret + Vec2{0, half_height}, 3, accent);
    if (caret_lit) canvas.line(caret - Vec2{0, half_height}, caret + Vec2{0, half_height}, 3, accent);
}

}  // namespace td
