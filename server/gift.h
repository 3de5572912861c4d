#pragma once

namespace td::server {

/// What a mail grants: stars, or levels for one gun or outfit.
struct Gift {
    enum class Kind { stars = 1, gun = 2, outfit = 3 };

    Kind kind;
    int amount;
    int id = 0;  ///< Of the gun or outfit.
};

}  // namespace td::server
