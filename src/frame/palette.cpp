/*
 * Looks up colours by number and picks a scene's hue at random from a fixed list.
 */
#include "frame/palette.h"

#include <array>

#include "runtime/random.h"

namespace td {

Colour s_get_color(int number) {
    // White fills places 0 and 10, which keeps magenta at 11.
    constexpr std::array palette{colours::white, col_green,  col_blue, col_purple, col_gold,       col_red,
                                 col_yellow,     col_violet, col_sky,  col_pink,   colours::white, col_magenta};
    return number >= 0 && number < std::ssize(palette) ? palette[number] : colours::white;
}

double s_get_bg_color() { return pick({32, 50, 63, 90, 113, 120, 132, 145, 220, 244, 76}); }

}  // namespace td
