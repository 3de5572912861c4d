// `playtest run`: the autopilot plays one run on a fresh save, and says how far it came.

#include <chrono>
#include <cstdio>
#include <optional>

#include <fmt/core.h>

#include "combat/enemy/enemy.h"
#include "frame/app.h"
#include "frame/dialog.h"
#include "frame/settings.h"
#include "harness/local_server.h"
#include "hub/heroes/roster.h"
#include "playtest/autopilot.h"
#include "playtest/commands.h"
#include "playtest/verdict.h"
#include "playtest/window_screen.h"
#include "run/controller.h"
#include "shop/event_wheel.h"
#include "shop/shop.h"

namespace td {
namespace {

Mode mode_named(const std::string& name) {
    constexpr std::array names{"normal", "speed", "daily", "arcade"};
    for (int mode = mode_normal; mode <= mode_arcade; ++mode) {
        if (name == names[mode]) return static_cast<Mode>(mode);
    }
    throw std::runtime_error("--mode is normal, speed, daily or arcade");
}

/// Has the hero chosen as the star theatre's hero floor leaves it: unlocked and stored. Unlocking takes more stars than
/// a fresh save holds, so the run begins as if that visit had been made.
void choose_hero(Sitting& sitting, int hero_id) {
    sitting.store("g_hero", hero_id);
    sitting.store(numbered_key("hero_islock", hero_id), 0);
}

/// How the run stands, once it has come to an end or to the floor asked for.
std::optional<Verdict> judge(int floors, Mode mode) {
    const system* const run = find<system>();
    if (run != nullptr && run->pp == system::phase_result) {
        return Verdict{app().end_level ? "cleared" : "died", std::min(current_floor(), last_floor(mode))};
    }
    if (floors < last_floor(mode) && current_floor() > floors) return Verdict{"reached", floors};
    return std::nullopt;
}

/// What a run that ended early stood on, for whoever looks into it.
void describe_scene() {
    const system* const run = find<system>();
    const player* const hero = find<player>();
    const enemy* const foe = find<enemy>();
    fmt::print(stderr,
               "on floor {}, facing {}: run phase {}, speed {}, paused {}, boxes {}, screens {}, wheel {}, shop {}\n",
               current_floor(), run ? run->bosstxt : "", run ? int(run->pp) : -100, game().GAME_SPEED, game().GAME_STOP,
               count<ui_info>(), count<par_ui>(), count<sys_event>(), count<sys_choose>());
    if (hero != nullptr) {
        fmt::print(stderr,
                   "hero: phase {}, at ({}, {}), life {}, gun {} reload {}, airborne {}, blind {}, ice {}, charge {}, "
                   "burst {}\n",
                   int(hero->pp), hero->x, hero->y, get_v2s(slot_hp), game().g_gunid, hero->nofire, hero->airborne(),
                   hero->blind, hero->ice, hero->max_xuli, hero->burst.left());
    }
    if (foe != nullptr) {
        fmt::print(stderr, "enemy: phase {}, at ({}, {}), life {} of {}, boss {}/{}, big {}\n", int(foe->pp), foe->x,
                   foe->y, foe->hp, foe->hpmax, foe->boss, foe->boss2, foe->big_boss);
    }
}

/// "WIDTHxHEIGHT", or nothing for none.
std::optional<SDL_Point> size_named(const std::string& name) {
    if (name.empty()) return std::nullopt;
    SDL_Point size{};
    char by = 0;
    if (std::sscanf(name.c_str(), "%dx%d%c", &size.x, &size.y, &by) != 2 || size.x < 180 || size.y < 320) {
        throw std::runtime_error("--size is WIDTHxHEIGHT, at least 180x320");
    }
    return size;
}

/// A player looks at the result for a while as it grows in, and taps it here and there, away from its buttons: each
/// tap sparkles.
void look_at_the_result(Duel& duel) {
    duel.close_boxes();
    duel.tick(ticks_per_second);
    for (const Vec2 at : {Vec2{200, 300}, Vec2{520, 420}, Vec2{360, 600}, Vec2{150, 760}}) {
        duel.tap(at);
        duel.tick(ticks_per_second / 2);
    }
}

}  // namespace

int run_command(Options& options) {
    const auto seed = static_cast<std::uint64_t>(options.number("--seed", 1, 0, std::numeric_limits<int>::max()));
    const int floors = options.number("--floors", 10, 1, 500);
    const Plan plan{
        .mode = mode_named(options.optional("--mode", "normal")),
        .difficulty = static_cast<Difficulty>(options.number("--difficulty", diff_easy, diff_easy, diff_nightmare)),
        .tutorial = options.flag("--tutorial"),
        .boost = options.flag("--boost"),
    };
    const int hero_id = options.number("--hero", hero_cube, 0, hero_max - 1);
    const bool in_a_window = options.flag("--window");
    const std::optional<SDL_Point> window_size = size_named(options.optional("--size"));
    options.finish();

    Duel duel;
    TickTimes times;
    duel.timed = &times;
    duel.fake.clock.seed = seed;
    std::optional<LocalServer> server;
    if (plan.mode == mode_speed || plan.mode == mode_daily) server.emplace(duel.fake);
    if (!plan.tutorial) duel.skip_tutorial();
    std::optional<WindowScreen> window;
    if (in_a_window) {
        window.emplace(window_size);
        duel.fake.glyphs.real = &window->typefaces();
        duel.fake.speakers = &window->mixer();
        duel.show_frames = [&](const DrawList& list) { window->show(list); };
    }
    choose_hero(duel, hero_id);

    const auto start = std::chrono::steady_clock::now();
    duel.launch_to_title();
    Autopilot pilot(duel, plan, seed);
    Watchdog watchdog;
    std::optional<Verdict> verdict;
    while (!(verdict = judge(floors, plan.mode))) {
        pilot.act();
        if (watchdog.stalled(duel)) {
            verdict = Verdict{"stuck", current_floor()};
            break;
        }
    }
    const Tally& tally = pilot.tally();
    verdict->purchases = tally.purchases;
    if (verdict->outcome == "stuck" || verdict->outcome == "died") describe_scene();
    // The run is over, as its figures and its hash say; the frames that a player sees go on through the result.
    if (verdict->outcome == "died" || verdict->outcome == "cleared") {
        verdict->state_hash = state_hash(duel);
        verdict->frames = duel.ticks_played;
        look_at_the_result(duel);
    }

    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const double played = static_cast<double>(duel.ticks_played) / ticks_per_second;
    fmt::print("played {:.0f} s in {:.1f} s, {:.0f} times real time\n", played, took.count(),
               played / std::max(took.count(), 1e-9));
    if (window) fmt::print("at most {} pages waited for in one frame\n", window->most_pages_waited_for());
    fmt::print(
        "{} shots, {} head kills, {} jumps, {} swaps, {} purchases, {} keeps, {} refreshes, {} hints, {} boxes\n",
        tally.shots, get_v2s(slot_combo), tally.jumps, tally.swaps, tally.purchases, tally.keeps, tally.refreshes,
        tally.hints, tally.boxes);
    return report(duel, *verdict, times);
}

}  // namespace td
