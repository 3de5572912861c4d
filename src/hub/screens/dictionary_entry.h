#pragma once

#include <string>
#include <vector>

#include "hub/screens/portrait.h"

namespace td {

/// One gun, boss, outfit set or treasure as the dictionary lists it: a cell of the guns' grid, or a row of a list.
struct DictionaryEntry {
    struct Line {
        std::string text;
        Font font = Font::t_font;
        double scale = 1.25;
        Colour colour = colours::white;
    };

    int id = 0;
    Portrait portrait;
    double portrait_scale = 1;
    Colour cc;      ///< Of its box.
    int level = 0;  ///< In the collection, or `not_owned`. Bosses and treasures stay at 0.
    std::vector<Line> lines{};

    static DictionaryEntry of_gun(int gun);
    static DictionaryEntry of_boss(int boss);
    static DictionaryEntry of_outfit(int outfit);
    static DictionaryEntry of_item(int item);

    // Both draw round the origin, which is the middle of the entry's box. `clock` drives the idle motion.

    void draw_cell(Canvas& canvas, double clock, double alpha) const;
    void draw_row(Canvas& canvas, double clock, double alpha) const;
    /// Says what `draw_cell` or `draw_row` will draw, `size` times as large.
    void expect(Canvas& canvas, bool cell, double size) const;

private:
    bool locked() const { return level < 0; }
    void draw_marks(Canvas& canvas, double alpha) const;
};

}  // namespace td
