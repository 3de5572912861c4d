/*
 * Presents an outfit, a boss or an item on a stage that seems to turn in depth, though everything
 * is drawn flat. `on_create` picks a `present_*` method by kind, which fills in the colour,
 * portrait and texts; after that the drawing hardly cares which kind it shows. Each step turns
 * pointer or tilt input into `turn_`, and the panels, pedestal, figure and stars all shift by that
 * one value, which is what makes them look like a single scene. A press and release, or the back
 * key, starts the fade that ends in `destroy`.
 */
#include "hub/screens/info_card.h"

#include <fmt/core.h>

#include "assets/pictures.h"
#include "frame/depths.h"
#include "frame/easing.h"
#include "frame/ids.h"
#include "hub/heroes/souls.h"
#include "hub/screens/captions.h"

namespace td {
namespace {

constexpr int star_count = 100;

// On a panel, before it is laid into perspective.
constexpr Vec2 panel_size{330, 400};
// Starts at 110 to leave room for the name, which `draw_panels` centres at a height of 72.
constexpr Box rules_box{20, 110, 310, 370};

constexpr double panel_outer_top = 310;
// Higher than the outer top, so both panels climb towards the seam between them.
constexpr double panel_inner_top = 200;
constexpr double swing = 120;  ///< How far a full turn moves the panels' inner edges and the pedestal's corners.

// Starts with two line breaks, since it is appended to the item's story and needs an empty line in
// between.
std::string soul_count_lines() {
    const int souls = hero_soul_num();
    return fmt::format("\n\n-已收集 {} 个灵魂-\n-再收集 {} 个灵魂提升伤害-", souls, hero_soul_next(souls));
}

// Three corners settle an affine map, and the fourth follows. The lower left corner lies straight
// below the upper left, so the sides stay upright and the panel is sheared, not turned. From (10,
// 310) to (348, 200), the bottom edge runs from (10, 710) to (348, 600).
Affine panel_between(Vec2 top_left, Vec2 top_right) {
    return Affine::onto(panel_size, top_left, top_right, top_left + Vec2{0, panel_size.y});
}

}  // namespace

ui_3dinfo& open_outfit_card(int outfit) { return create<ui_3dinfo>({}, ui_3dinfo::Kind::outfit, outfit); }
ui_3dinfo& open_boss_card(int boss) { return create<ui_3dinfo>({}, ui_3dinfo::Kind::boss, boss); }
ui_3dinfo& open_item_card(int item) { return create<ui_3dinfo>({}, ui_3dinfo::Kind::item, item); }

void ui_3dinfo::on_create() {
    depth = depths::cards;
    alpha = 0;
    tilt_x = {input().tilt.x, 0.08};
    tilt_y = {input().tilt.y, 0.05};
    for (int star = 0; star < star_count; ++star) stars_.push_back(ui_bg_star::at_random());

    switch (kind) {
        case Kind::outfit: return present_outfit();
        case Kind::boss: return present_boss();
        case Kind::item: return present_item();
    }
}

void ui_3dinfo::present_outfit() {
    cc = outfit_colour(type);
    portrait_ = outfit_portrait(type);
    // A sixth of the usual 0.03, so these two sets barely swell as they breathe.
    if (type == outfit::cat_girl || type == outfit::sharpshooter) bs_breath = 0.005;
    const std::string rules =
        fmt::format("{}\n{}\n\n{}", head_bonus_line(type), body_bonus_line(type), s_get_str(txt_extra_sp, type));
    write_panels(bracketed(txt_name_sp, type), rules, s_get_str(txt_out_detail, type));
}

void ui_3dinfo::present_boss() {
    cc = type <= 10 ? colours::silver : boss_colour(type);
    portrait_ = boss_portrait(type);
    add_s = 1.7;
    write_panels(bracketed(txt_boss_sp, type), s_get_str(txt_boss_dec, type), s_get_str(txt_boss_info, type));
}

void ui_3dinfo::present_item() {
    cc = item_colour(type);
    portrait_ = item_portrait(type);
    add_s = 2;
    // A string of its own, because the soul counts may be appended. They are taken once here and
    // don't change while the card is open.
    std::string story(s_get_str(txt_item_info, type));
    if (type == item::soul_pearl) story += soul_count_lines();
    write_panels(bracketed(txt_item_name, type), item_effect(type), story);
}

// `name_` and `story_` are strings and copy what they are given. They have to, as callers pass
// views of locals, such as the `story` of `present_item`, that are gone when the caller returns.
void ui_3dinfo::write_panels(std::string_view name, std::string_view rules, std::string_view story) {
    name_ = name;
    rules_ = {rules, rules_box, {.font = Font::t_font, .scale = kind == Kind::outfit ? 1.25 : 1.45, .spacing = 27}};
    story_ = story;
}

void ui_3dinfo::step() {
    listen();
    alpha = SC_V_TO(alpha, closing() ? 0 : 1, 0.1);
    // Tested after `alpha` has moved, so a card that has just opened, with `alpha` still 0, isn't
    // taken for one that has faded out unless it is already closing.
    if (closing() && alpha == 0) return destroy();

    anitime += 0.1;
    // A reading of exactly zero on both axes stands for a device without a sensor. The choice is
    // made anew each step, and both ways ease the same `lean_`, so a change between them doesn't
    // jump.
    const bool has_tilt_sensor = input().tilt != Vec2{};
    has_tilt_sensor ? follow_tilt() : follow_pointer();
    for (ui_bg_star& star : stars_) closing() ? star.fade_out() : star.drift(turn_);
}

// `press` remembers that a press was seen since the card opened. When the card is opened by a
// finger still held down, the release of that finger finds `press` false and is ignored; the next
// press sets it, and its release closes the card. Nothing sets the state back, so closing can't be
// undone.
void ui_3dinfo::listen() {
    press = press || input().pointer().pressed;
    if (input().back_pressed || (press && input().pointer().released)) pp = State::closing;
}

void ui_3dinfo::follow_pointer() {
    lean_ = SC_VS_TO(lean_, input().pointer().at - screen_centre);
    // Dividing by the centre's coordinates turns the offset into a share of half the screen: a
    // lean of half `screen_centre.x` gives 0.5. `lean_` starts at `screen_centre` itself, a turn
    // near 1 on both axes, and eases in from there.
    turn_ = {std::clamp(lean_.x / screen_centre.x, -1.0, 1.0), std::clamp(lean_.y / screen_centre.y, -1.0, 1.0)};
}

void ui_3dinfo::follow_tilt() {
    lean_ = SC_VS_TO(lean_, Vec2{tilt_x.follow(input().tilt.x), tilt_y.follow(input().tilt.y)} * 100);
    // Sideways tilt counts five times as much as the other axis. A filtered tilt of 0.1 on both
    // gives a lean of 10 on each, and so a turn of 0.5 across but 0.1 up or down.
    turn_ = {std::clamp(lean_.x / 20, -1.0, 1.0), std::clamp(lean_.y / 100, -1.0, 1.0)};
}

void ui_3dinfo::draw(Canvas& canvas) {
    const auto screen = canvas.on_screen();
    draw_black_bg(canvas, 0.9 * alpha);
    draw_stars(canvas, false);
    {
        // Shifts the whole stage up or down. The block ends the shift before the near stars are
        // drawn, which take `turn_` as an argument instead.
        const auto stage = canvas.transformed({.origin = {0, 100 * turn_.y}});
        draw_panels(canvas);
        draw_pedestal(canvas);
        draw_figure(canvas);
    }
    draw_stars(canvas, true);
}

// `draw` calls this once behind the stage and once in front. The comparison puts each star in
// exactly one of the two passes.
void ui_3dinfo::draw_stars(Canvas& canvas, bool near_ones) const {
    for (const ui_bg_star& star : stars_) {
        if (star.is_near() == near_ones) star.draw(canvas, turn_, cc);
    }
}

void ui_3dinfo::draw_panels(Canvas& canvas) const {
    // Moving the seam widens one panel and narrows the other, which reads as a turn. With the
    // centre at 360 and a turn of 1 the seam is at 480: the left panel spans 10 to 468 and the
    // right one 492 to 710.
    const double seam = screen_centre.x + swing * turn_.x;
    const double faces = 0.7 * alpha;
    const SpriteStyle plate{.tint = cc, .alpha = faces};
    {
        // Confined to its block so that the left panel's map has ended before the right one's
        // begins.
        const auto left = canvas.transformed(panel_between({10, panel_outer_top}, {seam - 12, panel_inner_top}));
        canvas.sprite(Pic::info_panel, {}, plate);
        canvas.text(name_, {panel_size.x / 2, 72},
                    {.scale = 1.1, .colour = mix(cc, colours::white, 0.5), .alpha = faces, .fit = 280});
        rules_.draw(canvas, faces);
    }
    const auto right = canvas.transformed(panel_between({seam + 12, panel_inner_top}, {710, panel_outer_top}));
    canvas.sprite(Pic::info_panel, {}, plate);
    canvas.text(story_, panel_size * 0.5,
                {.font = Font::t_font, .scale = {1.25, 1.35}, .alpha = faces, .spacing = 30, .fit = 290});
}

// The top is a diamond whose left and right corners stay put while the back and front ones slide
// in opposite directions. With the centre at 360, a turn of 0.5 puts the back at 420 and the front
// at 300. The two sides that meet at the front corner hang 230 below it; the back ones would be
// hidden and aren't drawn.
void ui_3dinfo::draw_pedestal(Canvas& canvas) const {
    constexpr Vec2 left{60, 900};
    constexpr Vec2 right{660, 900};
    constexpr Vec2 down{0, 230};
    const Vec2 back{screen_centre.x + swing * turn_.x, 770};
    const Vec2 front{screen_centre.x - swing * turn_.x, 1030};
    // Mixes in more ink for a higher `shade`. The top gets 0, the left side 0.2 and the right side
    // 0.45, as if lit from the upper left.
    const auto lit = [&](double shade) { return mix(mix(colours::white, cc, 0.6), colours::ink, shade); };

    canvas.sprite_quad(Pic::pedestal_plate, {left, back, right, front}, {.tint = lit(0), .alpha = alpha});
    canvas.sprite_quad(Pic::pedestal_plate, {left, front, front + down, left + down},
                       {.frame = 1, .tint = lit(0.2), .alpha = alpha});
    canvas.sprite_quad(Pic::pedestal_plate, {front, right, right + down, front + down},
                       {.frame = 1, .tint = lit(0.45), .alpha = alpha});
}

void ui_3dinfo::draw_figure(Canvas& canvas) const {
    constexpr Vec2 feet{360, 912};
    const double slide = 12 * turn_.x;
    // Mirrors the figure when it slides one way, so it changes the side it faces as the turn
    // passes 0.
    const double facing = slide > 0 ? -1 : 1;
    const double wave = std::sin(anitime);
    Pose pose{.scale = {facing * add_s, add_s},
              .breath = wave * bs_breath,
              .nod = std::abs(2 * wave) + 1,
              .tint = colours::dark_grey,
              .alpha = alpha};

    // A dark copy stays behind as the figure slides, and reads as the edge of a cardboard cut-out.
    draw_portrait(canvas, portrait_, feet, pose);
    // Narrows the front copy in proportion to the slide, so that the dark one shows at its edge:
    // for a body 120 wide and a slide of 12 the factor is 0.9. Both copies share the same breath
    // and nod, or they would come apart.
    pose.scale.x *= 1 - std::abs(slide) / info(portrait_.body).width;
    pose.tint = colours::white;
    draw_portrait(canvas, portrait_, feet - Vec2{slide, 0}, pose);
}

}  // namespace td
