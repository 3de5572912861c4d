/*
 * Shows what the hero carries in a run: the outfit in the middle, a gun at each side and the
 * treasures as bubbles. `on_create` copies the loadout into the bag, and drawing works from that
 * copy. `step` moves `alpha` between 0 and 1, and nearly all positions, sizes and fades in `draw`
 * derive from it. Clicks count only while `alpha` is exactly 1 and nothing lies on top. Closing
 * just changes the state; `step` destroys the bag once it has faded out.
 */
#include "hub/screens/bag.h"

#include <fmt/core.h>

#include "assets/pictures.h"
#include "frame/depths.h"
#include "frame/dialog.h"
#include "frame/easing.h"
#include "frame/slots.h"
#include "frame/sound.h"
#include "hub/heroes/abilities.h"
#include "hub/heroes/roster.h"
#include "hub/screens/captions.h"
#include "hub/screens/gun_card.h"
#include "hub/screens/info_card.h"
#include "run/catalogue.h"
#include "run/controller.h"
#include "run/hero/player.h"

namespace td {
namespace {

// The title's index in `txt_star`.
constexpr int bag_title = 40;
constexpr Vec2 ring_centre{360, 500};
constexpr double ring_size = 1.4;
constexpr double plate_size = 1.5;
constexpr double figure_size = 0.55;
constexpr double fade_step = 0.05;  ///< Of `alpha`, a tick, as the bag opens and closes.

/// What the collection's levels add, in percent.
struct LevelBonuses {
    int block = 0;
    std::array<int, 2> critical{};
};

// A piece that isn't owned has level -1, which would lower the bonus; it counts as 0, as does an
// id outside the array.
int level_of(const Levels& levels, int id) { return within(id, 0, levels.size() - 1) ? std::max(levels[id], 0) : 0; }

// A hero in the room is asked first, with gun levels looked up by the ids of the carried guns.
// Without one, the levels kept by the run stand in.
LevelBonuses level_bonuses(const system& run) {
    const player* const hero = find<player>();
    if (hero == nullptr) return {run.out_lv, {std::max(run.gun_lv, 0), std::max(run.gun_lv2, 0)}};
    return {hero->outfit_block(), {level_of(hero->db_gun, run.gun1), level_of(hero->db_gun, run.gun2)}};
}

// Returns a copy, from the hero if there is one, else from the run; with neither, the counts are
// empty.
ItemCounts carried_items() {
    if (const player* const hero = find<player>()) return hero->db_item;
    const system* const run = find<system>();
    return run != nullptr ? run->db_item : ItemCounts{};
}

// The line break goes in only when both pieces are worn, so a single bonus leaves no blank line.
std::string piece_lines(int head, int body) {
    std::string lines = head > 0 ? head_bonus_line(head) : "";
    if (head > 0 && body > 0) lines += '\n';
    return body > 0 ? lines + body_bonus_line(body) : lines;
}

/// The hero in its outfit's pieces, or bare.
Portrait figure_of(int body, int head) {
    // Each piece falls back on its own, so an outfit's head can sit on the hero's bare body.
    const HeroLook bare = get_hero_spr(game().g_hero);
    return {head > 0 ? outfit_head(head) : bare.head, body > 0 ? outfit_body(body) : bare.body};
}

}  // namespace

void ui_bag::on_create() {
    depth = depths::screens;
    alpha = 0;
    snd_play(UiSound::window_opens);
    buttons_.s_ui_btn_set(btn_close, {360, 1230}, 60);
    buttons_.s_ui_btn_set(btn_figure, {360, 1050}, 100);
    buttons_.s_ui_btn_set(btn_first_gun, {150, 1050}, 100);
    buttons_.s_ui_btn_set(btn_second_gun, {570, 1050}, 100);
    bubble_timer_.set(8);

    read_loadout();
    // Has to follow `read_loadout`, which fills in the body and head ids used here.
    figure_ = figure_of(out1, out2);
}

// The plate and the figure on it slide in at their own sizes; the rings grow from nothing to theirs.
void ui_bag::expect(Canvas& canvas) {
    // The sizes announced here are those that `draw` uses, so a change to one has to reach the
    // other.
    const system* const run = find<system>();
    if (run == nullptr) return;
    const Portrait figure = figure_of(run->out1, run->out2);
    canvas.expect(figure.head, 0, figure_size);
    canvas.expect(figure.body, 0, figure_size);
    canvas.expect(Pic::info_plate, 0, plate_size);
    // The first step raises `alpha` to `fade_step`, so the rings' smallest visible size is 1.4 *
    // sinpro(0.05), and they end at 1.4.
    for (const int frame : {0, 1}) canvas.expect(Pic::bag_ring, frame, ring_size * sinpro(fade_step), ring_size);
}

void ui_bag::read_loadout() {
    const system* const run = find<system>();
    if (run == nullptr) return;

    const LevelBonuses bonuses = level_bonuses(*run);
    const double attack = get_v2s(slot_atk);
    // The current attack already includes the first gun's, so that share is taken out before the
    // second gun's goes in: 50 in all with guns of 20 and 35 shows 50 - 20 + 35 = 65.
    const double attack_after_swap = attack - gun_stats(run->gun1).attack + gun_stats(run->gun2).attack;
    // The critical rate without level bonuses is common to both guns; each then adds the bonus of
    // its own level.
    const double critical = get_sp_ability(RunAbility::critical);
    out1 = run->out1;
    out2 = run->out2;
    block_ = get_sp_ability(RunAbility::block) + bonuses.block;
    guns_ = {{{run->gun1, attack, critical + bonuses.critical[0]},
              {run->gun2, attack_after_swap, critical + bonuses.critical[1]}}};
}

void ui_bag::run_timers() {
    if (bubble_timer_.tick()) bubbles_.blow(carried_items());
}

void ui_bag::step() {
    // The back key puts the whole bag away, a card opened from it too; only a message box keeps the key to itself.
    if (!closing() && !exists<ui_info>() && input().back_pressed) close();
    // Worked out after the back key is handled, so a bag that starts closing in this tick takes no
    // more clicks.
    const bool on_top = !closing() && !exists<par_info>() && !exists<ui_info>();

    // Opening takes about 20 ticks and closing about 17.
    alpha = closing() ? SC_V_TO(alpha, 0, 0.06) : SC_V_TO(alpha, 1, fade_step);
    if (closing() && alpha == 0) return destroy();

    // A card or message box on top stops the clicks, but `animate` below goes on.
    const bool listening = on_top && alpha == 1;
    bubbles_.step(listening);
    if (const auto clicked = buttons_.track(listening)) click(static_cast<Button>(*clicked));
    if (alpha == 1) animate();
}

// Runs only while the bag is fully open, so the swaying and the captions stand still during both
// fades.
void ui_bag::animate() {
    buttons_.pop_in();
    atime += 0.03;
    // The absolute value keeps the rings turning one way, at a changing pace of 0 to 1 degree a
    // tick.
    angle += std::abs(std::sin(atime));
    // The range of 1.5 staggers the captions over 30 ticks: the figure's use 0 to 1, the first 20
    // ticks, and the guns' use 0.5 to 1.5, the last 20.
    waves_ = SC_V_TO(waves_, 1.5, 0.05);
}

void ui_bag::click(Button button) {
    if (button == btn_close) return close();
    // With single pieces there is no set to open a card for, so the click ends here, before the
    // sound.
    if (button == btn_figure && !wears_a_set()) return;

    SC_Sound(Sound::ui_back, 1.3);
    if (button == btn_figure) {
        open_outfit_card(out1);
    } else {
        // The subtraction needs the two gun buttons to be consecutive and in the order of `guns_`.
        open_gun_card(guns_[button - btn_first_gun].id);
    }
}

void ui_bag::close() {
    SC_Sound(Sound::ui_back, 0.6);
    pp = State::closing;
}

void ui_bag::draw(Canvas& canvas) {
    const auto screen = canvas.on_screen();
    const double shown = sinpro(alpha);
    draw_black_bg(canvas, 0.8 * alpha);
    draw_rings(canvas, shown);
    draw_title(canvas, shown);
    {
        // The plate rises from 1300 to 850 as `shown` goes from 0 to 1. The figure and the guns
        // are drawn inside this transform, so their coordinates are relative to the plate and move
        // with it.
        const auto plate = canvas.transformed({.origin = {0, 1300 - 450 * shown + 5 * std::sin(atime)}});
        canvas.sprite(Pic::info_plate, {22.5, 0}, {.scale = plate_size, .alpha = shown});
        draw_figure(canvas, shown);
        draw_gun(canvas, btn_first_gun, shown);
        draw_gun(canvas, btn_second_gun, shown);
    }
    canvas.sprite(Pic::spr_ui_btn, buttons_.at(btn_close) + Vec2{0, 8 * std::sin(4 * atime) - 4},
                  {.frame = face_close, .scale = buttons_.scale(btn_close), .alpha = shown});
    // While closing, the bubbles fade three times as fast: at an `alpha` of 2/3 the value is
    // already 0. On opening they are given full strength from the start.
    bubbles_.draw(canvas, closing() ? 3 * alpha - 2 : 1);
}

void ui_bag::draw_rings(Canvas& canvas, double shown) const {
    const double size = ring_size * shown;
    // Opening adds one whole turn, so the rings arrive at the same angle as `angle` alone and go
    // on without a jump.
    const double turn = angle + 360 * shown;
    canvas.sprite(Pic::bag_ring, ring_centre, {.scale = size, .angle = turn, .alpha = shown});
    canvas.sprite(Pic::bag_ring, ring_centre, {.frame = 1, .scale = size, .angle = turn, .alpha = shown});
    if (alpha < 1) return;

    const double pulse = std::sin(2 * atime);
    canvas.sprite(Pic::bag_ring, ring_centre, {.frame = 1, .scale = size, .angle = -turn});
    // The pulse takes the size from 1 to 1.8, and the ring is faintest, at 0.4, at both extremes.
    canvas.sprite(Pic::bag_ring, ring_centre,
                  {.frame = 1, .scale = size + 0.4 * pulse, .angle = turn, .alpha = 1 - std::abs(0.6 * pulse)});
}

void ui_bag::draw_title(Canvas& canvas, double shown) const {
    // Slides down from -120, above the screen, to 50, then sways by up to 5.
    const Vec2 at{screen_centre.x, 170 * shown - 120 + 5 * std::sin(atime / 2)};
    canvas.text(s_get_str(txt_star, bag_title), at, {.scale = 1.2, .alpha = shown});
    canvas.text("(点击图标查看详情)\n(长按宝物查看详情)", at + Vec2{0, 68},
                {.font = Font::t_font, .scale = 1.1, .colour = colours::silver, .alpha = shown});
}

void ui_bag::draw_figure(Canvas& canvas, double shown) const {
    // While pressed, the figure grows and pales; the button's own area doesn't change.
    const bool held = buttons_.pressed() == btn_figure;
    draw_portrait(canvas, figure_, {360, 246},
                  {.scale = held ? 0.64 : figure_size,
                   .nod = std::abs(3 * std::sin(3 * atime)),
                   .alpha = held ? 0.7 * shown : shown});

    const double wave = sinpro(clamp01(waves_));
    // The captions part as they appear: this one rises from 310 to 280, while the block rate sinks
    // from 30 to 50.
    const Vec2 caption{360, 310 - 30 * wave};
    canvas.text(fmt::format("格挡率:{}%", number_text(block_)), {360, 30 + 20 * wave},
                {.scale = 0.7, .alpha = shown * wave});
    if (wears_a_set()) {
        canvas.text(bracketed(txt_name_sp, out1), caption,
                    {.scale = 0.9, .colour = outfit_colour(out1), .alpha = shown * wave});
    } else {
        // The arguments are head, then body, so the second id goes first.
        canvas.text(piece_lines(out2, out1), caption,
                    {.font = Font::t_font, .scale = 1.05, .alpha = shown * wave, .fit = 285});
    }
}

void ui_bag::draw_gun(Canvas& canvas, Button button, double shown) const {
    const CarriedGun& gun = guns_[button - btn_first_gun];
    // The side mirrors the whole layout: columns at 142 and 578, rotation by 90 or -90 degrees,
    // and a negative horizontal scale that flips the left gun.
    const double side = button == btn_first_gun ? -1 : 1;
    const double wave = sinpro(clamp01(waves_ - 0.5));
    const double faded = shown * wave;
    const bool held = buttons_.pressed() == button;
    const double size = held ? 0.7 : 0.56;
    const double column = screen_centre.x + side * 218;

    // Each gun starts 60 further out and slides in to its column as `wave` reaches 1.
    draw_centred(canvas, s_getgun(gun.id), {column + side * 60 * (1 - wave), 190},
                 {.scale = {side * size, size}, .angle = -90 * side, .alpha = held ? 0.7 * faded : faded});
    canvas.text(fmt::format("攻击:{}\n暴击率:{}%", number_text(gun.attack), number_text(gun.critical)),
                {column, 66 + 20 * wave}, {.scale = 0.7, .alpha = faded, .fit = 190});
    // Unlike the dictionary and the gun card, the bag names the starting gun in its tier's colour too.
    canvas.text(bracketed(txt_gun_name, gun.id), {column, 310 - 30 * wave},
                {.scale = 0.7, .colour = tier_colour(gun_tier(gun.id)), .alpha = faded, .fit = 140});
}

}  // namespace td
