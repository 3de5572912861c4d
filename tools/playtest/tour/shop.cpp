/*
 * Photographs the wheel after a beaten boss, six types of shop, a pressed offer, the coming bosses
 * and the steps of the tutorial. Two of the scenes share open_shop, which starts a run and sets
 * outfits, gold, purchase level and kept offers before it makes the visit.
 */
#include "shop/shop.h"

#include <fmt/core.h>

#include "harness/shopping.h"
#include "playtest/tour.h"
#include "run/tutorial.h"
#include "shop/draws.h"
#include "shop/event_wheel.h"

namespace td {
namespace {

void open_shop(Tour& tour, ShopType type) {
    tour.start_run();
    tour.wear(outfit::half_dragon, type == store_lucky ? outfit::cowboy : outfit::half_dragon);
    set_v2s(slot_gold, 120);
    set_purchase_level(Gear::guns, tier_a);
    set_kept_offer(0, make_offer(store_plain, offer_gun, gun::gold_tooth));
    set_kept_offer(2, make_offer(store_plain, offer_outfit, outfit::giant + head_piece));
    visit_shop(tour, type);
    tour.tick(60);
}

const Scene wheel("shop_wheel", [](Tour& tour) {
    tour.start_run();
    beat_boss(tour, 50);
    tour.tick(90);
    tour.snap("shop_wheel");
});

const Scene kinds("shop_kinds", [](Tour& tour) {
    // type counts up from store_plain beside the names, so their order has to follow the ShopType
    // values: the third name, "treasure", goes with store_plain + 2.
    for (int type = store_plain; const auto* name : {"plain", "outfit", "treasure", "lucky", "black", "chest"}) {
        open_shop(tour, static_cast<ShopType>(type++));
        tour.snap(fmt::format("shop_{}", name));
        SC_INI_W("d_continue", 0);
    }
});

const Scene browsing("shop_browsing", [](Tour& tour) {
    open_shop(tour, store_plain);
    shop().ad_show = true;
    shop().s_choose_offgun(gun::deadly_python);
    shop().stock(2, {.type = offer_outfit, .sp = outfit::half_dragon, .cost = 250, .level = 12});
    click(tour, sys_choose::btn_keep);
    tour.press(shop().button_at(1));
    tour.tick(12);
    tour.snap("shop_holding");
    tour.drag({});
    tour.release();

    click(tour, sys_choose::btn_boss_line);
    tour.tick(20);
    tour.snap("shop_coming_bosses");
});

const Scene tutorial("tutorial", [](Tour& tour) {
    tour.launch_to_title();
    tour.tap(Duel::start_band);
    // Ends once the guide reaches tut_done or await_hint reports failure. guide_box() is
    // dereferenced below only after await_hint has succeeded.
    while (game().g_guide < tut_done && await_hint(tour)) {
        tour.tick(40);
        tour.snap(fmt::format("tutorial_{:02}", game().g_guide));
        tour.tap(guide_box()->centre());
    }
});

}  // namespace
}  // namespace td
