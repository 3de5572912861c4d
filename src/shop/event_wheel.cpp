/*
 * Rolls which shops turn up, sets them out as slots on a ring and opens the one that is picked.
 * Creation fills the list first, because the layout, the slot count and each slot's look are read
 * from it. From then on each tick either unfolds the wheel and listens for a press or, once
 * closing_ is set, fades it until it destroys itself. A lone shop takes another way out: a timer
 * hands over to it without a pick.
 */
#include "shop/event_wheel.h"

#include "assets/pictures.h"
#include "build_settings.h"
#include "combat/companions/companion.h"
#include "frame/depths.h"
#include "frame/palette.h"
#include "frame/screen.h"
#include "frame/slots.h"
#include "frame/sound.h"
#include "frame/texts/texts.h"
#include "hub/heroes/abilities.h"
#include "run/hero/player.h"
#include "run/tutorial.h"
#include "runtime/canvas.h"
#include "shop/close_up.h"
#include "shop/shop.h"

namespace td {
namespace {

constexpr double wheel_radius = 250;
constexpr double slot_radius = 90;
constexpr int ticks_between_slots = 6;
constexpr int first_label = 31;  ///< In `txt_shop`.

struct SlotLook {
    int icon;  ///< The frame, which also picks the label.
    Colour colour;
};

/// By `ShopType`.
constexpr auto slot_looks = std::to_array<SlotLook>(
    {{0, colours::white}, {1, col_gold}, {2, col_red}, {3, col_green}, {4, col_purple}, {6, col_yellow}});

struct Odds {
    ShopType shop;
    int chances;
    int out_of;  ///< Less the hero's luck.
    bool on_every_50th_floor;
    bool in_speed_runs;
};

// clang-format off
constexpr auto extra_shops = std::to_array<Odds>({
    {store_outfit,   16, 100, true,  true},
    {store_treasure,  0, 100, true,  false},
    {store_lucky,     1, 400, false, false},
    {store_chest,     9, 100, true,  false},
    {store_black,     9, 100, true,  true},
});
// clang-format on

bool turns_up(const Odds& odds) {
    // Comes before the sure cases below, so a speed run keeps these shops out even on a 50th
    // floor.
    if (game().g_mode == mode_speed && !odds.in_speed_runs) return false;
    if (wheel_offers_all_shops || (odds.on_every_50th_floor && current_floor() % 50 == 0)) return true;
    // Luck shortens the range while the chances stay: 9 in 100 with a luck of 10 is drawn from 0
    // to 89, about one in ten. The treasure shop's 0 chances never win here, which leaves it to
    // the sure cases above.
    return random_whole(0, odds.out_of - 1 - get_sp_ability(RunAbility::luck)) < odds.chances;
}

// The plain shop goes in first, so it is what remains when the list is cut to one. The others
// follow in the order of the table.
std::vector<ShopType> roll_shops() {
    std::vector shops{store_plain};
    for (const Odds& odds : extra_shops) {
        if (turns_up(odds)) shops.push_back(odds.shop);
    }
    // A newcomer's lessons all take place in the plain shop. The chances are drawn all the same.
    if (game().g_guide < tut_bag) shops.resize(1);
    return shops;
}

// Marks the heroes and balls that exist at the time of the call. on_create and on_destroy use it
// as a pair, so however the wheel ends, the gauges come back.
void hide_gauges(bool hidden) {
    for (player& hero : all<player>()) hero.no_draw_bar = hidden;
    for (o_jj& ball : all<o_jj>()) ball.nodraw_bar = hidden;
}

}  // namespace

void sys_event::on_create() {
    depth = depths::wheel;
    alpha = 0;
    atime = random_real(3);
    atimesp = random_real(0.1, 0.2);

    if (const player* hero = find<player>()) add_v2s(slot_gold, hero->p_getgold);
    hide_gauges(true);
    shops_ = roll_shops();
    lay_out();
    // Only a lone shop starts the timer on which run_timers waits.
    if (btn_num() == 1) skip_.set(1);
}

void sys_event::on_destroy() { hide_gauges(false); }

/// Symmetrical about the upright: an odd number of slots starts at the top, an even one on the right.
void sys_event::lay_out() {
    const double angle_fix = btn_num() % 2 == 1 ? 90 : 0;
    for (int slot = 0; slot < btn_num(); ++slot) {
        // Three slots stand at 90, 210 and 330 degrees, two at 0 and 180.
        const Vec2 spoke = polar(wheel_radius, angle_fix + 360.0 * slot / btn_num());
        buttons_.s_ui_btn_set(slot, screen_centre + spoke, slot_radius);
    }
    buttons_.show_at_once();
}

void sys_event::run_timers() {
    if (!skip_.tick()) return;
    // The shop gets the thrown gun, but isn't told to open as it is in wheel_pick.
    create<sys_choose>().s_choose_offgun(offgun);
    destroy();
}

// Presses count only between the end of the fade-in, some ten ticks, and the start of the closing,
// so a second slot can't be picked after the first.
bool sys_event::takes_input() const { return !closing_ && at_least(alpha, 1) && !screen_is_covered(); }

void sys_event::step() {
    atime += atimesp;
    // The absolute value keeps the rings from turning back: they gain between 0 and half a degree
    // a tick.
    angle += std::abs(std::sin(atime / 3)) / 2;

    const player* const hero = find<player>();
    // A hero's death closes the wheel with no shop picked.
    if (hero != nullptr && !hero->alive()) closing_ = true;
    if (closing_) return fade_out();

    if (hero != nullptr) zoom_in_on(hero->position(), 300);
    unfold();
    if (const auto slot = buttons_.track(takes_input())) wheel_pick(*slot);
}

void sys_event::unfold() {
    alpha = std::min(alpha + 0.1, 1.0);
    ++anit;
    for (int slot = 0; slot < btn_num(); ++slot) {
        // The count passes each number once, so each slot sounds once: the first three at ticks 7,
        // 13 and 19, while they are still growing.
        if (anit == slot * ticks_between_slots + 7) SC_Sound(Sound::ui_press, 1.4 + slot / 10.0);
    }
}

void sys_event::fade_out() {
    if (at_most(alpha, 0)) return destroy();
    // The slots shrink to nothing in ten ticks, and the fade lasts 17, enough for the sixteen of a
    // whole zoom.
    alpha -= 0.06;
    size_ = std::max(size_ - 0.1, 0.0);
    // Once there is a shop, the wheel leaves the camera alone. It zooms out only when it closes
    // without one.
    if (!exists<sys_choose>()) zoom_out();
}

void sys_event::wheel_pick(int slot) {
    closing_ = true;
    SC_Sound(Sound::ui_press, 1.5);

    sys_choose& shop = create<sys_choose>({}, shops_[slot]);
    // Only the plain shop is handed the thrown gun.
    if (shop.shop_type == store_plain) shop.s_choose_offgun(offgun);
    shop.pp = sys_choose::open;
}

void sys_event::draw(Canvas& canvas) {
    const auto screen = canvas.on_screen();
    // A shop opens as the press on its slot is let go, or at once if it is the only one.
    const std::optional<int> opening = btn_num() == 1 ? std::optional(0) : buttons_.pressed();
    if (opening) sys_choose::expect_board(canvas, shops_[*opening]);
    for (int slot = 0; slot < btn_num(); ++slot) draw_slot(canvas, slot);
}

double sys_event::slot_scale(int slot) const {
    // Three factors: popping in, closing and the button's own state. At tick 9 the second slot,
    // which starts at 6, has 0.3 of its size. Before its start the clamp holds it at 0, and
    // draw_slot leaves it out.
    return clamp01((anit - slot * ticks_between_slots) / 10.0) * size_ * buttons_.scale(slot);
}

void sys_event::draw_slot(Canvas& canvas, int slot) const {
    const auto [icon, colour] = slot_looks[shops_[slot]];
    const Vec2 at = slot_at(slot);
    const double scale = slot_scale(slot);
    if (scale <= 0) return;

    canvas.sprite(Pic::wheel_ring, at, {.scale = scale, .angle = angle, .tint = colour, .alpha = alpha});
    // A smaller copy that turns the other way.
    canvas.sprite(Pic::wheel_ring, at, {.scale = 0.9 * scale, .angle = -angle, .tint = colour, .alpha = alpha});
    canvas.sprite(Pic::wheel_icon, at,
                  {.frame = icon, .scale = scale, .angle = 10 * std::sin(atime / 5), .alpha = alpha});
    canvas.sprite(Pic::wheel_ring, at, {.frame = 1, .scale = scale, .tint = colour, .alpha = alpha});
    // The icon's frame is the offset of the label: the chest, with frame 6, takes text 37.
    canvas.text(s_get_str(txt_shop, first_label + icon), at + Vec2{0, 60 * scale},
                {.scale = 0.85 * scale, .alpha = alpha});
}

}  // namespace td
