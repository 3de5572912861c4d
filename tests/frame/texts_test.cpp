/*
 * Looks texts up by table and index without launching the game, checking both that gaps give an
 * empty text and that the ids in use have one.
 */
#include "frame/texts/texts.h"

#include <gtest/gtest.h>

#include "frame/ids.h"

namespace td {
namespace {

TEST(Texts, AreFoundByIdAndEmptyWhereThereIsNone) {
    EXPECT_EQ(s_get_str(txt_gun_name, gun::starter), "初始枪");
    EXPECT_EQ(s_get_str(txt_head_sp, 0), "无");
    EXPECT_EQ(s_get_str(txt_star, 16), "跳过演出\n★X10");

    // The first pair fixes the type to two ints, so plain numbers that match no usable table can
    // stand beside named ones. The cases cover unknown tables and indexes just below and beyond
    // the filled ones.
    for (const auto& [table, index] : {std::pair{0, 1},
                                       {17, 1},
                                       {txt_body_sp, 0},
                                       {txt_shop, 25},
                                       {txt_star, -1},
                                       {txt_star, 131},
                                       {txt_gun_name, 49},
                                       {txt_item_info, 60}}) {
        EXPECT_EQ(s_get_str(static_cast<TextTable>(table), index), "") << table << ' ' << index;
    }
}

TEST(Texts, NothingThatAPlayerCanMeetLacksOne) {
    // Both ends of the range are included. Each message names table and id, so one run lists all
    // the gaps.
    const auto expect_filled = [](std::initializer_list<TextTable> tables, int first, int last) {
        for (const TextTable table : tables) {
            for (int id = first; id <= last; ++id) EXPECT_NE(s_get_str(table, id), "") << table << ' ' << id;
        }
    };
    expect_filled({txt_gun_name, txt_gun_sp, txt_gun_detail}, 1, gun_count);
    expect_filled({txt_name_sp, txt_head_sp, txt_body_sp, txt_extra_sp, txt_out_detail}, 1, outfit_count);
    expect_filled({txt_boss_sp, txt_boss_dec, txt_boss_info}, 1, 60);
    // Ends at 59, since index 60 is empty in the item table checked above.
    expect_filled({txt_item_name, txt_item_detail, txt_item_info}, 1, 59);
    expect_filled({txt_star}, 99, 130);
}

}  // namespace
}  // namespace td
