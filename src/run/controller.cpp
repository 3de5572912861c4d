#include "run/controller.h"

#include <fmt/core.h>

#include "combat/enemy/bosses.h"
#include "frame/app.h"
#include "frame/depths.h"
#include "frame/easing.h"
#include "frame/effects/back_draw.h"
#include "frame/effects/particles.h"
#include "frame/slots.h"
#include "online/league_screen.h"
#include "online/net.h"
#include "run/hero/player.h"
#include "run/run_end.h"
#include "run/snapshot/snapshot.h"
#include "runtime/canvas.h"
#include "runtime/fields.h"

namespace td {
namespace {

constexpr double clock_units_per_second = 10'000;

bool hero_is_done() {
    const player* const hero = find<player>();
    return hero != nullptr && hero->die == die_over;
}

/// The result screen opens once the hero has faded away.
bool hero_is_falling() {
    const player* const hero = find<player>();
    return hero != nullptr && hero->die == die_dying;
}

/// The clock follows the time scale, so slow motion costs a racer no more than it saves.
void run_clock() {
    if (game().GAME_STOP || ui_isopen()) return;
    add_v2s(slot_time, clock_units_per_second * game().GAME_SPEED / ticks_per_second);
}

void ask_to_continue(int continues) {
    const auto question =
        fmt::format("本局游戏还有[ {} ]次继续的机会\n\n点击[确定]继续上次游戏\n点击[取消]开始新游戏", continues);
    s_call_info(info_confirm, question).answers_to(online(), back_continue);
}

}  // namespace

double run_seconds() { return get_v2s(slot_time) / clock_units_per_second; }

void system::fields(Fields& f) {
    TD_FIELDS(f, pp, RE, n_mode, gn, m_game_score, starget, free_reborn_num);
    TD_FIELDS(f, bosshp, bosshpmax, hpcc, atime3, bosstxt, bosstxt2, bossres, b_num);
    TD_FIELDS(f, bossline, bossResLine, timebossline, timegunline, cbossline, cgunline);
    TD_FIELDS(f, gun1, gun2, gun_lv, gun_lv2, out1, out2, out_lv, db_item);
    TD_FIELDS(f, p_block, p_crtical, p_crticalhit, p_lucky);
    tower.fields(f);
    hud_.fields(f);

    f.require(playing() && within(n_mode, mode_normal, mode_arcade) && gn >= 0 && within(bossres, 0, 2));
    f.require(std::ranges::all_of(bossResLine, [](int kind) { return within(kind, 0, 2); }));
    f.require(within(gun1, 1, gun_count) && within(gun2, 1, gun_count));
    f.require(within(out1, 0, outfit_count) && within(out2, 0, outfit_count));
}

void system::on_create() {
    depth = depths::hud;
    pp = SC_INI_STR_R("d_name", "").empty() ? phase_name_prompt : phase_title;
    n_mode = game().g_mode;
    d_continue = continues_left();
    set_v2s(slot_time, 0);
    reload_stars();
    draw_up_line_ups();

    BGM_MSG(bgm_title);
    title_.open();
    create<back_draw>();
    game().gy = 0;
    tower.create_bg();
}

void system::draw_up_line_ups() {
    for (LineUp* const line : {&timebossline, &timegunline, &cbossline, &cgunline}) line->fill(1);
    online().hand_line_ups_to(*this);
    s_get_boss_id_ini(*this);
}

void system::run_timers() { title_.run_timers(*this); }

void system::step() {
    tower.step();
    if (pp == phase_name_prompt) return;

    // The veil waits while a box or a screen is open, so the tower comes into view only once nothing stands before it.
    if (!exists<par_ui>()) {
        if (RE) return fade_out();
        alpha = SC_V_TO(alpha, 0, 0.02);
        if (hero_is_done()) pp = phase_result;
    }
    if (RE) return;

    if (pp == phase_result) result.step(*this);
    if (pp == phase_title) title_.step(*this);
    if (pp == phase_start) start_or_continue();
    if (playing()) pause_.step();
    if (playing() && n_mode == mode_speed) run_clock();
    depth = game().GAME_STOP ? depths::pause_menu : depths::hud;
}

void system::fade_out() {
    if (below(alpha, 1)) {
        alpha += 0.1;
        return;
    }
    pause_particles(false);
    s_game_re();
}

void system::start_or_continue() {
    game().gy = SC_VS_TO(game().gy, 0);
    if (const int continues = continues_left(); continues > 0) {
        ask_to_continue(continues);
        pp = phase_title;
    } else if (game().gy == 0) {
        start_run();
    }
}

void system::start_run() {
    pp = phase_run;
    app().pass_level = is_scored(n_mode);
    if (!is_scored(n_mode)) set_v2s(slot_diff, diff_easy);
    // Until this run's first floor is saved, the saved run is the last one, which has been paid for.
    const auto together = settings().together();
    SC_INI_W("free_ad_gift_num_2", 0);
    SC_INI_W("d_continue", 0);
    continues_granted = false;
    create<player>({200, 0}).create_enemy();
}

void system::settle() {
    pause_.resume();
    set_v2s(slot_hp, 0);
    if (player* const hero = find<player>()) hero->die = die_dying;
}

void system::expect_start(Canvas& canvas) {
    player::expect_at_start(canvas);
    GunPanel::expect(canvas, game().g_gunid);
}

void system::run_open_league() const { create<ui_high>({}, game().g_mode, pp == phase_title); }

void system::draw(Canvas& canvas) {
    const auto screen = canvas.on_screen();
    // The title's labels stand in front of the lifting veil; a falling one takes the menus with it.
    if (!RE) draw_black_bg(canvas, veil());
    // The tower and the title are about to come into view, once the box or screen that holds the veil is gone.
    if (!RE && at_least(veil(), 1)) {
        canvas.expect_unveiling();
        if (pp == phase_title) TitleScreen::expect(canvas);
    }
    if (pp == phase_name_prompt) {
        title_.draw_name_prompt(canvas);
    } else if (pp < phase_run) {
        title_.draw(canvas, *this);
    } else {
        if (pp == phase_result) result.draw(canvas, *this);
        if (pp != phase_result && hero_is_falling()) result.expect(canvas, *this);
        hud_.draw_counters(canvas, *this);
        pause_.draw(canvas, *this);
        if (playing()) hud_.draw_fight(canvas, *this);
    }
    if (RE) draw_black_bg(canvas, veil());
}

}  // namespace td
