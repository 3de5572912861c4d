/*
 * Finds a caption by table and index: `entries_of` picks the array, and `s_get_str` checks the
 * index against that array's own length, since the tables differ in size.
 */
#include "frame/texts/texts.h"

#include <span>

#include "frame/texts/boss_texts.h"
#include "frame/texts/gun_texts.h"
#include "frame/texts/interface_texts.h"
#include "frame/texts/item_texts.h"
#include "frame/texts/outfit_texts.h"

namespace td {
namespace {

std::span<const std::string_view> entries_of(TextTable table) {
    switch (table) {
        case txt_gun_sp: return texts::gun_sp_str;
        case txt_head_sp: return texts::head_sp_str;
        case txt_body_sp: return texts::body_sp_str;
        case txt_extra_sp: return texts::extra_sp_str;
        case txt_boss_sp: return texts::boss_sp_str;
        case txt_boss_dec: return texts::boss_dec_str;
        case txt_shop: return texts::shop_str;
        case txt_star: return texts::star_str;
        case txt_name_sp: return texts::name_sp_str;
        case txt_gun_name: return texts::gun_name;
        case txt_gun_detail: return texts::gun_detail;
        case txt_out_detail: return texts::out_detail;
        case txt_item_name: return texts::item_name;
        case txt_item_detail: return texts::item_detail;
        case txt_item_info: return texts::item_info;
        case txt_boss_info: return texts::boss_info_str;
    }
    // Reached by a number that names no table. The empty span then fails the bounds check for
    // every index, so the caller gets "".
    return {};
}

}  // namespace

std::string_view s_get_str(TextTable table, int index) {
    const auto entries = entries_of(table);
    // An index equal to the size is already past the end; a gap inside a table holds "" itself.
    return index >= 0 && index < std::ssize(entries) ? entries[index] : "";
}

}  // namespace td
