#pragma once

// The one layering of the game, from back to front: a lower depth draws over a higher one. Whatever belongs to a
// fighter or a screen (a guard ring, a card opened from the bag) takes a few steps from its owner's depth.

namespace td::depths {

// clang-format off
// Behind the tower.
inline constexpr double sky                 = 11000;
inline constexpr double backdrop            = 10000;  ///< Backdrop particles, and flashes behind the scene.
inline constexpr double moon                = 3000;
inline constexpr double skyline             = 2400;   ///< The front row; the others lie up to 400 behind it.

// The scene of a run.
inline constexpr double ledges              = 600;    ///< Plus y, so that a ledge covers those below it.
inline constexpr double scenery             = 100;    ///< The tower and all behind it, which the renderer may keep.
inline constexpr double back_draw           = 60;     ///< Dims the tower behind the shop, but not the hero.
inline constexpr double litter              = 30;     ///< Casings and thrown guns.
inline constexpr double enemy               = 10;
inline constexpr double hero                = 0;
inline constexpr double companions          = -2;
inline constexpr double rings               = -4;
inline constexpr double pickups             = -6;     ///< Coins, hearts, runes and dropped items.
inline constexpr double splatter            = -8;
inline constexpr double world_particles     = -10;
inline constexpr double bullets             = -12;    ///< Over their own trails.
inline constexpr double effects             = -15;    ///< Glows, blurs, muzzle flashes, twinkles and gain markers.
inline constexpr double front_scenery       = -20;
inline constexpr double falling_fighter     = -50;
inline constexpr double flash               = -60;
inline constexpr double numbers             = -70;    ///< Floating numbers and labels.

// The star theatre, which is a room of its own.
inline constexpr double theatre_backdrop    = 500;
inline constexpr double theatre_ledges      = 400;
inline constexpr double props               = 10;
inline constexpr double puppets             = 0;
inline constexpr double theatre             = -800;   ///< The curtain, the board, the hero and the buttons.
inline constexpr double mascot              = -850;

// The interface.
inline constexpr double title_decorations   = -700;
inline constexpr double hud                 = -800;   ///< The run controller: title, head-up display and result.
inline constexpr double wheel               = -1000;
inline constexpr double shop                = -1100;
inline constexpr double banners             = -1200;  ///< An item's banner shows over the shop that sold it.
inline constexpr double pause_menu          = -1800;
inline constexpr double screens             = -2000;  ///< Settings, manual, dictionary, bag and leagues.
inline constexpr double cards               = -2475;  ///< Between a card's far stars and its near ones.
inline constexpr double tutorial            = -3000;
inline constexpr double interface_particles = -4001;
inline constexpr double dialogs             = -5000;  ///< Boxes and boards, the newer over the older.
inline constexpr double one_shots           = -20000;
// clang-format on

}  // namespace td::depths
