/*
 * Plays the theatre's shows from start to payout, in a world advanced by explicit ticks. A typical
 * test enters with a chosen number of stars, starts a show, may change the cast or the stored
 * levels during the fight, and then watches to the end. Results are read from the save, the open
 * boxes and the live items, so what a test writes halfway is seen by the running show. Further
 * tests stage draws directly to measure their odds, and feed server settings in to check when
 * promotions and boosts hold.
 */
#include <numeric>

#include "assets/pictures.h"

#include "frame/palette.h"
#include "harness/drawn.h"
#include "hub/collection.h"
#include "hub/theatre/stage/bodies.h"
#include "hub/theatre/stage/casting.h"
#include "hub/theatre/theatre_fixture.h"
#include "online/net.h"

namespace td {
namespace {

// Searches the live items anew on each call, so a result kept across ticks or destroy() calls can
// point to puppets that have gone.
std::vector<phy_item*> puppets() {
    std::vector<phy_item*> found;
    for (phy_item& item : all<phy_item>()) {
        if (item.is_puppet()) found.push_back(&item);
    }
    return found;
}

/// Rises by one for each level gained, and by one for each new piece.
int collection_total() {
    const Collection owned = s_get_db_item();
    // Without a start value std::reduce begins at zero. Pieces not owned are summed as well, so a
    // step from not_owned to level 0 shows up just as one from 7 to 8 does.
    return std::reduce(owned.db_gun.begin(), owned.db_gun.end()) +
           std::reduce(owned.db_out.begin(), owned.db_out.end());
}

// Also true when no puppet is left, since all_of holds for an empty range; a fight without a
// survivor therefore doesn't count as leaving the stage.
bool cast_is_on_stage() {
    constexpr Box stage{0, 50, 720, 790};
    return std::ranges::all_of(puppets(), [&](const phy_item* puppet) { return stage.contains(puppet->position()); });
}

/// Leaves one puppet on the stage, and no gun for it to pick up.
phy_item& rig_winner(int gun) {
    // Needs at least one puppet alive, as front() of an empty vector is undefined. Call it once
    // the cast has been staged.
    phy_item& winner = *puppets().front();
    for (phy_item& item : all<phy_item>()) {
        if (&item != &winner) item.destroy();
    }
    winner.gunid = gun;
    return winner;
}

TEST_F(Theatre, AFreshSaveOwnsTwelveGunsAndTenOutfitsAndPutsThemAllOnTheIdleStage) {
    enter(240);
    // Level 0 counts as owned; a negative level marks a piece the player doesn't have.
    const auto owned = [](const Levels& levels) { return std::ranges::count_if(levels, [](int l) { return l >= 0; }); };
    EXPECT_EQ(owned(s_get_db_item().db_gun), 12);
    EXPECT_EQ(owned(s_get_db_item().db_out), 10);
    stage_clear();
    stage_idle(0);
    EXPECT_EQ(puppets().size(), 10);
    // Puppets and loose guns are both phy_item, so this count takes in the ten puppets as well as
    // the twelve guns.
    EXPECT_EQ(count<phy_item>(), 10 + 12);
}

// The balance goes 240 - 100 = 140 at the start, then 140 - 10 = 130. Skip is clicked twice but
// charged once.
TEST_F(Theatre, AGunDrawCostsAHundredStarsAndSkippingItTenMore) {
    enter(240);
    const int before = collection_total();
    start_show(HubButton::gun_draw);
    EXPECT_EQ(stars(), 140);

    click(HubButton::skip);
    click(HubButton::skip);
    EXPECT_TRUE(watch_to_the_end(21));
    EXPECT_EQ(stars(), 130);
    EXPECT_EQ(collection_total(), before + 1);
}

TEST_F(Theatre, TooFewStarsBuyNothing) {
    // One star short of the 100 with which other tests here start a training.
    enter(99);
    go_to(vt_stage);
    click(HubButton::training);
    tick(60);
    EXPECT_EQ(box_text(), "星星不足");
    EXPECT_EQ(stars(), 99);
    EXPECT_EQ(hub().shows.starting, show_none);
}

/// A hundred seeded shows of each kind, in seasons that can be run side by side.
class EveryShow : public Theatre, public testing::WithParamInterface<std::tuple<Show, int>> {
public:
    // Both the number of seeds one case plays and the step between first seeds. The two must
    // agree, or seeds would be skipped or played twice.
    static constexpr int season = 10;
};

TEST_P(EveryShow, EndsByItselfWithItsCastOnStageAndPaysOnce) {
    enter(0);
    const auto [show, first_seed] = GetParam();
    // A won training leaves two boxes. A won draw leaves one, and so does any show that ends
    // without a survivor.
    const int boxes_for_a_win = show == show_training ? 2 : 1;
    for (int seed = first_seed; seed < first_seed + season; ++seed) {
        SCOPED_TRACE(seed);
        // Seeded before the booking, so that everything the show takes from world().random can be
        // repeated from the seed in the trace.
        world().random = Random(seed);
        // Booked directly instead of by a button, which is why entering with no stars is enough.
        hub().shows.book(show);
        tick_until([] { return hub().shows.fighting(); });

        // Stops when the fight ends or as soon as a puppet leaves the stage, and the next
        // assertion tells the two apart. The limit is one below longest_fight, so a fight that
        // lasts to its full length fails here.
        ASSERT_TRUE(
            tick_until([] { return !hub().shows.fighting() || !cast_is_on_stage(); }, Shows::longest_fight - 1));
        ASSERT_TRUE(cast_is_on_stage());
        ASSERT_TRUE(watch_to_the_end(60));
        // Read before the extra ticks, while the survivor still tells how the fight went.
        const bool won = !puppets().empty();
        // Leaves time for a second payout to open its box, so that the exact count below would
        // catch it.
        tick(100);
        ASSERT_EQ(count<ui_info>(), won ? boxes_for_a_win : 1);
        // The next seed counts boxes from zero.
        destroy_all<ui_info>();
    }
}

// Range yields the first seeds 1, 11, ... 91, as its end is exclusive. Three shows times ten first
// seeds make 30 cases, and each show meets seeds 1 to 100.
INSTANTIATE_TEST_SUITE_P(Theatre, EveryShow,
                         testing::Combine(testing::Values(show_gun, show_outfit, show_training),
                                          testing::Range(1, 101, EveryShow::season)));

TEST_F(Theatre, StandInsTrainWhenTheWholeCollectionIsAtTheTop) {
    enter(100);
    // Ids run from 1 up to and including the count.
    for (int id = 1; id <= gun_count; ++id) s_set_db_gun(id, top_collection_level);
    for (int id = 1; id <= outfit_count; ++id) s_set_db_outfits(id, top_collection_level);
    const int before = collection_total();
    start_show(HubButton::training);
    EXPECT_EQ(puppets().size(), 5);
    EXPECT_TRUE(watch_to_the_end());
    EXPECT_EQ(count<ui_info>(), 1);
    // With nothing left to raise, a full cast of five still fights, but there is one box and no
    // level gained.
    EXPECT_EQ(collection_total(), before);
}

TEST_F(Theatre, AFightThatNobodyCanWinIsCalledOffAndStillPays) {
    enter(100);
    start_show(HubButton::gun_draw);
    // Taken after the stars are paid; the rise expected at the end shows that the prize is added
    // at the payout and not at the start.
    const int before = collection_total();
    for (phy_item& item : all<phy_item>()) {
        // What isn't a puppet here is a gun, so nobody can find a weapon and the fight can't be
        // decided by shooting.
        if (!item.is_puppet()) item.destroy();
    }
    EXPECT_TRUE(watch_to_the_end(30));
    EXPECT_EQ(collection_total(), before + 1);
}

TEST_F(Theatre, APuppetStillFadingWhenTheOtherVanishesWinsAsItIs) {
    enter(100);
    start_show(HubButton::gun_draw);
    const int before = collection_total();
    std::vector<phy_item*> cast = puppets();
    // Two puppets remain, and they fall ten ticks apart so that one vanishes while the other is
    // still fading.
    for (std::size_t i = 2; i < cast.size(); ++i) cast[i]->destroy();
    cast[0]->fall();
    tick(10);
    cast[1]->fall();
    // A handle and not a pointer, because the puppet might be gone by the time it is read.
    const Handle<phy_item> last(*cast[1]);
    ASSERT_TRUE(tick_until([] { return puppets().size() == 1; }));

    // The second puppet is ten ticks behind the first. Had it gone on fading, it would have
    // vanished within these twenty.
    tick(20);
    ASSERT_TRUE(last.get());
    EXPECT_NEAR(last.get()->alpha, 0.5, 0.06) << "it stops fading where it was";
    EXPECT_TRUE(watch_to_the_end());
    EXPECT_EQ(collection_total(), before + 1);
}

TEST_F(Theatre, APrizeBuildsOnTheLevelAsItIsStoredNow) {
    enter(1000);
    // The three cases are a new piece (not_owned to 0), an ordinary gain (7 to 8) and the cap (50
    // stays 50).
    for (const auto& [gifted, expected] : {std::pair{not_owned, 0}, {7, 8}, {50, 50}}) {
        start_show(HubButton::gun_draw);
        rig_winner(gun::shotgun);
        // Written while the show is running. A prize worked out from a level remembered at the
        // start would give the wrong result.
        s_set_db_gun(gun::shotgun, gifted);
        watch_to_the_end();
        EXPECT_EQ(s_get_db_gun(gun::shotgun), expected);
        answer_box(box_ok);
    }
}

TEST_F(Theatre, TrainingRaisesTheWinnersGunAndOutfitByAtLeastOnePlusTheBoostOfTheHour) {
    enter(1000);
    // The third number is the boost. The gain is 1 + 3 = 4, which takes the outfit from 0 to 4,
    // while the gun at 49 stops at 50 instead of reaching 53.
    online().actimeline = {12, 13, 3};
    start_show(HubButton::training);
    const int outfit = rig_winner(gun::wasp).bodyn;
    s_set_db_gun(gun::wasp, 49);
    watch_to_the_end();
    EXPECT_EQ(s_get_db_gun(gun::wasp), 50);
    EXPECT_EQ(s_get_db_outfits(outfit), 4);
}

TEST_F(Theatre, AServedBoostBelowZeroTakesNoLevelsAwayAndAPartOfOneCountsForNothing) {
    enter(1000);
    // A boost of -60 is taken as zero, leaving the basic gain of 1; 2.5 is cut to 2, giving 1 + 2
    // = 3.
    for (const auto& [boost, gain] : {std::pair{-60.0, 1}, {2.5, 3}}) {
        online().actimeline = {12, 13, boost};
        start_show(HubButton::training);
        const int outfit = rig_winner(gun::wasp).bodyn;
        // Either pass may leave a different outfit, or one already raised, so the gain is compared
        // and not the level.
        const int before = s_get_db_outfits(outfit);
        watch_to_the_end();
        EXPECT_EQ(s_get_db_outfits(outfit), before + gain) << boost;
        close_boxes();
    }
}

TEST_F(Theatre, TheTrainingBarIsGreyUntilTheFirstBonusPointAndThenTakesItsColour) {
    enter(200);
    start_show(HubButton::training);
    // Reads the colour from the first vertex of the bar's patch in the draw list, and gives
    // nullopt while no bar is drawn.
    const auto bar_colour = []() -> std::optional<int> {
        for (const DrawList::Patch& patch : drawn<DrawList::Patch>()) {
            if (patch.picture == Pic::boss_bar_fill)
                return world().draw_list().vertices[patch.first].paint.colour.packed();
        }
        return std::nullopt;
    };
    ASSERT_TRUE(tick_until([&] { return bar_colour().has_value(); }, 600)) << "the first cork fills the bar a little";
    // Grey means something only while there are no bonus points, so this has to hold before the
    // colour is checked.
    ASSERT_EQ(hub().shows.bonus.addpoint, 0);
    EXPECT_EQ(bar_colour(), colours::grey.packed());
    hub().shows.bonus.addpoint = 1;
    // The colour comes from what was drawn, so a new point shows only after another tick.
    tick();
    EXPECT_EQ(bar_colour(), col_green.packed());
}

TEST_F(Theatre, InterruptingAShowAsksFirstAndForfeitsItsPrizeEvenDuringTheBow) {
    enter(300);
    const int before = collection_total();
    start_show(HubButton::gun_draw);
    click(HubButton::outfit_draw);
    // Refusing keeps the gun draw and the 200 stars left after paying for it.
    answer_box(box_no);
    EXPECT_EQ(hub().shows.starting, show_gun);
    EXPECT_EQ(stars(), 200);

    click(HubButton::outfit_draw);
    tick(30);
    // Decides the fight while the question is still open, so the yes below arrives when a winner
    // already stands. The unchanged total shows that this win was not paid.
    rig_winner(gun::wasp);
    tap(box_yes);
    tick(90);
    EXPECT_EQ(hub().shows.starting, show_outfit);
    EXPECT_EQ(stars(), 100);
    EXPECT_EQ(collection_total(), before);
}

TEST_F(Theatre, AFreeShowWaitsForAPaidOneToEnd) {
    enter(100);
    go_to(vt_stage);
    const int before = collection_total();
    click(HubButton::outfit_draw);
    // Granted while the paid show is still on, which must stay the current one. The balance is
    // already zero, so the fight seen at the end can only be the free one.
    hub().grant_free_show();
    tick(100);
    ASSERT_EQ(hub().shows.starting, show_outfit);

    rig_winner(0);
    watch_to_the_end();
    EXPECT_EQ(collection_total(), before + 1);
    tick(60);
    EXPECT_TRUE(hub().shows.fighting());
    EXPECT_EQ(stars(), 0);
}

TEST_F(Theatre, ACorkStillKillsAfterItsShooterHasGone) {
    enter(0);
    stage_clear();
    auto& shooter = create<phy_item>({100, 300}, phy_item::Kind::puppet, 0);
    create<phy_item>({400, 300}, phy_item::Kind::puppet, 0);
    create<phy_bu>({300, 300}, shooter, 0);
    // Removed before the first tick, so the cork has to fly and hit without its shooter. No item
    // left means that the target at 400 was killed.
    shooter.destroy();
    tick(40);
    EXPECT_FALSE(exists<phy_item>());
}

TEST_F(Theatre, DrawsFollowTheOddsAndAvoidTheTopLevelUnlessPromoted) {
    enter(0);
    s_set_db_gun(gun::wasp, top_collection_level);
    s_set_db_gun(gun::rifle, top_collection_level);
    constexpr int draws = 300;
    std::map<int, int> by_gun;
    std::map<Tier, int> by_tier;
    for (int draw = 0; draw < draws; ++draw) {
        stage_clear();
        // The promoted rifle appears once in each draw although it is at the top level; the wasp,
        // equally high but not promoted, never does.
        stage_gun_draw(0, gun::rifle);
        for (const phy_item& item : all<phy_item>()) {
            if (!item.is_puppet()) ++by_gun[item.gunid], ++by_tier[*item.rank];
        }
        tick();
    }
    EXPECT_EQ(by_gun[gun::wasp], 0);
    EXPECT_EQ(by_gun[gun::rifle], draws);
    // The two guns left out take 10 of the 100 rolls with them.
    for (const auto& [tier, rolls] : {std::pair{tier_b, 30}, {tier_a, 20}, {tier_s, 9}, {tier_x, 1}}) {
        // Nine guns a draw are rolled beside the promoted one. For tier_b that is 300 * 9 * 30 /
        // 90 = 900, give or take 3 * sqrt(900) = 90; for tier_x it is 30, give or take about 16.
        const double expected = draws * 9 * rolls / 90.0;
        EXPECT_NEAR(by_tier[tier], expected, 3 * std::sqrt(expected));
    }
}

TEST_F(Theatre, APromotionHoldsOnlyInItsHoursAndForIdsThatExist) {
    struct Case {
        int hour, gun, outfit, promoted_gun, promoted_outfit;
    };
    enter(0);
    online().upTimeS = 18;
    online().upTimeE = 20;
    // Hour 18 is inside and hour 20 is already outside. Ids 49 and 36 lie just past the last gun
    // and outfit. Each id is judged by itself: gun -3 is dropped while outfit 2 stays.
    for (const Case& c : {Case{18, 48, 35, 48, 35}, {20, 48, 35, 0, 0}, {19, 49, 36, 0, 0}, {19, -3, 2, 0, 2}}) {
        // Server time in seconds: 20000 whole days and then the hour, so the hour of the day is
        // exactly c.hour.
        online().nettime = (24 * 20000.0 + c.hour) * 3600;
        online().GunUP = c.gun;
        online().OutfitsUP = c.outfit;
        hub().promotions.hub_read_config();
        EXPECT_EQ(hub().promotions.ac_gunup, c.promoted_gun);
        EXPECT_EQ(hub().promotions.ac_outup, c.promoted_outfit);
    }
}

TEST_F(Theatre, TheBandNamesThePromotionHoursUnlessAnOutfitIsPromoted) {
    struct Case {
        const char* what;
        int gun, outfit;
        const char* band;
    };
    enter(0);
    go_to(vt_stage);
    // Has to come before the hours are set below, since unset hours read as 0:00.
    EXPECT_TRUE(shows("0:00到0:00会有限时提升")) << "no configuration";

    online().upTimeS = 18;
    online().upTimeE = 20;
    online().nettime = (24 * 20000.0 + 19) * 3600;
    // A promoted gun alone leaves the hours on the band; a promoted outfit replaces them. The last
    // two cases look for the ids that stand above the names.
    for (const Case& c : {Case{"a gun alone", 48, 0, "18:00到20:00会有限时提升"},
                          {"an outfit", 0, 35, "概率提升"},
                          {"its id over its name", 0, 35, "[35]\n<"},
                          {"the gun's too", 48, 35, "[48]\n<"}}) {
        online().GunUP = c.gun;
        online().OutfitsUP = c.outfit;
        hub().promotions.hub_read_config();
        tick();
        EXPECT_TRUE(shows(c.band)) << c.what;
    }
}

}  // namespace
}  // namespace td
