/*
 * Runs a shop from its creation to its removal and carries out what its buttons do. While pp is
 * waiting, step leaves the board unseen; open lets unfold fade it in, after which listen turns
 * taps into button numbers for shop_press; closing hands over to fold_away, which ends in destroy.
 * Buying, keeping and refreshing meet in slots_, where a box's button number is also its slot
 * number. Gold and the refresh price live in shared number slots, read afresh through get_v2s, and
 * kept offers are stored outside the shop.
 */
#include "shop/shop.h"

#include <fmt/core.h>

#include "frame/depths.h"
#include "frame/dialog.h"
#include "frame/easing.h"
#include "frame/effects/particles.h"
#include "frame/palette.h"
#include "frame/slots.h"
#include "frame/sound.h"
#include "hub/screens/bag.h"
#include "hub/screens/gun_card.h"
#include "hub/screens/info_card.h"
#include "online/ads.h"
#include "online/net.h"
#include "run/hero/player.h"
#include "run/tutorial.h"
#include "shop/close_up.h"
#include "shop/draws.h"
#include "shop/purchase.h"
#include "shop/shop_lessons.h"

namespace td {
namespace {

// clang-format off
/// By `ShopType`.
constexpr auto styles = std::to_array<ShopStyle>({
    {17, col_blue,    1},
    {18, col_gold,    3},
    {19, col_red,    30},
    {20, col_green,  10},
    {21, col_purple,  5},
    {37, col_yellow,  1},
});
// clang-format on

constexpr double offer_radius = 80;
constexpr double button_radius = 50;

bool has_card(const Offer& offer) { return offer.is_gear() || offer.type == offer_item; }

void open_card(const Offer& offer) {
    if (offer.type == offer_gun) open_gun_card(offer.id());
    if (offer.type == offer_outfit) open_outfit_card(offer.id());
    if (offer.type == offer_item) open_item_card(offer.id());
}

}  // namespace

// The enum's value is the row number, so a new kind of shop needs its row in styles at the same
// position.
const ShopStyle& style_of(ShopType type) { return styles[type]; }

void sys_choose::on_create() {
    if (count<sys_choose>() > 1) return destroy();
    depth = depths::shop;
    alpha = 0;
    BGM_MSG(bgm_shop);

    // Must come before lay_out, which places the coming-boss button by pdir. Without a hero, pdir
    // stays 0 and that button goes to the right.
    if (const player* hero = find<player>()) {
        pdir = hero->x > screen_centre.x;
        shop_wear_texts(*hero);
    }
    lay_out();
    // Each shop starts its own price, and refresh doubles it: a first price of 3 becomes 6, then
    // 12.
    set_v2s(slot_regold, style_of(shop_type).first_refresh_price);
    shop_roll_offers();
    plan_advertisements();
}

void sys_choose::lay_out() {
    const bool chest = shop_type == store_chest;
    for (int column = 0; column < shop_columns; ++column) {
        const double middle = 160 + 200 * column;
        buttons_.s_ui_btn_set(btn_new + column, {middle, chest ? 720.0 : 460}, offer_radius);
        if (chest) continue;
        buttons_.s_ui_btn_set(btn_kept + column, {middle, 890}, offer_radius);
        if (shop_type != store_black) buttons_.s_ui_btn_set(btn_keep + column, {middle, 700}, button_radius);
    }
    buttons_.s_ui_btn_set(btn_leave, {620, chest ? 525.0 : 295}, button_radius);
    if (!chest) buttons_.s_ui_btn_set(btn_refresh, {100, 295}, button_radius);
    buttons_.s_ui_btn_set(btn_boss_line, {pdir == 0 ? 580.0 : 140, 185}, button_radius);
    buttons_.s_ui_btn_set(btn_bag, {360, 1070}, 100);
    buttons_.s_ui_btn_set(btn_free_gold, {100, 1110}, button_radius);
}

void sys_choose::plan_advertisements() {
    const auto [gold_unit, quiet_floors, floors_between] = Configuration::ad_num;
    const int floor = current_floor();
    ad_show = one_in(3);
    // Integer division makes this grow in steps: floors up to 99 pay one unit, floor 120 pays two.
    ad_gold = std::max(floor / 50, 1) * gold_unit;

    // With 10 quiet floors and 5 between, breaks fall on floors 15, 20 and 25. The first test is
    // needed because floor 10 leaves a remainder of 0 too.
    const bool break_is_due = floor > quiet_floors && (floor - quiet_floors) % floors_between == 0;
    if (break_is_due && !ad_show) show_unrewarded_ad("层数展示", ad_floor_break);
}

void sys_choose::grant_ad_gold() {
    add_v2s(slot_gold, ad_gold);
    ad_show = false;
}

// The caption is laid out here and not while drawing, so offers must be changed through this
// method. It leaves closed alone: a sold slot can be restocked and still stay shut.
void sys_choose::stock(int slot, const Offer& offer) {
    slots_[slot].offer = offer;
    slots_[slot].caption = set_caption(offer);
}

void sys_choose::shop_roll_offers() {
    for (int column = 0; column < shop_columns; ++column) {
        stock(btn_new + column, offer_for_lesson(column, shop_type, draw_offer(shop_type, retime)));
    }
    shop_kept_update();
}

void sys_choose::shop_kept_update() {
    for (int column = 0; column < shop_columns; ++column) stock(btn_kept + column, offer_kept_in(column, shop_type));
}

void sys_choose::s_choose_offgun(int offgun) {
    if (Offer{.type = offer_gun, .sp = offgun}.valid()) stock(btn_new + 1, thrown_gun_offer(offgun));
}

bool sys_choose::can_buy(int slot) const {
    if (!has_button(slot) || closed(slot) || offer(slot).type == offer_none) return false;
    if (offer(slot).type == offer_ammo && get_v2s(slot_ammo) <= 0) return false;
    return at_least(get_v2s(slot_gold), offer(slot).cost);
}

// Looks at the new row alone. Closed slots stay closed through a refresh, so once this holds
// can_refresh refuses to take gold for nothing.
bool sys_choose::sold_out() const { return closed(btn_new) && closed(btn_new + 1) && closed(btn_new + 2); }

bool sys_choose::can_refresh() const {
    return has_button(btn_refresh) && !sold_out() && at_least(get_v2s(slot_gold), get_v2s(slot_regold));
}

/// A stray bullet of the boss gives the taps to the hero as well, who must be able to dodge it.
bool sys_choose::has_the_pointer() const {
    const player* const hero = find<player>();
    return is_shown() && hero != nullptr && !hero->bullet_within(player::close_call);
}

bool sys_choose::takes_input() const { return is_shown() && !screen_is_covered(); }

void sys_choose::step() {
    if (at_least(alpha, 1)) atime += 0.02;
    bossline_alpha = SC_V_TO(bossline_alpha, bossline ? 1 : 0, 0.1);

    player* const hero = find<player>();
    // A dead hero closes a waiting shop too; its alpha is still 0, so fold_away destroys it at
    // once.
    if (hero != nullptr && !hero->alive()) pp = closing;
    if (pp == closing) return fold_away();
    if (pp == waiting || hero == nullptr) return;

    // The hero has had its step, and may have used this tick's press while the shop was still fading in.
    const bool listening = takes_input();
    unfold(*hero);
    if (listening) return listen(*hero);
    buttons_.let_go();
    info_n = 0;
}

void sys_choose::unfold(player& hero) {
    if (zoom_in_on(hero.position(), 98)) view_isok = true;
    if (view_isok) lamp_time = SC_V_TO(lamp_time, 1, 0.1);

    alpha = SC_V_TO(alpha, 1, fade_step);
    if (alpha < 1) return;
    // exchange returns the old value, so welcome runs once, on the tick that the fade ends, while
    // pop_in is called on every open tick from then on.
    if (!std::exchange(guide_ini, true)) welcome(hero);
    buttons_.pop_in();
}

void sys_choose::welcome(player& hero) {
    show_unrewarded_ad("0", ad_banner);
    hero.s_drop_gun(player::Spend::nothing);
    shop_wear_texts(hero);
    begin_shop_lesson();
}

/// The boxes pop away one after another, and then the rest fades.
void sys_choose::fold_away() {
    if (at_most(alpha, 0)) {
        show_unrewarded_ad("banner", ad_banner);
        BGM_MSG(bgm_battle);
        return destroy();
    }

    // Six boxes at 6 ticks each take 36 ticks; then alpha falls from 1 in 17 steps of 0.06, and
    // the next tick destroys the shop.
    if (anit >= slot_count * ticks_between_boxes) {
        alpha -= 0.06;
        zoom_out();
    } else if (anit % ticks_between_boxes == 0) {
        // Every box ticks, even those that the chest keeps out of sight.
        SC_Sound(Sound::ui_pop, 1.2);
    }
    ++anit;
    lamp_time = alpha;  // The lamp goes out with the screen.
}

void sys_choose::listen(player& hero) {
    const Touch& pointer = input().pointer();
    if (input().back_pressed && !guide_now()) pp = closing;
    // lesson_admits_press can move the tutorial on, so it is asked once, on the tick of the press.
    if (pp == closing || (pointer.pressed && !lesson_admits_press(pointer.at))) return buttons_.let_go();

    // While a lesson is shown only its own button acts, and the guns wait with the rest.
    if (pointer.pressed && !shop_lesson_shown() && player::on_swap_button(pointer.at)) hero.changeGun();

    const std::optional<int> clicked = buttons_.track();
    const bool over_the_board = clicked == btn_bag || clicked == btn_free_gold;
    // Worked out before the next line hides the boss list, so the tap that dismisses the list
    // doesn't also buy what lies beneath.
    const bool reachable = !bossline || over_the_board;
    if (pointer.released && !shop_lesson_shown()) bossline = false;

    hold();
    // Comes after bossline is cleared, or a tap on the coming-boss button would hide the list it
    // has just opened. The lesson is asked last, since its answer may advance the tutorial.
    if (clicked && reachable && lesson_admits_click(*clicked)) shop_press(hero, *clicked);
}

void sys_choose::hold() {
    // Without a press this becomes slot_count, which fails the first test below before any slot is
    // read.
    const int slot = buttons_.pressed().value_or(slot_count);
    const bool holding = slot < slot_count && !closed(slot) && has_card(offer(slot)) &&
                         buttons_.holds(slot, input().pointer().at) && !bossline && !guide_now();
    info_n = holding ? info_n + 1 : 0;
    if (info_n < hold_ticks) return;

    info_n = 0;
    // Forgets the press, so that lifting the finger after the card opens doesn't buy the offer.
    buttons_.let_go();
    open_card(offer(slot));
}

void sys_choose::shop_press(player& hero, int button) {
    if (button < btn_keep) return buy(hero, button);
    if (button < btn_leave) return keep(button - btn_keep);

    switch (button) {
        case btn_leave: pp = closing; return snd_play(UiSound::shop_left);
        case btn_refresh: return refresh(hero);
        case btn_boss_line:
            bossline = true;
            guide_show(tut_bag);
            return snd_play(UiSound::confirmed);
        case btn_bag:
            bossline = true;
            create<ui_bag>();
            return;
        case btn_free_gold: return offer_free_gold();
    }
}

void sys_choose::buy(player& hero, int slot) {
    if (!can_buy(slot)) return shop_refuse(slot);
    SC_Sound(Sound::ui_purchase, 1.3);
    slots_[slot].closed = true;
    // Also removes the offer from the store of kept ones, or a later shop would sell it again.
    if (slot >= btn_kept) clear_kept_offer(slot - btn_kept);

    s_choose(hero, offer(slot));
    pay(hero, offer(slot).cost, tally_gold_on_offers);
    shop_wear_texts(hero);
}

void sys_choose::keep(int column) {
    if (!can_keep(column)) return;
    SC_Sound(Sound::ui_keep, 1.2);
    // shop_kept_update reads the kept offers back, so this must be stored first. An offer already
    // kept in the column is replaced.
    set_kept_offer(column, offer_to_keep(offer(btn_new + column)));
    slots_[btn_new + column].closed = true;
    slots_[btn_kept + column].closed = false;
    shop_kept_update();
}

void sys_choose::refresh(player& hero) {
    if (!can_refresh()) return shop_refuse(btn_refresh);
    SC_Sound(Sound::ui_refresh, 1.3);
    const double price = get_v2s(slot_regold);
    pay(hero, price, tally_gold_on_refreshes);
    set_v2s(slot_regold, 2 * price);
    // Raised before rolling, because draw_offer is given the count.
    ++retime;
    shop_roll_offers();
}

void sys_choose::offer_free_gold() const {
    if (!ad_show || !ad_isopen()) return;
    ui_info& question = s_call_info(info_ad_offer, fmt::format("是否观看或点击广告领取{}金币？", ad_gold));
    question.answers_to(online(), back_ad_free_gold).text_title = "免费金币";
}

void sys_choose::shop_refuse(int button) const {
    SC_Sound(Sound::ui_refuse, 1.3);
    effect_rising_smoke(set_s_xy(button_at(button)), CueSize::small, colours::grey);
}

}  // namespace td
