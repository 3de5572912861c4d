#pragma once

#include <string>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/text.h"

// Where the texts of a draw list lie and how large their letters are, for tests that ask whether a caption fits and
// can be read.

namespace td {

struct Lettering {
    std::string text;
    Box box;        ///< In the space that it was drawn in.
    Box on_screen;  ///< Around the box, on the design screen.
    double size;    ///< Of its letters, on the design screen.
};

inline Box bounds_on_screen(const Affine& to_screen, const Box& box) {
    Box bounds{1e9, 1e9, -1e9, -1e9};
    for (const Vec2 corner :
         {Vec2{box.left, box.top}, Vec2{box.right, box.top}, Vec2{box.left, box.bottom}, Vec2{box.right, box.bottom}}) {
        const Vec2 at = to_screen(corner);
        bounds = {std::min(bounds.left, at.x), std::min(bounds.top, at.y), std::max(bounds.right, at.x),
                  std::max(bounds.bottom, at.y)};
    }
    return bounds;
}

/// Every text of the list, in painting order. Turns are left out: they are small.
inline std::vector<Lettering> lettering_in(const DrawList& list) {
    std::vector<Lettering> found;
    Affine to_screen = list.spaces.empty() ? Affine{} : list.spaces.front().to_screen;
    for (const DrawList::Command& command : list.commands) {
        if (const auto* space = std::get_if<DrawList::UseSpace>(&command))
            to_screen = list.spaces[space->index].to_screen;
        const auto* drawn = std::get_if<DrawList::Text>(&command);
        if (drawn == nullptr) continue;

        std::string text = list.characters.substr(drawn->first, drawn->length);
        const double width = text_width(drawn->font, text) * drawn->scale.x;
        const double height = line_count(text) * drawn->spacing * drawn->scale.y;
        const double left = drawn->at.x - width * static_cast<int>(drawn->align) / 2;
        const double top = drawn->at.y - height * static_cast<int>(drawn->anchor) / 2;
        const Box box{left, top, left + width, top + height};
        const double size = font_size(drawn->font).em * drawn->scale.y * length(to_screen.y_axis);
        found.push_back({std::move(text), box, bounds_on_screen(to_screen, box), size});
    }
    return found;
}

}  // namespace td
