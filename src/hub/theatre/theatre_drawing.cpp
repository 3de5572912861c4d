/*
 * Draws the theatre's room from back to front, and announces pictures that are about to be needed.
 * The view's top decides which parts are drawn, then the arrows and the star counter go over them,
 * and the night wallpaper covers the whole while the room fades. The `expect` functions draw
 * nothing: they only tell the canvas what is coming.
 */
#include "assets/pictures.h"
#include "hub/screens/dictionary.h"
#include "hub/screens/settings_screen.h"
#include "hub/screens/wallpaper.h"
#include "hub/theatre/stage/bodies.h"
#include "hub/theatre/stage/scenery.h"
#include "hub/theatre/theatre.h"
#include "runtime/canvas.h"

namespace td {

void sys_level::draw(Canvas& canvas) {
    // At top 0 only the stage front is drawn, from 1280 on only the board and the hero floor, and
    // in between, say at 640, all three.
    if (stage_in_view()) draw_stage_front(canvas);
    if (view().top > 0) {
        draw_board(canvas);
        draw_hero_floor(canvas);
    }
    stops.draw_arrows(canvas, look());
    counter_.draw(canvas, look());
    if (show_phy) draw_physics_overlay(canvas);
    expect_what_a_press_opens(canvas);
    if (below(alpha, 1)) {
        // The room comes out of the night, and so does the show that the stage has begun behind it.
        if (pp == State::open) canvas.expect_unveiling();
        const auto screen = canvas.on_screen();
        // The wallpaper's strength is the rest of the room's alpha: at 0.3 the night is drawn at
        // 0.7.
        draw_night_wallpaper(canvas, 1 - alpha);
    }
}

void sys_level::expect(Canvas& canvas) {
    for (const Pic set :
         {Pic::theatre_tile, Pic::theatre_hangings, Pic::theatre_spotlight, Pic::stage_gallery, Pic::stage_apron,
          Pic::theatre_curtain, Pic::theatre_drape, Pic::theatre_valance, Pic::theatre_band}) {
        canvas.expect(set, 0, 1);
    }
    // Asked for apart from the loop because its height is 1.1 of its picture's, not 1.
    canvas.expect(Pic::theatre_back_curtain, 0, back_curtain_height);
}

// A button opens its screen as the press is let go, a frame or more later: the screen is asked for meanwhile.
void sys_level::expect_what_a_press_opens(Canvas& canvas) const {
    const std::optional<HubButton> pressed = buttons_.pressed();
    if (!pressed) return;
    switch (*pressed) {
        case HubButton::gun_book: return sys_dic::expect(canvas, sys_dic::Tab::guns);
        case HubButton::boss_book: return sys_dic::expect(canvas, sys_dic::Tab::bosses);
        case HubButton::outfit_book: return sys_dic::expect(canvas, sys_dic::Tab::outfits);
        case HubButton::settings: return ui_setting::expect(canvas);
        default: return;
    }
}

void sys_level::draw_stage_front(Canvas& canvas) {
    canvas.sprite(Pic::stage_apron, {0, 774});
    curtain.draw(canvas);
    if (shows.starting == show_training) shows.bonus.draw(canvas, look());
    promotions.draw(canvas, stage_colour(upbox_c));

    for (const HubButton button : {HubButton::gun_draw, HubButton::training, HubButton::outfit_draw}) {
        draw_button(canvas, button, look(), 3);
        // The price hangs from the fixed centre, so it stays still while its button bobs.
        draw_price(canvas, centre_of(button) - Vec2{0, 78}, show_price, look());
    }
    if (offers(HubButton::skip)) draw_button(canvas, HubButton::skip, look());
    if (offers(HubButton::gift)) draw_gift_button(canvas, look());
}

void sys_level::draw_board(Canvas& canvas) const {
    using enum HubButton;
    canvas.sprite(Pic::theatre_wall, {0, 1280}, {.tint = stage_colour(upbox_c)});
    canvas.sprite(Pic::theatre_board, {0, 1280});
    poster_.draw(canvas);

    // Only the fraction of `btime` counts. At 2.25 the garland has slid a quarter of a width, so
    // the copies start at -3/4 and 1/4 of a width and together leave no gap.
    const double slid = screen_width * (btime - std::floor(btime));
    for (const double left : {slid - screen_width, slid}) {
        // The dark copy is the garland's shadow. It sways between 4 and 12 pixels below the
        // garland and must be drawn before it.
        canvas.sprite(Pic::theatre_garland, {left, 1907 + 4 * std::sin(atime)}, {.tint = colours::ink, .alpha = 0.3});
        canvas.sprite(Pic::theatre_garland, {left, 1899});
    }
    for (const HubButton button : {gun_book, boss_book, outfit_book, mailbox, settings, manual, news}) {
        draw_button(canvas, button, look().faded(StarCounter::clearance(centre_of(button))));
    }
}

void sys_level::draw_hero_floor(Canvas& canvas) const {
    using enum HubButton;
    hero_floor.draw_hero(canvas, Colour::from_hsv(upbox_c, 200, 240), look());
    for (const HubButton button : {sign_in, question, tip, music}) draw_button(canvas, button, look(), 3);
    hero_floor.panel.draw_abilitybar(canvas, hero_floor.hero, look());
    // The exit's centre, at y 1330, lies on the board, so it's drawn after both the board and the
    // abilities panel.
    draw_button(canvas, exit, look());
}

}  // namespace td
