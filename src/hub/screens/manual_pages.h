#pragma once

namespace td {

class Canvas;

inline constexpr int manual_page_count = 7;

/// Fills the design screen with one page of the manual. `ticks` is how long the page has been open; its picture plays
/// in a loop.
void draw_manual_page(Canvas& canvas, int page, int ticks, double alpha);

}  // namespace td
