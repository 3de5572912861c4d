// The heaviest fight that the rules allow within reason: a late boss who dodges, so that bullets pile up; the fastest
// gun with homing, bouncing, copied bullets; every treasure of the shop three times over; and a sky kept full of balls,
// spirits, rings and runes.

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/target.h"
#include "combat/bullets/player_bullet.h"
#include "combat/companions/companion.h"
#include "combat/companions/ring.h"
#include "combat/companions/rune.h"
#include "harness/duel.h"
#include "run/loadout/firing.h"

namespace td {
namespace {

constexpr int companions = 70;
constexpr int measured_ticks = 6000;

// Runs once, before the measured loop; what has to be renewed during the fight belongs in top_up.
void arm(Duel& duel) {
    duel.start_run();
    duel.skip_to_floor(495, affix::hit_dodge);
    duel.foe().hp = duel.foe().hpmax = 1e15;
    for (int copy = 0; copy < 3; ++copy) {
        // Counts through the ids from the first to the last inclusive, so a treasure numbered
        // outside that range is left out.
        for (int id = item::red_hat; id <= item::block_essence; ++id) duel.give_item(id);
    }
    duel.wear(outfit::medium, outfit::medium);
    for (const int gun_id : {gun::machine_revolution, gun::splitter, gun::ruin_heart, gun::eraser, gun::laser_ray}) {
        duel.hero().s_player_summon(gun_id, 1e6, random_real(180), 16);
    }
    duel.wear(outfit::sharpshooter, outfit::sharpshooter);
    duel.give_gun(gun::machine_revolution);
    summon_puppet(duel.hero());
    create_rune(duel.hero(), 3, rune_elem_wind);
}

void top_up(Duel& duel) {
    set_v2s(slot_hp, 1000);
    set_v2s(slot_ammo, 1000);
    duel.foe().gunnum = 1000;
    // Asks only for the shortfall: with 64 of them there, 6 more are scattered.
    scatter_balls(duel.hero().body_point(), companions - count<o_jj>(), 12, 22);
    for (int slot = 0; slot < 3; ++slot) {
        keep_guard_ring(duel.hero(), slot);
        keep_guard_ring(duel.foe(), slot);
        keep_shield_ball(duel.foe(), slot, true);
        keep_turret(duel.foe(), slot, true);
    }
    // Press and release fall in one input, set again before every tick, so each tick gets a whole
    // tap.
    duel.next_input.touches[0] = {.at = Duel::fire_half, .pressed = true, .released = true};
}

void heaviest_fight(benchmark::State& state) {
    Duel duel;
    arm(duel);

    std::vector<double> ticks;
    int most_bullets = 0;
    for ([[maybe_unused]] auto iteration : state) {
        top_up(duel);
        // The clock starts after top_up and stops before the bullets are counted, so p99_us covers
        // the tick alone, while the time that the library prints takes in the whole loop body.
        const auto start = std::chrono::steady_clock::now();
        duel.tick();
        ticks.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        most_bullets = std::max(most_bullets, count<o_bu>());
    }
    std::ranges::sort(ticks);
    // Of 6000 sorted ticks this picks index 5940, which leaves 59 at or above it.
    state.counters["p99_us"] = ticks[ticks.size() * 99 / 100];
    state.counters["most_bullets"] = most_bullets;
}
// The count is fixed so that the percentile always rests on the same number of ticks, and the list
// is never empty.
BENCHMARK(heaviest_fight)->Iterations(measured_ticks)->Unit(benchmark::kMicrosecond);

const Target smooth({.what = "The 99th-percentile tick of the heaviest fight, in microseconds",
                     .benchmark = "heaviest_fight",
                     .counter = "p99_us",
                     .at_most = 1000});

}  // namespace
}  // namespace td
