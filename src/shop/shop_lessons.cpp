/*
 * Bends the shop to the current tutorial step, held in game().g_guide: it replaces drawn offers,
 * hands out gold and filters taps. A press is tested against the bands first, and the finished
 * click then against the button that the step asks for. Passing either test calls guide_pass,
 * which moves the tutorial on, so ask each once per tap and only when the tap would otherwise act.
 */
#include "shop/shop_lessons.h"

#include "frame/screen.h"
#include "frame/slots.h"
#include "run/tutorial.h"
#include "shop/draws.h"
#include "shop/shop.h"

namespace td {
namespace {

constexpr int left_column = 0;
constexpr int right_column = shop_columns - 1;

struct Click {
    TutorialStep step;
    int button;
    bool leads_on;  ///< The next step's hint follows at once.
};

// clang-format off
constexpr auto asked_clicks = std::to_array<Click>({
    {tut_buy_stat,  sys_choose::btn_new + left_column,  true},
    {tut_buy_gun,   sys_choose::btn_new + right_column, false},
    {tut_refresh,   sys_choose::btn_refresh,            true},
    {tut_buy_head,  sys_choose::btn_new + left_column,  true},
    {tut_buy_body,  sys_choose::btn_new + right_column, true},
    {tut_boss_line, sys_choose::btn_boss_line,          true},
    {tut_bag,       sys_choose::btn_bag,                false},
});

/// A lesson about a band of the screen takes presses only there, whether or not its hint is still shown.
struct BandGate {
    TutorialStep step;
    Box band;
    bool handled;  ///< The press goes on to the shop.
};

constexpr auto band_gates = std::to_array<BandGate>({
    {tut_set_bonus,   {10,  50, 680, 230}, true},
    {tut_boss_skills, {20, 540, 700, 800}, false},
});
// clang-format on

TutorialStep current_step() { return static_cast<TutorialStep>(game().g_guide); }

}  // namespace

Offer offer_for_lesson(int column, ShopType shop, const Offer& drawn) {
    if (current_step() == tut_buy_stat) {
        if (column == left_column) return make_offer(shop, offer_hp, life_amount(shop));
        // In the middle column a drawn gun becomes the rifle, while other goods stay as drawn.
        if (column == right_column || drawn.type == offer_gun) return make_offer(shop, offer_gun, gun::rifle);
    }
    if (current_step() == tut_buy_head) {
        if (column == left_column) return make_offer(shop, offer_outfit, outfit::barbarian + head_piece);
        if (column == right_column) return make_offer(shop, offer_outfit, outfit::barbarian);
    }
    return drawn;
}

void begin_shop_lesson() {
    if (current_step() == tut_buy_stat) add_v2s(slot_gold, 20);
    if (current_step() == tut_refresh) add_v2s(slot_gold, 50);
    for (const TutorialStep step : {tut_buy_stat, tut_refresh, tut_boss_line}) guide_show(step);
}

// The gun-swapping step is left out, because listen refuses to swap guns while this is true.
bool shop_lesson_shown() { return guide_now() && current_step() != tut_swap_gun; }

bool lesson_admits_press(Vec2 at) {
    const auto gate = std::ranges::find(band_gates, current_step(), &BandGate::step);
    if (gate == band_gates.end()) return true;
    // A press outside the band is dropped and leaves the lesson where it is.
    if (!point_in_rec(at, gate->band)) return false;

    guide_pass(gate->step);
    if (!gate->handled) guide_show(tut_bag);
    return gate->handled;
}

bool lesson_admits_click(int button) {
    if (!guide_now()) return true;
    const auto asked = std::ranges::find(asked_clicks, current_step(), &Click::step);
    // Steps that ask for no button let the click through.
    if (asked == asked_clicks.end()) return true;
    if (button != asked->button) return false;

    guide_pass(asked->step);
    // After guide_pass, current_step is the next step, whose hint is shown here at once.
    if (asked->leads_on) guide_show(current_step());
    return true;
}

}  // namespace td
