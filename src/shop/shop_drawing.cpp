// How the shop looks. All of it is laid out on the design screen, so the zoom of the view leaves it alone.

#include <fmt/core.h>

#include "assets/pictures.h"
#include "combat/enemy/bosses.h"
#include "frame/easing.h"
#include "frame/effects/bar.h"
#include "frame/palette.h"
#include "frame/screen.h"
#include "frame/slots.h"
#include "frame/texts/texts.h"
#include "hub/screens/bag.h"
#include "hub/screens/portrait.h"
#include "online/ads.h"
#include "run/hero/player.h"
#include "run/screens/menu.h"
#include "shop/shop.h"

namespace td {
namespace {

/// In `txt_shop`.
enum Caption : int {
    cap_free_gold = 8,
    // The values are row numbers in txt_shop: 9 is skipped, and from 10 each name takes the next
    // row up to 16, so a new name put between them would shift the rest.
    cap_gun_level = 10,
    cap_outfit_level,
    cap_keep,
    cap_hold_for_details,
    cap_details,
    cap_refresh,
    cap_leave,
};

// buttons_.scale reports this for a button at rest, so the code below divides by it to make 1 mean
// full size.
constexpr double at_rest = Buttons::Scales{}.rest;
constexpr double box_size = 0.78;
constexpr double padlock_size = 0.6;
constexpr double halo_size = 1.2;   ///< Of the free gold's halo, beside its button.
constexpr double chest_drop = 230;  ///< How much lower the chest's title hangs.

/// The two corners beside the hero are this wide on either side of their middles.
constexpr double corner_reach = 122;
// Must agree with lay_out, which puts the coming-boss button at the same 580 or 140.
constexpr double corner_middle(bool right) { return right ? 580 : 140; }

// Moves the origin to `at` and scales about it. This lasts as long as the returned scope lives, so
// callers hold it in a named local; nested scopes add up.
Canvas::Scope placed(Canvas& canvas, Vec2 at, double scale = 1) {
    return canvas.transformed({at, {scale, 0}, {0, scale}});
}

void draw_button(Canvas& canvas, Pic picture, Caption caption, Vec2 at, double scale, double alpha) {
    if (scale <= 0) return;
    // The scope scales by scale / at_rest and the sprite by at_rest, which gives the picture
    // `scale` and lets the caption shrink in step with it.
    const auto local = placed(canvas, at, scale / at_rest);
    canvas.sprite(picture, {}, {.scale = at_rest, .alpha = alpha});
    canvas.text(s_get_str(txt_shop, caption), {0, 46}, {.scale = 0.62, .alpha = alpha});
}

/// A coin and a sum on a tag that ends at `right`. The sum is red while the purse is too light for it.
void draw_price(Canvas& canvas, Vec2 right, double price, double tilt, double alpha) {
    constexpr double scale = 0.46;
    const std::string sum = number_text(price);
    const double width = text_width(Font::font, sum) * scale;
    const Colour colour = at_least(get_v2s(slot_gold), price) ? col_yellow : col_red;

    const auto local = placed(canvas, right);
    // For a sum 40 wide the tag runs from -86 to 0, the coin sits at -68 and the text fills -50 to
    // -10.
    canvas.rectangle({-width - 46, -17, 0, 17}, {.colour = colours::ink, .alpha = alpha, .corner = 17});
    canvas.sprite(Pic::coin, {-width - 28, 0}, {.scale = 0.9, .alpha = alpha});
    canvas.text(sum, {-width / 2 - 10, 0},
                {.font = Font::font, .scale = scale, .angle = tilt, .colour = colour, .alpha = alpha});
}

/// Faint dots that drift across the felt, and fade at its edges.
void draw_dots(Canvas& canvas, const Box& felt, double drift, double alpha) {
    constexpr double pitch = 32;
    // The shift runs from 0 to one pitch and starts over. Since the dots are a pitch apart, the
    // jump back looks like steady movement, and the fade hides the dots that come and go at the
    // edges.
    for (double x = felt.left + std::fmod(drift, 1) * pitch; x < felt.right; x += pitch) {
        const double fade = clamp01(std::min(x - felt.left, felt.right - x) / pitch);
        for (double y = felt.top; y < felt.bottom; y += pitch) canvas.circle({x, y}, 3, {.alpha = 0.05 * fade * alpha});
    }
}

/// As large as its box allows.
double goods_scale(const Offer& offer) {
    const Pic picture = offer.s_getpic();
    const double room = offer.type == offer_gun ? (offer.thrown ? 170 : 145) : offer.type == offer_outfit ? 124 : 100;
    // The longer side fills the room: a picture of 290 by 100 for a gun that wasn't thrown gets
    // 145 / 290 = 0.5. Small pictures are enlarged.
    return room / std::max(info(picture).width, info(picture).height);
}

/// A gun lies on the diagonal.
void draw_goods(Canvas& canvas, const Offer& offer, double alpha) {
    const bool gun = offer.type == offer_gun;
    draw_centred(canvas, offer.s_getpic(), {}, {.scale = goods_scale(offer), .angle = gun ? -50.0 : 0, .alpha = alpha});
}

/// A gun's or an outfit's number, level and mark, along the top of its box.
void draw_gear_labels(Canvas& canvas, const Offer& offer, double alpha) {
    const player* const hero = find<player>();
    const bool rewarded = offer.type == offer_outfit && hero != nullptr && hero->outre[offer.id()];
    canvas.text(fmt::format("{}N{}", rewarded ? "★" : "", offer.id()), {-76, -68},
                {.font = Font::font, .align = Align::left, .scale = 0.38, .alpha = alpha});
    if (offer.type == offer_gun) {
        canvas.sprite(Pic::spr_ui_res_w, {0, -72}, {.frame = s_get_gunres(offer.id()), .scale = 0.34, .alpha = alpha});
    }
    if (offer.level > 0) {
        constexpr Vec2 at{56, -68};
        canvas.sprite(Pic::glow, at, {.scale = 0.7, .tint = col_gold, .alpha = 0.7 * alpha});
        canvas.text(fmt::format("+{}", offer.level), at,
                    {.font = Font::font, .scale = 0.38, .colour = col_yellow, .alpha = alpha});
    }
}

std::string worn_text(std::string_view piece, TextTable bonuses, int outfit) {
    if (outfit == 0) return fmt::format("{}:无", piece);
    return fmt::format("NO.{} {}:\n{}", outfit, piece, s_get_str(bonuses, outfit));
}

std::string set_text(const player& hero) {
    // Two bare places both hold 0 and would match, so 0 is ruled out first.
    if (hero.head_id == 0 || hero.head_id != hero.body_id) return "";
    return fmt::format("[{}]:{}", s_get_str(txt_name_sp, hero.head_id), s_get_str(txt_extra_sp, hero.head_id));
}

}  // namespace

Passage sys_choose::set_caption(const Offer& offer) {
    // The box is relative to the slot's centre, so the caption needs no new layout when draw_slot
    // moves or scales the slot.
    return {offer.caption(), {-98, 92, 98, 162}, {.anchor = Anchor::top, .scale = offer.is_gear() ? 0.64 : 0.72}};
}

// The texts don't follow the hero by themselves: call this again whenever the outfit may have
// changed, as buy does. The shadow is the set's text 2 to the right and 2 down, and it stands
// before the red text in worn_ because draw_worn_outfit draws in that order.
void sys_choose::shop_wear_texts(const player& hero) {
    const auto row = [](double top, double bottom, double shift = 0) {
        return Box{-corner_reach + shift, top + shift, corner_reach + shift, bottom + shift};
    };
    constexpr TextStyle style{.scale = 0.54, .spacing = 44};
    constexpr TextStyle set_style{.scale = 0.52, .colour = col_red, .spacing = 42};
    TextStyle shadow = set_style;
    shadow.colour = colours::ink;
    worn_ = {Passage(worn_text("头", txt_head_sp, hero.head_id), row(80, 128), style),
             Passage(worn_text("衣", txt_body_sp, hero.body_id), row(134, 182), style),
             Passage(set_text(hero), row(186, 246, 2), shadow), Passage(set_text(hero), row(186, 246), set_style)};
}

void sys_choose::draw(Canvas& canvas) {
    if (alpha <= 0) return;
    const auto screen = canvas.on_screen();
    // The bag opens on release, so its pictures are asked for while the finger is still down.
    if (buttons_.pressed() == btn_bag) ui_bag::expect(canvas);
    if (!guide_ini) expect_what_pops_in(canvas);
    draw_board(canvas);
    for (int slot = 0; slot < slot_count; ++slot) draw_slot(canvas, slot);
    for (int column = 0; column < shop_columns; ++column) draw_keep_button(canvas, column);
    draw_buttons(canvas);
    draw_title(canvas);
    draw_worn_outfit(canvas);
    draw_levels(canvas);
    draw_hold_bar(canvas);
    // Dims everything drawn before it. The free gold comes after, as its button still works over
    // the boss list.
    draw_coming_bosses(canvas);
    draw_free_gold(canvas);
}

void sys_choose::draw_board(Canvas& canvas) const {
    const Colour colour = style_of(shop_type).colour;
    if (view_isok) {
        const double flicker = (lamp_time + 0.3 * std::sin(3 * atime)) * 0.6;
        canvas.sprite(Pic::shop_lamp, {screen_centre.x, -100 * (1 - sinpro(lamp_time))},
                      {.tint = colour, .alpha = flicker * alpha});
    }

    const bool chest = shop_type == store_chest;
    const Pic board = chest ? Pic::shop_board_low : Pic::shop_board;
    const auto local = placed(canvas, {screen_centre.x, chest ? 745.0 : 710}, sinpro(alpha));
    canvas.sprite(board, {}, {.tint = colour, .alpha = alpha});
    draw_dots(canvas, Box::around({0, 14}, 310, info(board).height / 2 - 54), atime / 2, alpha);
}

// ad_isopen is asked afresh on each draw, so the button goes when advertisements become
// unavailable. offer_free_gold tests the same two conditions; keep them alike.
bool sys_choose::offers_free_gold() const { return ad_show && ad_isopen(); }

// Static, because it is asked before the shop opens: fade_step is the alpha after the first tick
// of unfold, so this is the first size drawn.
void sys_choose::expect_board(Canvas& canvas, ShopType type) {
    canvas.expect(type == store_chest ? Pic::shop_board_low : Pic::shop_board, 0, sinpro(fade_step));
}

// Once the board has grown in, the boxes and the buttons pop in, a tenth of their size more each tick: meanwhile their
// pictures are asked for, at every size they grow through.
void sys_choose::expect_what_pops_in(Canvas& canvas) const {
    // Takes the size that a picture has at rest and asks for the range up to it, with the same
    // division by at_rest as box_scale. The sizes passed below must match those that draw_slot and
    // draw_free_gold use.
    const auto growing = [&](Pic picture, double size) {
        canvas.expect(picture, 0, Buttons::popping_in / at_rest * size, size);
    };
    for (int slot = 0; slot < slot_count; ++slot) {
        if (!has_button(slot)) continue;
        growing(Pic::offer_box, box_size);
        closed(slot) ? growing(Pic::padlock, padlock_size) : growing(offer(slot).s_getpic(), goods_scale(offer(slot)));
    }
    for (const Pic button : {Pic::btn_boss_line, Pic::btn_exit, Pic::btn_refresh, Pic::btn_keep}) {
        growing(button, at_rest);
    }
    if (!offers_free_gold()) return;
    growing(Pic::btn_free_gold, at_rest);
    growing(Pic::rune_halo, halo_size * at_rest);
}

double sys_choose::box_scale(int slot) const {
    // Each box starts to shrink 6 ticks after the one before: at anit 17, slot 2 has lost 0.1 *
    // (17 - 12) = 0.5. The max keeps boxes that aren't due yet from growing instead.
    const double shrunk = 0.1 * std::max(anit - slot * ticks_between_boxes, 0);
    return (buttons_.scale(slot) - shrunk) / at_rest;
}

void sys_choose::draw_slot(Canvas& canvas, int slot) const {
    // A popped box goes below 0 and would be drawn mirrored without this test.
    if (!has_button(slot) || at_most(box_scale(slot), 0)) return;
    const auto local = placed(canvas, button_at(slot), box_scale(slot));
    if (closed(slot)) {
        canvas.sprite(Pic::offer_box, {}, {.scale = box_size, .alpha = 0.2 * alpha});
        return canvas.sprite(Pic::padlock, {}, {.scale = padlock_size, .alpha = 0.8 * alpha});
    }

    // An empty kept slot is a box like any other, with the picture of an empty place in it.
    const Offer& goods = offer(slot);
    canvas.sprite(Pic::offer_box, {}, {.scale = box_size, .tint = goods.frame_colour(), .alpha = 0.9 * alpha});
    draw_goods(canvas, goods, alpha);
    if (goods.is_gear()) draw_gear_labels(canvas, goods, alpha);
    // The boxes pop up only once the board has faded in, and their prices with them.
    if (goods.cost > 0) draw_price(canvas, {82, 66}, goods.cost, 4 * std::sin(2 * atime + slot), alpha);

    // Nested in the slot's own scope and opened last, so it moves the caption and nothing else.
    const auto bobbing = placed(canvas, {0, 2 * std::sin(2 * atime + slot)});
    slots_[slot].caption.draw(canvas, alpha);
}

void sys_choose::draw_keep_button(Canvas& canvas, int column) const {
    const int button = btn_keep + column;
    if (!has_button(button)) return;
    // The keep buttons leave within 10 ticks of closing, rising as they fade: at anit 5 they are
    // 25 higher, at half their opacity.
    const double gone = clamp01(anit / 10.0);
    const Vec2 at = button_at(button) + Vec2{0, 3 * std::sin(3 * atime + column) - 50 * gone};
    const double opacity = (can_keep(column) ? 1 : 0.3) * (1 - gone) * alpha;
    draw_button(canvas, Pic::btn_keep, cap_keep, at, buttons_.scale(button), opacity);
}

void sys_choose::draw_buttons(Canvas& canvas) const {
    // Falls from 200 to 0 as the board fades in, and grows again on closing. It moves the pictures
    // alone; the places in buttons_ stay put.
    const double away = 200 * (1 - sinpro(alpha));
    const auto slide_in = [&](Button button, Pic picture, Caption caption, Vec2 from, double opacity) {
        draw_button(canvas, picture, caption, button_at(button) + from * away, buttons_.scale(button), opacity);
    };
    slide_in(btn_boss_line, Pic::btn_boss_line, cap_details, {0, -1}, alpha);
    slide_in(btn_leave, Pic::btn_exit, cap_leave, {1, 0}, alpha);
    if (!has_button(btn_refresh)) return;

    const double opacity = sold_out() ? 0.3 * alpha : alpha;
    slide_in(btn_refresh, Pic::btn_refresh, cap_refresh, {-1, 0}, opacity);
    const double price = get_v2s(slot_regold);
    // draw_price takes the tag's right end. The tag is 46 wider than its text, so 84 plus the
    // text's width puts its left end 38 from the button's middle, however many digits there are.
    // The 0.46 must equal the scale inside draw_price, and subtracting away slides the tag in with
    // the button.
    const Vec2 tag{84 + text_width(Font::font, number_text(price)) * 0.46 - away, 0};
    draw_price(canvas, button_at(btn_refresh) + tag, price, 0, opacity);
}

void sys_choose::draw_title(Canvas& canvas) const {
    const ShopStyle& style = style_of(shop_type);
    // chest_drop equals the difference between the leave button's two heights in lay_out, 525 -
    // 295 = 230, so title and button keep their distance.
    const auto local = placed(canvas, {screen_centre.x, shop_type == store_chest ? chest_drop : 0});
    canvas.text(s_get_str(txt_shop, style.name), {0, 276 + 3 * std::sin(2 * atime)},
                {.scale = 1.4, .colour = style.colour, .alpha = alpha});
    canvas.text(s_get_str(txt_shop, cap_hold_for_details), {0, 319}, {.scale = 0.52, .colour = cream, .alpha = alpha});
}

void sys_choose::draw_worn_outfit(Canvas& canvas) const {
    // The outfit goes on the hero's side: pdir 1 gives 580. draw_levels takes the other corner,
    // where the coming-boss button is.
    const auto local = placed(canvas, {corner_middle(pdir != 0), -200 * (1 - sinpro(alpha))});
    for (const double rule : {131, 185}) {
        canvas.line({-corner_reach, rule}, {corner_reach, rule}, 2, cream, 0.3 * alpha);
    }
    for (const Passage& text : worn_) text.draw(canvas, alpha);
}

void sys_choose::draw_levels(Canvas& canvas) const {
    const auto local = placed(canvas, {corner_middle(pdir == 0), -200 * (1 - sinpro(alpha))});
    const auto line = [&](double top, const std::string& text, Colour colour) {
        canvas.text(text, {0, top}, {.scale = 0.54, .colour = colour, .alpha = alpha, .fit = 2 * corner_reach});
    };
    const auto s_buylevel = [&](double top, Caption caption, Tier level) {
        line(top, fmt::format("{}{}", s_get_str(txt_shop, caption), tier_letter(level)), tier_colour(level));
    };
    s_buylevel(88, cap_gun_level, purchase_level(Gear::guns));
    s_buylevel(111, cap_outfit_level, purchase_level(Gear::outfits));

    const double attack = get_v2s(slot_atk);
    line(134, "当前攻击力:" + number_text(attack), attack >= 500 ? col_red : s_get_color(whole(attack / 100)));
}

void sys_choose::draw_hold_bar(Canvas& canvas) const {
    const std::optional<int> slot = buttons_.pressed();
    // Hides the bar for the first two ticks, so a quick tap doesn't flash it. The 1.0 avoids
    // integer division: 10 of 20 ticks fill half.
    if (!slot || info_n <= 2) return;
    draw_bar(canvas, Box::around(button_at(*slot) - Vec2{0, 104}, 75, 6), 1.0 * info_n / hold_ticks,
             {.empty = colours::white, .full = colours::white, .alpha = alpha});
}

void sys_choose::draw_coming_bosses(Canvas& canvas) const {
    // bossline_alpha trails bossline by some ticks, so the list goes on being drawn while it fades
    // out after a tap.
    const double opacity = bossline_alpha * alpha;
    if (opacity <= 0) return;
    draw_black_bg(canvas, 0.85 * opacity);
    s_draw_bossline(canvas, 550, opacity);
    canvas.text(fmt::format("杀敌数:{}", current_floor()), {360, 300},
                {.font = Font::font, .colour = col_yellow, .alpha = opacity});
    canvas.text("点击任意位置返回", {360, 850}, {.scale = 0.75, .colour = cream, .alpha = opacity});

    const double scale = buttons_.scale(btn_bag) / at_rest;
    canvas.sprite(Pic::spr_ui_longbtn, button_at(btn_bag), {.scale = scale, .alpha = opacity});
    canvas.text("装备详情", button_at(btn_bag), {.scale = scale, .alpha = opacity});
}

void sys_choose::draw_free_gold(Canvas& canvas) const {
    if (!offers_free_gold()) return;
    const Vec2 at = button_at(btn_free_gold);
    const double scale = buttons_.scale(btn_free_gold);
    // Drawn before the button so that it lies behind. Its angle gains 1 each tick, 50 times
    // atime's 0.02.
    canvas.sprite(Pic::rune_halo, at,
                  {.scale = halo_size * scale, .angle = 50 * atime, .tint = col_gold, .alpha = alpha});
    draw_button(canvas, Pic::btn_free_gold, cap_free_gold, at, scale, alpha);
}

}  // namespace td
