/*
 * Draws a run's bosses and guns from a seed. One engine passes through all the draws of a run, so
 * their order is part of the result: moving or adding a draw changes the line-ups of leagues
 * already running.
 */
#include "server/line_up.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "server/catalogue.h"

namespace td::server {
namespace {

constexpr int speed_run_tiers = 4;
constexpr int daily_tiers = catalogue::bosses / catalogue::bosses_per_tier;

/// The standard's distributions differ between libraries; its engines do not.
int roll(std::mt19937& dice, int least, int most) {
    // Both ends are included: from 2 to 8 the span is 7, so a draw of 20 gives 2 + 6 = 8.
    return least + static_cast<int>(dice() % static_cast<unsigned>(most - least + 1));
}

void add_bosses_of_tier(std::vector<int>& bosses, std::mt19937& dice, int tier, int count) {
    std::vector<int> unmet(catalogue::bosses_per_tier);
    // Drawn bosses leave this list, so none repeats and `count` must not exceed the tier's size.
    std::iota(unmet.begin(), unmet.end(), tier * catalogue::bosses_per_tier + 1);
    for (int drawn = 0; drawn < count; ++drawn) {
        const auto boss = unmet.begin() + roll(dice, 0, static_cast<int>(unmet.size()) - 1);
        bosses.push_back(*boss);
        unmet.erase(boss);
    }
}

/// Arms the nth boss as a normal run arms its nth.
int gun_of_boss(std::mt19937& dice, int nth) {
    // `nth` counts from 1: the first boss rolls from 2 to 8, the fourth from 4 to 16, with the top
    // capped at `enemy_guns`.
    return roll(dice, 2 + nth / 2, std::min(8 + 8 * (nth / 4), catalogue::enemy_guns));
}

LineUp draw_line_up(std::mt19937& dice, int length, int tiers) {
    LineUp line_up;
    for (int tier = 0; tier < tiers; ++tier) add_bosses_of_tier(line_up.bosses, dice, tier, length / tiers);
    for (int nth = 1; nth <= length; ++nth) line_up.guns.push_back(gun_of_boss(dice, nth));
    return line_up;
}

}  // namespace

LineUp speed_run_line_up(std::uint32_t seed) {
    std::mt19937 dice(seed);
    return draw_line_up(dice, catalogue::speed_run_bosses, speed_run_tiers);
}

LineUp daily_line_up(std::uint32_t seed) {
    std::mt19937 dice(~seed);  // Or it would open like the same day's speed run.
    LineUp line_up = draw_line_up(dice, catalogue::daily_bosses, daily_tiers);
    // The giant replaces the last boss drawn, so the length stays the same.
    line_up.bosses.back() = catalogue::first_giant + roll(dice, 0, catalogue::giants - 1);
    return line_up;
}

}  // namespace td::server
