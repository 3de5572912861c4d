/*
 * Types a line into a balloon beside its speaker and scales the balloon in and out. say() resets
 * the state and wraps the whole line once for the size, tick() then types, holds and ends it, and
 * draw() reads the result. The balloon is sized from the finished text, so it keeps its size while
 * the words fill it.
 */
#include "hub/theatre/mascot/speech_bubble.h"

#include "frame/easing.h"
#include "frame/text_layout.h"
#include "runtime/canvas.h"
#include "runtime/world.h"

namespace td {
namespace {

constexpr int hold_ticks = 180;
constexpr Font font = Font::t_font;
constexpr double text_scale = 1.1;
constexpr Vec2 padding{20, 12};
constexpr double least_half_height = 36;  ///< Leaves room for the tail between the corners.
constexpr double rim = 3;
constexpr double tail_length = 18;
constexpr double edge_margin = 8;

/// `grown` widens it all round, for the outline.
void draw_balloon(Canvas& canvas, const Box& box, Vec2 root, double heading, double grown, Colour colour) {
    canvas.rectangle(box.grown(grown), {.colour = colour, .corner = 20 + grown});
    // The tail's base lies 4 inside the balloon's edge, so no gap shows where the two shapes join.
    const Vec2 inside = root - polar(4, heading);
    const Vec2 half_base = polar(13 + 1.3 * grown, heading + 90);
    canvas.fan(std::array{Corner{root + polar(tail_length + 2 * grown, heading), colour},
                          Corner{inside + half_base, colour}, Corner{inside - half_base, colour}});
}

}  // namespace

void SpeechBubble::say(std::string_view line, double width, int ticks_per_character) {
    talk_str = with_line_breaks(line);
    while (talk_str.ends_with('\n')) talk_str.pop_back();
    text_len = width;
    broken_ = wrap_text(font, talk_str, text_len);
    shown_.clear();
    talk = true;
    ticks_per_character_ = ticks_per_character;
    typed_ = ticks_waited_ = 0;
    // A hold left over from the previous line would block typing and then end the new line early.
    hold_.cancel();
}

bool SpeechBubble::tick() {
    const bool finished = hold_.tick();
    if (finished) talk = false;
    if (talk && !hold_.running()) type();
    presence_ = SC_V_TO(presence_, talk ? 1 : 0, 0.1);
    return finished;
}

void SpeechBubble::type() {
    if (++ticks_waited_ < ticks_per_character_) return;
    ticks_waited_ = 0;
    // The hold starts one interval after the last character: ten characters at 2 ticks each are
    // typed by tick 20, and the hold is set on tick 22.
    if (typed_ < character_count(talk_str)) {
        shown_ = wrap_text(font, first_characters(talk_str, ++typed_), text_len);
    } else {
        hold_.set(hold_ticks);
    }
}

void SpeechBubble::draw(Canvas& canvas, Vec2 speaker) const {
    // The transformation below scales about root, since root * (1 - size) + root * size is root
    // again, so the balloon's anchor stays put as it grows.
    const double size = sinpro(presence_);
    if (size <= 0) return;

    const Vec2 words = Vec2{text_width(font, broken_), line_count(broken_) * font_size(font).line_height} * text_scale;
    const Vec2 half{words.x / 2 + padding.x, std::max(words.y / 2 + padding.y, least_half_height)};
    const int side = speaker.x < screen_centre.x ? 1 : -1;
    const Vec2 root = speaker + Vec2{side * 112.0, -12};
    // A long line grows downward, clear of the stage, for as far as the view reaches.
    const double sag = std::min(half.y - least_half_height, view().box().bottom - edge_margin - half.y - root.y);
    // The shift stays within half.y - 36 either way, which keeps root at least 36 from the top and
    // bottom edges. With half.y at 80 the centre sinks by up to 44, or rises by up to 44 where
    // there is no room below.
    Vec2 centre = root + Vec2{side * half.x, std::max(sag, least_half_height - half.y)};
    // Beside a speaker in the middle, a long line would run off the screen.
    const Box seen = view().box();
    centre.x = std::clamp(centre.x, seen.left + edge_margin + half.x, seen.right - edge_margin - half.x);

    // It swells out of its tail.
    const auto swollen = canvas.transformed({root * (1 - size), {size, 0}, {0, size}});
    const Box box = Box::around(centre, half.x, half.y);
    // This gives 180 for a balloon on the right and 0 for one on the left, so the tail points back
    // at the speaker.
    const double heading = 90 + 90 * side;
    // The larger ink copy goes first, and the white one over it leaves a rim 3 wide.
    draw_balloon(canvas, box, root, heading, rim, colours::ink);
    draw_balloon(canvas, box, root, heading, 0, colours::white);
    canvas.text(
        shown_, centre - words * 0.5,
        {.font = font, .align = Align::left, .anchor = Anchor::top, .scale = text_scale, .colour = colours::ink});
}

}  // namespace td
