/*
 * Walks through the theatre and photographs its stops, its offline banner, its shows, the
 * abilities of two heroes and the mascot. Each scene makes a TheatreVisit on the tour, enters, and
 * then moves by clicks or go_to, with ticks in between to let the screen change. What a scene
 * stores for the game beforehand is written before the visit begins.
 */
#include "harness/drawn.h"
#include "harness/local_server.h"
#include "harness/theatre_visit.h"
#include "hub/theatre/mascot/mascot.h"
#include "online/net.h"
#include "playtest/tour.h"

namespace td {
namespace {

void snap_after(Tour& tour, int ticks, std::string_view name) {
    tour.tick(ticks);
    tour.snap(name);
}

const Scene stops("theatre_stops", [](Tour& tour) {
    // Declared before the visit so that it outlives it: locals are destroyed in reverse order.
    const LocalServer server(tour.fake);
    TheatreVisit visit(tour);
    visit.enter(2400);
    tour.snap("theatre_board");
    visit.go_to(vt_heroes);
    snap_after(tour, 120, "theatre_heroes");
    visit.click(HubButton::previous_hero);
    snap_after(tour, 30, "theatre_locked_hero");
    visit.click(HubButton::choose_hero);
    snap_after(tour, 40, "theatre_unlock");
    tour.answer_box(Tour::box_close);
    visit.go_to(vt_stage);
    tour.snap("theatre_stage");

    // The promotion's values have to be in place before hub_read_config() is called on them below.
    online().GunUP = gun::demon_dragon_eye;
    online().OutfitsUP = outfit::rune_master;
    online().upTimeE = 24;
    online().actimeline = {0, 24, 3};
    TheatreVisit::hub().promotions.hub_read_config();
    snap_after(tour, 200, "theatre_promotion");
});

// Looks for the banner by its exact text among the texts drawn, each of which is a range (first,
// length) into the list's shared characters. Without a match it returns false, so tick_until keeps
// ticking while the banner isn't drawn. The wording here has to follow the game's, line break
// included.
bool offline_banner_at_its_brightest() {
    const DrawList& list = world().draw_list();
    for (const DrawList::Text& text : drawn<DrawList::Text>()) {
        if (list.characters.compare(text.first, text.length, "离线游玩中\n部分功能受限") == 0) {
            return text.paint.alpha >= 250;
        }
    }
    return false;
}

/// The offline banner blinks: it is photographed at its brightest, at every stop.
const Scene offline("theatre_offline", [](Tour& tour) {
    // No LocalServer is started in this scene, unlike in the others.
    TheatreVisit visit(tour);
    visit.enter(240);
    for (const auto& [stop, name] : {std::pair{vt_board, "theatre_offline_board"},
                                     {vt_heroes, "theatre_offline_heroes"},
                                     {vt_stage, "theatre_offline_stage"}}) {
        visit.go_to(stop);
        tour.tick_until(offline_banner_at_its_brightest);
        tour.snap(name);
    }
});

const Scene shows("theatre_shows", [](Tour& tour) {
    const LocalServer server(tour.fake);
    TheatreVisit visit(tour);
    visit.enter(2400);
    visit.start_show(HubButton::gun_draw);
    snap_after(tour, 1, "theatre_curtain");
    snap_after(tour, 100, "theatre_gun_draw");
    // Each of the first two shows is watched to its end and its box answered before the next one
    // starts; the training show is left running after its picture.
    visit.watch_to_the_end();
    snap_after(tour, 40, "theatre_prize");
    tour.answer_box(Tour::box_ok);

    visit.start_show(HubButton::outfit_draw);
    snap_after(tour, 160, "theatre_outfit_draw");
    visit.watch_to_the_end();
    tour.answer_box(Tour::box_ok);

    visit.start_show(HubButton::training);
    snap_after(tour, 200, "theatre_training");
});

const Scene abilities("theatre_abilities", [](Tour& tour) {
    for (int slot = 0; slot < abilities_per_hero; ++slot) {
        // Keys are numbered 4 * hero + slot, so a hero's slots follow one another. One hero gets
        // the top level in every slot, the other a rising one: 3, 8, 13 and so on.
        tour.store(numbered_key("abi_", 4 * hero_puppeteer + slot), top_ability_level);
        tour.store(numbered_key("abi_", 4 * hero_element + slot), 3 + 5 * slot);
    }
    tour.store(numbered_key("hero_islock", hero_puppeteer), 0);
    tour.store(numbered_key("hero_islock", hero_element), 0);

    const LocalServer server(tour.fake);
    TheatreVisit visit(tour);
    visit.enter(12000);
    visit.click(HubButton::previous_hero);
    visit.click(HubButton::abilities);
    tour.tick(60);
    visit.click(HubButton::item_switch);
    snap_after(tour, 120, "theatre_abilities_complete");
    visit.click(HubButton::previous_hero);
    snap_after(tour, 150, "theatre_abilities");
});

const Scene mascot("theatre_mascot", [](Tour& tour) {
    const LocalServer server(tour.fake);
    TheatreVisit visit(tour);
    visit.enter(240);
    snap_after(tour, 200, "theatre_mascot_talking");
    tour.press(TheatreVisit::on_screen(find<obj_talvio>()->position()));
    // The pointer, still pressed, jumps between heights 800 and 1100 every 6 ticks, 204 ticks in
    // all, and ends at 1100.
    for (int shake = 0; shake < 34; ++shake) {
        tour.drag({140, shake % 2 == 0 ? 800.0 : 1100.0});
        tour.tick(6);
    }
    snap_after(tour, 25, "theatre_mascot_shaken");
});

}  // namespace
}  // namespace td
