#pragma once

#include <string>
#include <string_view>

#include "runtime/canvas.h"

namespace td {

/// Breaks each line after the character that makes it wider than `width` at scale 1, so a line may overhang by one
/// character. Where nothing may overhang, use `wrap_text`.
std::string s_strbreak(Font font, std::string_view text, double width);

/// The text with a line break for each "#".
std::string with_line_breaks(std::string_view text);

/// Draws an instruction at a point of the design screen; "#" breaks a line. `style` gives the font, the colour and the
/// alignment.
void draw_real_text(Canvas& canvas, Vec2 at, std::string_view text, double alpha,
                    TextStyle style = {.anchor = Anchor::top});

/// The text with "*" in place of every word that "mgc.txt" lists. Without the list it filters nothing.
std::string str_mgc(std::string text);

}  // namespace td
