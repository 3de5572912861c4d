/*
 * Switches a run between playing and paused, with `GAME_STOP` as the state that both `step` and
 * `draw` follow. Pausing saves the time scale and switches off what would move regardless;
 * resuming puts both back. While paused, taps go to the menu's buttons, whose questions are
 * answered through `online()`. Screens opened from the menu make it deaf until they are gone.
 */
#include "run/screens/pause_menu.h"

#include <fmt/core.h>

#include "assets/pictures.h"
#include "combat/companions/companion.h"
#include "combat/enemy/bosses.h"
#include "combat/loot.h"
#include "frame/app.h"
#include "frame/easing.h"
#include "frame/effects/particles.h"
#include "frame/palette.h"
#include "frame/texts/texts.h"
#include "hub/screens/bag.h"
#include "hub/screens/settings_screen.h"
#include "online/net.h"
#include "run/controller.h"
#include "run/hero/player.h"
#include "run/loadout/loadout.h"
#include "run/screens/menu.h"
#include "run/tutorial.h"
#include "runtime/canvas.h"

namespace td {
namespace {

// clang-format off
/// By `Button`. The bag's is a long one, with its caption on it.
constexpr auto menu = std::to_array<MenuButton>({
    // centre    radius  picture                frame  caption  size
    {{360, 950}, 50,     Pic::sprite14_restart,  0,    21},
    {{560, 950}, 50,     Pic::spr_ui_btn,        2,    32},
    {{160, 950}, 50,     Pic::spr_ui_btn,        8,    38},
    {{ 50, 120}, 80,     Pic::spr_ui_btn,       13,    12,      0.8},
});
// clang-format on

constexpr Vec2 bag_button{360, 1120};
constexpr int pause_caption = 39;  ///< On the icon that pauses.
constexpr int gear_caption = 40;   ///< On the bag's button.

// The icon answers on release, not on touch. The back button and the game's going to the
// background ask for the same pause.
bool pause_requested() {
    const Touch& pointer = input().pointer();
    const bool icon_tapped = pointer.released && PauseMenu::on_icon(pointer.at);
    return icon_tapped || input().back_pressed || input().sent_to_background;
}

/// It stays as it is over the result, where a tap on it does nothing.
void draw_icon(Canvas& canvas) {
    constexpr Vec2 at{56, 104};
    constexpr Box pill = Box::around(at, 42, 21);
    canvas.rectangle(pill, {.colour = colours::ink, .alpha = 0.7, .corner = 21});
    canvas.rectangle(pill, {.colour = cream, .alpha = 0.6, .stroke = 2, .corner = 21});
    canvas.text(s_get_str(txt_star, pause_caption), at, {.scale = 0.65, .alpha = 0.9});
}

}  // namespace

// `lay_out` numbers the table's four buttons 0 to 3, and the bag takes the next number, 4. A row
// added to the table must therefore leave `btn_bag` last.
PauseMenu::PauseMenu() : buttons_(lay_out(menu, 1.1)) { buttons_.s_ui_btn_set(btn_bag, bag_button, 80); }

void PauseMenu::step() {
    // Tested first, so the back press that starts a pause isn't also read by `step_paused` in the
    // same step, where it would call `game_to_end`.
    if (game().GAME_STOP) return step_paused();
    if (pause_requested()) pause_if_allowed();
}

void PauseMenu::pause_if_allowed() {
    player* const hero = find<player>();
    // A request that comes at a wrong moment is dropped, not kept for later.
    if (hero == nullptr || !hero->alive() || guide_now() || game().g_save_pause || ui_isopen()) return;

    mirror_loadout(*hero);
    hero->switch_off();
    for (o_jj& ball : all<o_jj>()) ball.switch_off();
    for (o_gold& coin : all<o_gold>()) coin.switch_off();
    pause_particles(true);
    // Keeps the running speed instead of assuming 1: a run paused at 0.5 goes on at 0.5. Pausing
    // twice would store 0 here, which the `GAME_STOP` test in `step` prevents.
    SBS = std::exchange(game().GAME_SPEED, 0);
    game().GAME_STOP = true;
}

void PauseMenu::resume() const {
    // Makes a call outside a pause harmless; without it, an old `SBS` would overwrite the current
    // speed.
    if (!game().GAME_STOP) return;
    world().switch_all_on();
    pause_particles(false);
    game().GAME_SPEED = SBS;
    game().GAME_STOP = false;
}

void PauseMenu::step_paused() {
    if (ui_isopen()) return resume();

    // Keeps a tap or back press meant for the window on top from also working the menu beneath it.
    const bool listening = !exists<ui_info>() && !exists<ui_bag>() && !exists<ui_setting>();
    if (listening && input().back_pressed) game_to_end();
    if (const auto clicked = buttons_.track(listening)) click(static_cast<Button>(*clicked));
}

void PauseMenu::click(Button button) const {
    switch (button) {
        case btn_abandon:
            s_call_info(info_confirm, "您要放弃本局游戏吗？\n(无法获得任何奖励)").answers_to(online(), back_abandon);
            break;
        case btn_resume:
            resume();
            // The settings screen may have changed the hero's look.
            if (player* const hero = find<player>()) s_set_atr(*hero, Grants::withheld);
            break;
        case btn_settle: s_call_info(info_confirm, "您是要结算本局游戏吗？").answers_to(online(), back_settle); break;
        case btn_settings: create<ui_setting>(); break;
        case btn_bag: create<ui_bag>(); break;
    }
    SC_Sound(Sound::ui_menu, 1.3);
}

void PauseMenu::draw(Canvas& canvas, const system& run) {
    stop_alpha = SC_V_TO(stop_alpha, game().GAME_STOP ? 1 : 0, 0.2);
    // Half dark, so that the duel stays in sight behind the menu.
    if (stop_alpha > 0) canvas.rectangle(screen_box, {.colour = night, .alpha = 0.5 * stop_alpha});
    // The menu goes at once when the run resumes, while the darkness above fades out through
    // `stop_alpha`.
    if (game().GAME_STOP) {
        draw_menu(canvas, run, stop_alpha);
    } else if (!ui_isopen()) {
        draw_icon(canvas);
    }
}

void PauseMenu::draw_menu(Canvas& canvas, const system& run, double alpha) const {
    canvas.text(run.bosstxt2, {360, 320}, {.scale = 0.8, .alpha = alpha * run.atime3 / (3 * pi), .fit = 680});
    canvas.text(fmt::format("敌人:{}", run.gn), {360, 410}, {.font = Font::font, .colour = col_yellow, .alpha = alpha});
    s_draw_bossline(canvas, 620, alpha);

    // Covers the table only. The bag's button has a different shape and its caption in the middle,
    // so it is drawn by hand below.
    for (int i = 0; i < std::ssize(menu); ++i) menu[i].draw(canvas, buttons_.scale(i), alpha);
    const double scale = buttons_.scale(btn_bag);
    // The bag opens on a click, so holding its button is the moment to announce its pictures.
    if (buttons_.pressed() == btn_bag) ui_bag::expect(canvas);
    canvas.sprite(Pic::spr_ui_longbtn, bag_button, {.scale = scale, .alpha = alpha});
    canvas.text(s_get_str(txt_star, gear_caption), bag_button, {.scale = scale, .alpha = alpha});
}

}  // namespace td
