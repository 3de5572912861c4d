#pragma once

#include <algorithm>
#include <string_view>

#include "runtime/geometry.h"
#include "runtime/world.h"

// What the last tick put on the screen, for tests that ask how something looks.

namespace td {

/// The commands of one kind, in painting order.
template <class Command>
std::vector<Command> drawn() {
    std::vector<Command> found;
    for (const DrawList::Command& command : world().draw_list().commands) {
        if (const auto* match = std::get_if<Command>(&command)) found.push_back(*match);
    }
    return found;
}

inline std::vector<DrawList::Sprite> drawn(Pic picture) {
    auto sprites = drawn<DrawList::Sprite>();
    std::erase_if(sprites, [&](const DrawList::Sprite& sprite) { return sprite.picture != picture; });
    return sprites;
}

/// How dark the shades laid over the whole design screen make it, from 0 to 1. The darkest counts.
inline double screen_shade() {
    double darkest = 0;
    for (const DrawList::RoundBox& box : drawn<DrawList::RoundBox>()) {
        const DrawList::Rect& r = box.rect;
        if (r.left <= 0 && r.top <= 0 && r.right >= screen_width && r.bottom >= screen_height) {
            darkest = std::max(darkest, box.paint.alpha / 255.0);
        }
    }
    return darkest;
}

/// The opacity of the first text that reads `words`, or -1 if none does.
inline double text_opacity(std::string_view words) {
    const DrawList& list = world().draw_list();
    for (const DrawList::Text& text : drawn<DrawList::Text>()) {
        if (std::string_view(list.characters).substr(text.first, text.length) == words) return text.paint.alpha / 255.0;
    }
    return -1;
}

}  // namespace td
