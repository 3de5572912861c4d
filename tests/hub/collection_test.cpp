/*
 * Checks the stored collection of guns and outfits: what a first start seeds, which tier an id
 * falls in, and what a grant writes and announces. The fixture launches to the title, after which
 * the seed is in the save, and clears the open boxes so that a box found later comes from the call
 * under test. Grants are judged from two sides: the stored level or saved ini text, and the newest
 * ui_info box.
 */
#include <gmock/gmock.h>

#include <map>

#include "frame/dialog.h"
#include "frame/palette.h"
#include "frame/settings.h"
#include "harness/sitting.h"
#include "hub/collection.h"

namespace td {
namespace {

using testing::ElementsAre;

/// A player's first start: the collection has been seeded.
class CollectionRecords : public testing::Test, public Sitting {
protected:
    void SetUp() override {
        launch_to_title();
        destroy_all<ui_info>();
    }

    // Keeps the last box visited, so it relies on all<ui_info>() walking in order of creation;
    // with no box open it returns null.
    static ui_info* newest_box() {
        ui_info* newest = nullptr;
        for (ui_info& box : all<ui_info>()) newest = &box;
        return newest;
    }
};

TEST_F(CollectionRecords, ANewPlayerOwnsTheFirstFourAndOneOfEachRangeAtLevelZero) {
    const Collection owned = s_get_db_item();
    std::map<Tier, int> guns, outfits;
    // Gun ids index db_out as well, so this needs db_out to be at least as long as db_gun.
    for (int id = 0; id < std::ssize(owned.db_gun); ++id) {
        EXPECT_TRUE(owned.db_gun[id] == not_owned || owned.db_gun[id] == 0) << "gun " << id;
        EXPECT_TRUE(owned.db_out[id] == not_owned || owned.db_out[id] == 0) << "outfit " << id;
        if (owned.db_gun[id] == 0) ++guns[gun_tier(id)];
        if (owned.db_out[id] == 0) ++outfits[get_out_rank(id)];
    }
    // Slot 0 stays unowned. The extra parentheses keep the commas inside the braces from splitting
    // the macro's arguments.
    EXPECT_THAT((std::array{owned.db_gun[1], owned.db_gun[2], owned.db_gun[3], owned.db_gun[4], owned.db_gun[0]}),
                ElementsAre(0, 0, 0, 0, not_owned));
    EXPECT_THAT((std::array{owned.db_out[1], owned.db_out[2], owned.db_out[3], owned.db_out[4], owned.db_out[5]}),
                ElementsAre(0, 0, 0, 0, not_owned));
    // The S guns come to three because one more is owned in 33 to 40, besides those from 25 to 28
    // and 29 to 32.
    EXPECT_EQ(guns, (std::map<Tier, int>{{tier_c, 4}, {tier_b, 2}, {tier_a, 2}, {tier_s, 3}, {tier_x, 1}}));
    EXPECT_EQ(outfits, (std::map<Tier, int>{{tier_c, 4}, {tier_b, 2}, {tier_a, 2}, {tier_s, 2}}));
    // `last` is inclusive here, hence the + 1 that turns it into an end iterator.
    for (const auto& [first, last] : {std::pair{9, 12}, {13, 16}, {17, 20}, {21, 24}, {25, 28}, {29, 32}, {41, 48}}) {
        EXPECT_EQ(std::count(owned.db_gun.begin() + first, owned.db_gun.begin() + last + 1, 0), 1) << first;
    }
    // These ends are exclusive: outfits 6 and 7 form one range, 8 to 10 the next, which gives tier
    // B its two.
    EXPECT_EQ(std::count(owned.db_out.begin() + 6, owned.db_out.begin() + 8, 0), 1);
    EXPECT_EQ(std::count(owned.db_out.begin() + 8, owned.db_out.begin() + 11, 0), 1);

    // Level 7 differs from the seeded 0, so a second seed that wrote gun 1 again would change the
    // saved text.
    s_set_db_gun(1, 7);
    const std::string before = fake.files.stored["savedata.ini"];
    s_db_initial();
    EXPECT_EQ(fake.files.stored["savedata.ini"], before) << "the seed runs once";
}

// Probes the first and last id of each band, so a limit that moves by one fails: gun 8 is still C
// and gun 9 already B.
TEST(CollectionTiers, GoByBandsOfIds) {
    // clang-format off
    for (const auto& [gun, tier] : std::initializer_list<std::pair<int, Tier>>{
             {0, tier_c}, {8, tier_c}, {9, tier_b}, {16, tier_b}, {17, tier_a}, {24, tier_a},
             {25, tier_s}, {40, tier_s}, {41, tier_x}, {48, tier_x}})
        EXPECT_EQ(gun_tier(gun), tier) << "gun " << gun;
    for (const auto& [outfit, tier] : std::initializer_list<std::pair<int, Tier>>{
             {-3, tier_c}, {5, tier_c}, {6, tier_b}, {10, tier_b}, {11, tier_a}, {15, tier_a},
             {16, tier_s}, {25, tier_s}, {26, tier_x}, {35, tier_x}})
        EXPECT_EQ(get_out_rank(outfit), tier) << "outfit " << outfit;
    // clang-format on
    EXPECT_THAT((std::array{tier_letter(tier_c), tier_letter(tier_b), tier_letter(tier_a), tier_letter(tier_s),
                            tier_letter(tier_x)}),
                ElementsAre("C", "B", "A", "S", "X"));
    EXPECT_THAT((std::array{tier_colour(tier_c), tier_colour(tier_x)}), ElementsAre(col_green, col_red));
}

// A grant to something not owned spends its first level on ownership at level 0, so three levels
// leave it at 2. Otherwise levels add up to a ceiling of 50: 48 and 5 give 50, and the text shows
// the capped value.
TEST_F(CollectionRecords, AGrantBuildsOnTheStoredLevelStopsAtTheTopAndAnnouncesItself) {
    struct Case {
        CollectionChange change;
        // `stored` is the level before the grant, `levels` the number granted and `level` the one
        // expected afterwards.
        int id, stored, levels, level;
        InfoType box;
        std::string_view text;
    };
    // clang-format off
    for (const auto& [change, id, stored, levels, level, box, text] : std::initializer_list<Case>{
             {collect_new_gun,    30, not_owned, 1, 0,  info_new_item, ""},
             {collect_gun_up,     30, 4,         1, 5,  info_level_up, "+4 -> +5\n暴击率"},
             {collect_gun_up,     31, not_owned, 1, 0,  info_level_up, "+0"},
             {collect_gun_up,     32, not_owned, 3, 2,  info_level_up, "+2"},
             {collect_gun_up,     33, 48,        5, 50, info_level_up, "+48 -> +50\n暴击率"},
             {collect_new_outfit, 30, not_owned, 1, 0,  info_new_item, ""},
             {collect_outfit_up,  30, 49,        9, 50, info_level_up, "+49 -> +50\n格挡率"},
         }) {
        // clang-format on
        const bool gun = change == collect_new_gun || change == collect_gun_up;
        gun ? s_set_db_gun(id, stored) : s_set_db_outfits(id, stored);
        grant_levels(change, id, levels);
        EXPECT_EQ(gun ? s_get_db_gun(id) : s_get_db_outfits(id), level);

        const ui_info* const notice = newest_box();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->type, box);
        EXPECT_EQ(notice->sp_text, text);
        EXPECT_EQ(notice->sp_id, id);
        EXPECT_EQ(notice->sp, gun ? s_getgun(id) : outfit_body(id));
        EXPECT_EQ(notice->sp2, gun ? no_picture : outfit_head(id));
        EXPECT_EQ(notice->sp_anngle, gun ? ui_info::gun_angle : 0);
        // One expectation per kind is enough because the guns used, 30 to 33, all lie in the S
        // band and outfit 30 lies in the X band.
        EXPECT_EQ(notice->sp_rank, gun ? "S" : "X");
        EXPECT_EQ(notice->sp_rank_c, gun ? col_gold : col_red);
        destroy_all<ui_info>();
    }
}

// The rows cover an id below the first, ids just past each end, and a valid id with zero levels.
TEST_F(CollectionRecords, NothingThatIsNotInTheCollectionIsGrantedOrAnnounced) {
    const std::string before = fake.files.stored["savedata.ini"];
    for (const auto& [change, id, levels] : {std::tuple{collect_gun_up, 0, 1},
                                             {collect_new_gun, gun_count + 1, 1},
                                             {collect_outfit_up, outfit_count + 1, 1},
                                             {collect_gun_up, 5, 0}}) {
        grant_levels(change, id, levels);
    }
    s_star_notice(static_cast<CollectionChange>(0), 3, 0, 0);
    s_star_notice(static_cast<CollectionChange>(5), 3, 0, 0);
    EXPECT_FALSE(exists<ui_info>());
    EXPECT_EQ(fake.files.stored["savedata.ini"], before);

    // A notice about an id past the top tier keeps the box's own rank.
    s_star_notice(collect_gun_up, gun_count + 1, 0, 1);
    EXPECT_EQ(newest_box()->sp_rank, "");
}

TEST_F(CollectionRecords, ATrainingPrizeOpensTwoBoxesAndTheSecondIsAnsweredFirst) {
    // Both boxes open before any tick, so they are stacked when the answer comes. The gun's angle
    // then identifies the box that is left.
    s_star_notice(collect_gun_up, 9, 1, 3);
    s_star_notice(collect_outfit_up, 9, 1, 3);
    tick(30);
    answer_box(box_ok);
    tick(30);
    ASSERT_EQ(count<ui_info>(), 1);
    EXPECT_EQ(newest_box()->sp_anngle, ui_info::gun_angle);
}

}  // namespace
}  // namespace td
