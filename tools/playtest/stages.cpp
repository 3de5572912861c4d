/*
 * Turns a stage's name into a save in that state, for a session to start from. Stages with a run
 * are reached by letting the autopilot play until the wanted floor begins, while the rich stage
 * writes its settings directly. The wheel stage takes two steps: prepare_save leaves the run on
 * the boss floor, and once the caller has launched the game and continued the run,
 * play_to_the_wheel finishes the fight.
 */
#include "playtest/stages.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "frame/settings.h"
#include "hub/collection.h"
#include "playtest/autopilot.h"
#include "playtest/verdict.h"
#include "shop/event_wheel.h"

namespace td {
namespace {

constexpr int middle_floor = 150;
constexpr int late_floor = 490;
constexpr int first_boss_floor = 5;
constexpr double many_stars = 99'999;

/// Plays a boosted run until it stands on the floor after `floor`, and then leaves it there.
void leave_run_after(Duel& duel, int floor, std::uint64_t seed) {
    duel.skip_tutorial();
    duel.launch_to_title();
    Autopilot pilot(duel, {.boost = true}, seed);
    Watchdog watchdog;
    const auto over = [] {
        const system* const run = find<system>();
        return run != nullptr && run->pp == system::phase_result;
    };
    while (current_floor() <= floor && !over() && !watchdog.stalled(duel)) pilot.act();
    // The loop also ends when the run is over or the watchdog sees a stall, so this line tells
    // which floor was really reached.
    fmt::print("the save holds a run left on floor {}\n", current_floor());
}

/// The settings that the theatre writes as stars are spent and the collection grows.
void store_riches(Duel& duel) {
    duel.skip_tutorial();
    duel.store("d_star", many_stars);
    duel.store("s_db_initial", 1);
    for (int gun_id = 1; gun_id <= gun_count; ++gun_id)
        duel.store(numbered_key("db_gun", gun_id), top_collection_level);
    for (int outfit_id = 1; outfit_id <= outfit_count; ++outfit_id) {
        duel.store(numbered_key("db_outfits", outfit_id), top_collection_level);
    }
    // Heroes count from 0, unlike the guns and outfits above, which count from 1.
    for (int hero_id = 0; hero_id < hero_max; ++hero_id) duel.store(numbered_key("hero_islock", hero_id), 0);
}

}  // namespace

Stage stage_named(const std::string& name) {
    // The index is cast straight to a Stage, so the names must keep the order of the enum.
    constexpr std::array names{"fresh", "taught", "mid_run", "late_run", "rich", "wheel"};
    for (int stage = 0; stage < std::ssize(names); ++stage) {
        if (name == names[stage]) return static_cast<Stage>(stage);
    }
    throw std::runtime_error("--from is fresh, taught, mid_run, late_run, rich or wheel");
}

void prepare_save(Duel& duel, Stage stage, std::uint64_t seed) {
    switch (stage) {
        case Stage::fresh: return;
        case Stage::taught: return duel.skip_tutorial();
        case Stage::mid_run: return leave_run_after(duel, middle_floor, seed);
        case Stage::late_run: return leave_run_after(duel, late_floor, seed);
        case Stage::rich: return store_riches(duel);
        // Passes floor 4, so that the run stops as floor 5 begins, with its boss still to be
        // fought.
        case Stage::wheel: return leave_run_after(duel, first_boss_floor - 1, seed);
    }
}

void play_to_the_wheel(Duel& duel, std::uint64_t seed) {
    Autopilot pilot(duel, {.boost = true}, seed);
    Watchdog watchdog;
    const auto waiting = [] {
        const sys_event* const wheel = find<sys_event>();
        // The wheel must also take input, as it can exist before a tap would count.
        return wheel != nullptr && wheel->takes_input();
    };
    while (!waiting() && !watchdog.stalled(duel)) pilot.act();
}

}  // namespace td
