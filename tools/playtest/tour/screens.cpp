/*
 * Opens menu screens and photographs them: dictionary tabs, detail cards, the bag, the settings
 * and the manual. Each scene pairs a name with a function that brings the game to a starting
 * state, opens a screen, lets ticks pass and takes its snapshots.
 */
#include <fmt/core.h>

#include "frame/ids.h"
#include "hub/collection.h"
#include "hub/screens/bag.h"
#include "hub/screens/dictionary.h"
#include "hub/screens/gun_card.h"
#include "hub/screens/info_card.h"
#include "hub/screens/manual.h"
#include "hub/screens/manual_pages.h"
#include "hub/screens/settings_screen.h"
#include "playtest/tour.h"

namespace td {
namespace {

void snap_card(Tour& tour, Instance& card, std::string_view name) {
    tour.drag(screen_centre);
    tour.tick(90);
    tour.snap(name);
    // Destroyed here so that the next card of the scene isn't opened while this one still exists.
    card.destroy();
}

const Scene dictionary("dictionary", [](Tour& tour) {
    tour.launch_to_title();
    s_set_db_gun(gun::rifle, 7);
    s_set_db_outfits(outfit::nurse, top_collection_level);
    open_dictionary(sys_dic::Tab::guns);
    tour.tick(60);
    // x moves in step with the names, so the taps land at 144, 288, 432 and 576. A name added or
    // moved here has to match the tab at its position.
    for (double x = 144; const auto* name : {"guns", "bosses", "outfits", "items"}) {
        tour.tap({x, 100});
        tour.tick(60);
        tour.snap(fmt::format("dictionary_{}", name));
        x += 144;
    }
});

const Scene cards("card", [](Tour& tour) {
    tour.launch_to_title();
    open_dictionary(sys_dic::Tab::guns);
    snap_card(tour, open_gun_card(gun::gold_tooth), "card_gun");
    snap_card(tour, open_outfit_card(outfit::half_dragon), "card_outfit");
    snap_card(tour, open_boss_card(affix::life_steal), "card_boss");
    snap_card(tour, open_item_card(item::soul_pearl), "card_item");
});

const Scene bag("bag", [](Tour& tour) {
    tour.start_run();
    tour.give_gun(gun::future_eye);
    tour.wear(outfit::giant, outfit::butler);
    // Gives items 1, 4, 7 and so on up to 46, then three copies of the item whose bubble is tapped
    // below.
    for (int item = 1; item < 48; item += 3) tour.give_item(item);
    for (int copy = 0; copy < 3; ++copy) tour.give_item(item::deep_sea_heart);
    tour.tick(5);
    tour.press_back();
    const ui_bag& opened = create<ui_bag>();
    tour.tick(60);
    for (const ui_item& bubble : opened.bubbles().all()) {
        if (bubble.type == item::deep_sea_heart) tour.tap(bubble.at);
    }
    tour.tick(30);
    tour.snap("bag");
});

const Scene settings_screen("settings", [](Tour& tour) {
    tour.launch_to_title();
    create<ui_setting>();
    tour.tick(40);
    tour.snap("settings");
});

const Scene manual("manual", [](Tour& tour) {
    tour.launch_to_title();
    create<obj_ui_guide>();
    tour.tick(60);
    tour.snap("manual_controls");
    // With the 60 ticks above, page 1 gets 290 ticks before its picture, as many as each later
    // page gets after the tap.
    tour.tick(230);
    for (int page = 1; page <= manual_page_count; ++page) {
        tour.snap(fmt::format("manual_{}", page));
        tour.tap({620, 800});
        tour.tick(290);
    }
});

}  // namespace
}  // namespace td
