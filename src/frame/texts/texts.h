#pragma once

#include <string_view>

namespace td {

/// The tables that hold the game's captions and its catalogues. Those of a catalogue are indexed by its ids.
enum TextTable : int {
    txt_gun_sp = 1,   ///< A gun's special, in one line.
    txt_head_sp,      ///< The bonus of an outfit's head piece; 0 is the bare head.
    txt_body_sp,      ///< The bonus of an outfit's body piece.
    txt_extra_sp,     ///< The bonus for wearing both pieces.
    txt_boss_sp,      ///< A boss's name, which is also that of its trait.
    txt_boss_dec,     ///< A boss's trait, in one line.
    txt_shop,         ///< Captions of the shops and the event wheel.
    txt_star,         ///< Captions of the menus and the star theatre; from 99 on, the tips.
    txt_name_sp,      ///< An outfit's name.
    txt_gun_name,     ///< A gun's name.
    txt_gun_detail,   ///< A gun's story and rules.
    txt_out_detail,   ///< An outfit's story and trait tags.
    txt_item_name,    ///< A treasure item's name.
    txt_item_detail,  ///< A treasure item's effect, in one line.
    txt_item_info,    ///< The back of a treasure item's card.
    txt_boss_info,    ///< The back of a boss's card.
};

/// The tips that a quiet moment shows, drawn from `txt_star`.
inline constexpr int first_tip = 100;
inline constexpr int last_tip = 130;

/// An entry of a table, or "" where there is none. The text lasts as long as the program.
std::string_view s_get_str(TextTable table, int index);

}  // namespace td
