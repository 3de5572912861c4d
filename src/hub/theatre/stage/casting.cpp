/*
 * Fills the stage for a show by creating ledges, boxes, guns and puppets in the world. The two
 * draws roll tiers and ids from one table of odds, while training and idling read what the player
 * owns from the collection. build_stage comes first, since bodies attach themselves to the
 * StagePhysics that it creates. The staging functions only add, so without stage_clear in between
 * two casts would share the stage.
 */
#include "hub/theatre/stage/casting.h"

#include <vector>

#include "hub/collection.h"
#include "hub/theatre/stage/bodies.h"
#include "hub/theatre/stage/scenery.h"
#include "runtime/world.h"

namespace td {
namespace {

constexpr int cast_size = 10;
constexpr int stand_ins = 5;  ///< They train when nothing that the player owns can.
constexpr int most_rolls = 100;

struct Band {
    int first;
    int last;
};

// The percentages of the table must add up to 100, because roll_id walks it without checking for
// its end.
struct DrawOdds {
    int percent;
    Band guns;
    Band outfits;
};

// clang-format off
constexpr auto draw_table = std::to_array<DrawOdds>({
    {40, { 1,  8}, { 1,  5}},  // C
    {30, { 9, 16}, { 6, 10}},  // B
    {20, {17, 24}, {11, 15}},  // A
    { 9, {25, 40}, {16, 25}},  // S
    { 1, {41, 48}, {26, 35}},  // X
});
// clang-format on

using Catalogue = Band DrawOdds::*;

// Takes the rows' percentages off the roll until what is left falls inside a row. A roll of 75
// becomes 35, then 5, which is below 20, so the third row is chosen and a gun comes from 17 to 24.
int roll_id(Catalogue catalogue) {
    int roll = random_int(0, 99);
    auto odds = draw_table.begin();
    for (; roll >= odds->percent; ++odds) roll -= odds->percent;
    const Band band = (*odds).*catalogue;
    return random_int(band.first, band.last);
}

/// Avoids what is at the top level already. When hardly anything else is left, it settles for the two best tiers.
int draw_id(Catalogue catalogue, const Levels& levels) {
    for (int rolls = 0; rolls < most_rolls; ++rolls) {
        const int id = roll_id(catalogue);
        if (levels[id] < top_collection_level) return id;
    }
    // This range runs from the S row into the X row, 25 to 48 for guns, and ignores levels, so the
    // result may be at the top level already.
    return random_int((draw_table[tier_s].*catalogue).first, (draw_table[tier_x].*catalogue).last);
}

// Ids may repeat. The promoted one overwrites a random place after the rolls, so it appears even
// if its level is at the top.
std::array<int, cast_size> draw_ids(Catalogue catalogue, const Levels& levels, int promoted) {
    std::array<int, cast_size> ids{};
    for (int& id : ids) id = draw_id(catalogue, levels);
    if (promoted > 0) ids[random_int(0, cast_size - 1)] = promoted;
    return ids;
}

Vec2 spot_near(double height) { return {random_whole(100, 620), height + random_int(-50, 50)}; }

Vec2 spot_anywhere() {
    return {pick({random_whole(50, 250), random_whole(570, 670), random_whole(210, 410)}),
            pick({random_whole(100, 200), random_whole(410, 510), random_whole(620, 690)})};
}

phy_item& add_prop(Vec2 at, int gun) { return create<phy_item>(at, phy_item::Kind::prop, gun); }
phy_item& add_puppet(Vec2 at, int outfit = 0) { return create<phy_item>(at, phy_item::Kind::puppet, outfit); }
void add_box(phy_obj::Kind kind, Vec2 centre, Vec2 size) { create<phy_obj>(centre, kind, size); }

/// Three flights that zigzag up from the floor, and the landings of the lower two. The third is taller than the stage.
std::array<Box, 2> stage_ledges(double hue) {
    constexpr int top_flight_steps = 23;
    const int rk = random_int(0, 1);  // Which wall the lowest flight climbs toward.
    std::array<Box, 2> landings;
    double height = stage_floor;
    for (int k = rk; k < rk + 3; ++k) {
        const bool top_flight = k == rk + 2;
        const auto& ledge =
            create<StageLedge>({0, height}, top_flight ? top_flight_steps : random_int(9, 11), (k + 1) % 2 == 1, hue);
        const Box landing = ledge.landing();
        if (!top_flight) landings[k - rk] = landing;
        // The next flight stands where this one ends. With two flights of 10 steps at 20 pixels,
        // the heights go 777, 577, 377.
        height = landing.centre().y;
    }
    return landings;
}

void stage_for_a_draw(double hue) {
    stage_ledges(hue);
    // A draw gets no platform boxes, so its ledges are mere pictures to the bodies. The ceiling
    // starts at 57.5 to 62.5, inside the top wall, which reaches down to 67.5.
    add_box(phy_obj::Kind::ceiling, {360, 60}, {750, 5});
}

std::vector<int> owned_ids(const Levels& levels, int last_id, bool allin) {
    std::vector<int> ids;
    for (int id = 1; id <= last_id; ++id) {
        if (levels[id] > not_owned && (allin || levels[id] < top_collection_level)) ids.push_back(id);
    }
    return ids;
}

/// With `allin`, what is at the top level comes too.
void stage_collection(double hue, bool allin) {
    for (const Box& landing : stage_ledges(hue)) {
        add_box(phy_obj::Kind::platform, landing.centre(), {landing.width(), landing.height()});
    }

    const Collection collection = s_get_db_item();
    std::vector<int> guns = owned_ids(collection.db_gun, gun_count, allin);
    // Also applies when the player does own guns but all are at the top level and allin is false.
    if (guns.empty()) guns.assign(stand_ins, gun::starter);
    for (const int gun : guns) add_prop(spot_anywhere(), gun);

    const std::vector<int> outfits = owned_ids(collection.db_out, outfit_count, allin);
    for (const int outfit : outfits) add_puppet(spot_anywhere(), outfit);
    for (int i = 0; outfits.empty() && i < stand_ins; ++i) add_puppet(spot_near(550));
}

}  // namespace

void build_stage() {
    create<StagePhysics>();
    // The inner edges of the four walls leave room from 10 to 710 across and from 67.5 to 775
    // down.
    add_box(phy_obj::Kind::wall, {360, 800}, {750, 50});
    add_box(phy_obj::Kind::wall, {360, 30}, {750, 75});
    add_box(phy_obj::Kind::wall, {-15, 360}, {50, 850});
    add_box(phy_obj::Kind::wall, {735, 360}, {50, 850});
}

void stage_clear() {
    destroy_all<StageLedge>();
    destroy_all<phy_item>();
    for (phy_obj& box : all<phy_obj>()) {
        if (box.type != phy_obj::Kind::wall) box.destroy();
    }
}

void stage_gun_draw(double hue, int promoted_gun) {
    stage_for_a_draw(hue);
    for (const int gun : draw_ids(&DrawOdds::guns, s_get_db_item().db_gun, promoted_gun)) {
        add_prop(spot_near(250), gun).rank = gun_tier(gun);
        add_puppet(spot_near(550));
    }
}

void stage_outfit_draw(double hue, int promoted_outfit) {
    stage_for_a_draw(hue);
    for (int gun = 1; gun <= cast_size; ++gun) add_prop(spot_near(650), gun);
    for (const int outfit : draw_ids(&DrawOdds::outfits, s_get_db_item().db_out, promoted_outfit)) {
        add_puppet(spot_near(350), outfit).rank = get_out_rank(outfit);
    }
}

void stage_training(double hue) {
    stage_collection(hue, false);
    for (phy_item& item : all<phy_item>()) item.show_kill = item.is_puppet();
}

void stage_idle(double hue) { stage_collection(hue, true); }

}  // namespace td
