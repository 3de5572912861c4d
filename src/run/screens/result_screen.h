#pragma once

#include <string>
#include <string_view>

#include "frame/buttons.h"

namespace td {

class Canvas;
class system;

/// What a finished run came to, and the choice between going home and going back. `game_over` opens it, and `net`
/// carries out the answers to its questions.
class ResultScreen {
public:
    ResultScreen();

    /// Starts sliding in. `best` is the mode's record as it is shown.
    void open(std::string_view tip, std::string best);

    void step(system& run);
    void draw(Canvas& canvas, const system& run);
    /// Says what the screen will draw once it opens, while the hero falls.
    void expect(Canvas& canvas, const system& run) const;

private:
    /// How far below its place something still is. What has the greater `haste` has less far to come.
    double slide(double haste) const { return screen_height * atime / haste; }

    void draw_headline(Canvas& canvas, const system& run) const;
    void draw_figures(Canvas& canvas, const system& run) const;
    void draw_buttons(Canvas& canvas, const system& run) const;

    Buttons buttons_;
    std::string tips_text;
    std::string highs;  ///< The record.
    double atime = 0;   ///< Falls from 1 to 0 as the screen slides in.
    double atime2 = 0;  ///< The clock of its bobbing.
};

}  // namespace td
