/*
 * Lets the player leaf through the heroes, and draws the shown one on its dais with ring, extras
 * and buttons. `hero` holds what is stored about that hero and `panel` displays it; browsing
 * reloads the first and restarts the second's ornaments. The shown hero and the chosen one are
 * separate: browsing leaves the choice alone until `choose_or_unlock` takes an unlocked hero. For
 * a locked one it only asks, and the answer goes to the hub. Call `open` before the rest, since it
 * loads the first hero.
 */
#include "hub/theatre/heroes/hero_floor.h"

#include <fmt/format.h>

#include "assets/pictures.h"
#include "frame/effects/particles.h"
#include "frame/game.h"
#include "frame/ids.h"
#include "hub/heroes/roster.h"
#include "hub/screens/info_card.h"
#include "hub/theatre/mascot/mascot.h"
#include "hub/theatre/theatre.h"
#include "run/catalogue.h"
#include "runtime/canvas.h"

namespace td {
namespace {

constexpr Vec2 dais{360, 2300};
constexpr Vec2 ring_centre{360, 2200};
constexpr double hero_sprs = 0.7;

void throw_confetti() {
    burst(_p_ui, _p_title_t, {Box::around(ring_centre - Vec2{0, 7.5}, 15, 7.5)}, 70);
    emit(_p_ui, _p_title_t, ring_centre, 70);
    emit(_p_ui, _p_circle_t, ring_centre, 2);
}

void draw_element_runes(Canvas& canvas, Vec2 neck, const Look& look) {
    constexpr int first_element_face = 11;
    constexpr auto places = std::to_array<Vec2>({{-125, -90}, {125, -90}, {-160, 5}, {160, 5}});
    // The element also indexes `places`, so these values must stay within 0 to 3. Each rune bobs
    // at its own speed.
    for (int element = elem_wind; element <= elem_fire; ++element) {
        const double wave = std::sin((2 + 0.4 * element) * look.atime + element);
        canvas.sprite(Pic::rune, neck + places[element] + Vec2{0, 10 * wave},
                      {.frame = first_element_face + element, .scale = 0.65 + 0.05 * wave});
    }
}

void draw_hanging_puppet(Canvas& canvas, Vec2 neck, const Look& look) {
    const double swing = std::sin(2 * look.atime);
    const Vec2 at = neck + Vec2{-140 + 20 * swing, -30};
    // The string's upper end stays put while the puppet swings 20 to either side, so the string
    // slants with it.
    canvas.line({neck.x - 140, 1950}, at, 2, colours::white, 0.3);
    canvas.sprite(item_picture(item::stand_in_puppet), at, {.scale = 1.3, .angle = 4 * swing});
}

}  // namespace

void HeroFloor::open() {
    // A hero without a stored lock counts as locked, so the cube is unlocked before it may be
    // loaded below.
    SC_INI_W(numbered_key("hero_islock", hero_cube), 0);
    // An arcade run may have left the league's hero there. A stored id that is no hero to choose plays the cube.
    const int stored = whole(SC_INI_R("g_hero", hero_cube));
    game().g_hero = within(stored, 0, hero_max - 1) ? stored : hero_cube;
    hero.rest_hero_spr(game().g_hero);
}

void HeroFloor::browse(int step) {
    SC_Sound(Sound::ui_pop, 0.8);
    // Adding `hero_max` keeps the remainder from going negative: with 10 heroes, -1 from hero 0
    // gives 9. A step may go back by `hero_max` at most.
    hero.rest_hero_spr((hero.hero_id + step + hero_max) % hero_max);
    panel.restart_ornaments();
    read_out_abilities();
}

void HeroFloor::choose_or_unlock(const sys_level& hub) {
    if (!hero.hero_islock) {
        SC_Sound(Sound::title_gun, 1.3);
        hero.choose();
        return throw_confetti();
    }
    // A reference, because the title, the buttons and the receiver of the answer are set on the
    // dialog itself after it is called up.
    auto& box =
        s_call_info(info_two_choice, fmt::format("\n星星解锁:{}\n是否解锁该英雄？", get_hero_cost(hero.hero_id)));
    box.text_title = fmt::format("解锁英雄：{}", get_hero_name(hero.hero_id));
    box.btntext = {"星星解锁", ""};
    box.answers_to(hub, back_hero_unlock);
}

void HeroFloor::toggle_panel() {
    SC_Sound(Sound::ui_keep, 1.2);
    panel.show_ability = !panel.show_ability;
    panel.restart_ornaments();
    // Comes after the flip, so the mascot speaks when the panel opens and stays silent when it
    // closes.
    read_out_abilities();
}

void HeroFloor::open_item() const {
    open_item_card(signature_item(hero.hero_id));
    SC_Sound(Sound::ui_open, 1.3);
}

void HeroFloor::read_out_abilities() const {
    if (panel.show_ability) talvio_talk(300, get_hero_ablity_info(hero.hero_id));
}

void HeroFloor::tick(double atime) {
    // The step is never negative, so the ring slows down and speeds up but doesn't turn back.
    ani_ang += std::abs(std::sin(atime)) / 7;
    panel.tick(hero, atime);
}

void HeroFloor::draw_hero(Canvas& canvas, Colour hue, const Look& look) const {
    const HeroLook pictures = get_hero_spr(hero.hero_id);
    // One scaled body height above the dais: a body 200 high puts the neck at 2160. Taller heroes
    // thus reach higher from the same ground.
    const Vec2 neck = dais - Vec2{0, info(pictures.body).height * hero_sprs};
    const Colour shade = hero.hero_islock ? colours::grey : colours::white;
    const double breath = std::sin(3 * look.atime);
    // Breathing changes only the width, from 0.665 to 0.735 for an ordinary body. A change in
    // height would part the body from the neck or the dais.
    const double girth = pictures.tinted ? 0.8 * (1 + breath / 10) : hero_sprs * (1 + breath / 20);

    draw_ring(canvas, look);
    if (hero.hero_id == hero_element) draw_element_runes(canvas, neck, look);
    if (hero.hero_id == hero_puppeteer) draw_hanging_puppet(canvas, neck, look);
    // A tinted body keeps its hue even while locked; then the grey head and the padlock show the
    // lock.
    canvas.sprite(pictures.body, neck, {.scale = {girth, hero_sprs}, .tint = pictures.tinted ? hue : shade});
    canvas.sprite(pictures.head, neck + Vec2{0, 1 + breath}, {.frame = 1, .scale = hero_sprs, .tint = shade});
    if (hero.hero_islock) {
        canvas.sprite(Pic::padlock, neck + Vec2{0, 25}, {.scale = 0.7, .alpha = std::abs(std::sin(2 * look.atime))});
    }
    draw_controls(canvas, look);
}

void HeroFloor::draw_ring(Canvas& canvas, const Look& look) const {
    constexpr std::array idle_turns{3, 2, -3};
    constexpr std::array chosen_turns{50, 45, -40};
    const double scale = hero.chosen() ? 0.9 : 1 + 0.08 * std::sin(3 * look.atime);
    for (int frame = 0; frame < std::ssize(idle_turns); ++frame) {
        // A chosen hero's ring turns steadily with time, and much faster. The third picture turns
        // against the other two.
        const double angle = hero.chosen() ? chosen_turns[frame] * look.atime : idle_turns[frame] * ani_ang;
        canvas.sprite(Pic::hero_ring, ring_centre, {.frame = frame, .scale = scale, .angle = angle});
    }
}

void HeroFloor::draw_controls(Canvas& canvas, const Look& look) const {
    const double beat = std::abs(std::sin(2 * look.atime));
    // The opacity drops by up to 0.7 on each beat. The limit matters when the floor itself is
    // faint: 0.5 - 0.7 would be negative.
    const Look blinking{look.buttons, look.atime, std::max(look.alpha - 0.7 * beat, 0.0)};
    // The opposite signs move the two arrows against each other, by up to 15.
    for (const auto& [button, inward] : {std::pair{HubButton::previous_hero, 1}, {HubButton::next_hero, -1}}) {
        const auto nudged = canvas.transformed({{inward * 15 * beat, 0}});
        draw_button(canvas, button, blinking);
    }
    // While the panel is open, it draws its own arrow at this button's place.
    if (!panel.show_ability) draw_long_button(canvas, HubButton::abilities, "查看能力", blinking);
    if (!hero.chosen()) draw_long_button(canvas, HubButton::choose_hero, hero.hero_islock ? "解锁" : "出战", look);
}

void draw_hero_bg(Canvas& canvas, const Look& look) {
    canvas.sprite(Pic::hero_floor, {0, 1900});
    for (const int side : {-1, 1}) {
        // The hedges stand at 135 and 585, the second mirrored, and sway out of step.
        canvas.sprite(Pic::hero_hedge, {dais.x + side * 225, dais.y + 20},
                      {.scale = {-side * 0.6, 0.6 + 0.03 * std::sin(2 * look.atime + side)}});
    }
}

}  // namespace td
