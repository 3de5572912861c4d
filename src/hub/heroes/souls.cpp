#include "hub/heroes/souls.h"

#include <algorithm>
#include <array>
#include <optional>

#include "frame/ids.h"
#include "frame/settings.h"
#include "runtime/numbers.h"

namespace td {
namespace {

// The record is a text of "0" and "1": a block for each boss, and in it a place for each gun.
constexpr int places_per_boss = 50;
constexpr std::size_t record_length = std::size_t{boss_count} * places_per_boss;
constexpr std::string_view no_record = "0";

std::string stored_record() { return SC_INI_STR_R("soul", no_record); }

std::optional<std::size_t> place_of(int boss_id, int gun_id) {
    if (!within(boss_id, 1, boss_count) || !within(gun_id, 1, places_per_boss)) return std::nullopt;
    return (boss_id - 1) * places_per_boss + gun_id - 1;
}

struct SoulTier {
    int from;
    double bonus;
};
constexpr auto tiers =
    std::to_array<SoulTier>({{0, 0}, {51, 0.25}, {101, 0.5}, {201, 1}, {401, 1.5}, {701, 2}, {1001, 2.5}, {1501, 3}});

const SoulTier* next_tier(int souls) {
    return std::ranges::upper_bound(tiers, std::max(souls, 0), {}, &SoulTier::from);
}

}  // namespace

// A boss beyond the line-up (the final boss, the giants) has no place, so it counts as taken even before the record
// exists: its soul can be drained but never captured.
bool hero_get_soul(int boss_id, int gun_id) {
    const auto place = place_of(boss_id, gun_id);
    if (!place) return true;
    const std::string record = stored_record();
    if (record == no_record) return false;
    return *place >= record.size() || record[*place] != '0';
}

void hero_set_soul(int boss_id, int gun_id) {
    const auto place = place_of(boss_id, gun_id);
    if (!place) return;
    std::string record = stored_record();
    if (record.size() < record_length) record.resize(record_length, '0');  // A longer one keeps what lies beyond.
    record[*place] = '1';
    SC_INI_STR_W("soul", record);
}

int hero_soul_num() { return static_cast<int>(std::ranges::count(stored_record(), '1')); }

double hero_soul_atk(int souls) { return std::prev(next_tier(souls))->bonus; }

int hero_soul_next(int souls) {
    const SoulTier* const next = next_tier(souls);
    return next != tiers.end() ? next->from - souls : 0;
}

}  // namespace td
