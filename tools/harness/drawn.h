#pragma once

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

}  // namespace td
