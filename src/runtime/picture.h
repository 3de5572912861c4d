#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/geometry.h"

// The build names every picture under assets/art in "assets/pictures.h" and defines the tables declared here.

namespace td {

enum class Pic : std::uint16_t;
enum class Family : std::uint8_t;  ///< Pictures that go by an id: the guns, the bosses' heads and so on.

/// The empty picture, `Pic::none`. Drawing it draws nothing.
inline constexpr Pic no_picture{};

/// A picture's design size and origin. Layout and hit boxes use these, whichever baked copy is drawn.
struct PictureInfo {
    std::string_view name;
    std::uint32_t number;  ///< Stands for the picture in saved runs. It derives from the name, so it never shifts.
    double width;
    double height;
    Vec2 origin;
    int frames;
};

/// Every picture, in the order of `Pic`.
std::span<const PictureInfo> all_pictures();

/// The members of a family by id, with the empty picture in its gaps.
std::span<const Pic> family_members(Family family);

inline const PictureInfo& info(Pic picture) { return all_pictures()[static_cast<std::size_t>(picture)]; }

/// The family's picture for an id, or the empty picture when it has none.
inline Pic picture(Family family, int id) {
    const auto members = family_members(family);
    return id >= 0 && id < std::ssize(members) ? members[id] : no_picture;
}

}  // namespace td
