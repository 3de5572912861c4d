/*
 * Sums up a played session and watches for one that no longer moves. state_hash folds stored files
 * and counters into one number, and report prints it with the tick times and peak memory. Watchdog
 * uses the same Hash for a signature of the game's progress, which it compares from one call to
 * the next.
 */
#include "playtest/verdict.h"

#include <chrono>
#include <fstream>

#include <fmt/core.h>

#include "combat/enemy/enemy.h"
#include "frame/slots.h"
#include "run/controller.h"
#include "shop/event_wheel.h"
#include "shop/shop.h"

namespace td {
namespace {

/// FNV-1a, 64 bits.
class Hash {
public:
    void add(std::string_view bytes) {
        for (const char byte : bytes) value_ = (value_ ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
        value_ = (value_ ^ 0xFF) * 0x100000001B3;  // so that "ab","c" and "a","bc" differ
    }
    // Numbers are hashed as their shortest exact text, so 3.0 goes in as "3".
    void add(double number) { add(fmt::format("{}", number)); }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xCBF29CE484222325;
};

}  // namespace

std::uint64_t state_hash(const Sitting& sitting) {
    Hash hash;
    for (const auto& [name, contents] : sitting.fake.files.stored) {
        hash.add(name);
        hash.add(contents);
    }
    // The order of these slots, and of the values after them, is part of the hash: changing it
    // changes the result for the same state.
    for (const Slot slot : {slot_combo, slot_floor, slot_hp, slot_atk, slot_ammo, slot_gold, slot_score, slot_time}) {
        hash.add(get_v2s(slot));
    }
    hash.add(static_cast<double>(game().g_guide));
    hash.add(static_cast<double>(game().g_gunid));
    hash.add(static_cast<double>(sitting.ticks_played));
    return hash.value();
}

double peak_rss_mib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The line gives kilobytes, so 204800 becomes 200. If the file can't be opened or has no
        // such line, the result is 0.
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

int report(const Sitting& sitting, const Verdict& verdict, const TickTimes& times) {
    fmt::print(
        "{{\"outcome\":\"{}\",\"floor\":{},\"frames\":{},\"score\":{},\"purchases\":{},\"guide\":{},"
        "\"state_hash\":\"{:016x}\",\"tick_us\":{{\"mean\":{:.1f},\"p99\":{:.1f},\"max\":{:.1f}}},"
        "\"peak_rss_mib\":{:.1f}}}\n",
        verdict.outcome, verdict.floor, verdict.frames.value_or(sitting.ticks_played), get_v2s(slot_score),
        verdict.purchases, game().g_guide, verdict.state_hash.value_or(state_hash(sitting)), times.mean_us(),
        times.percentile_us(0.99), times.max_us(), peak_rss_mib());
    std::fflush(stdout);
    return verdict.stuck() ? 1 : 0;
}

// Keeps two clocks in ticks. One restarts when any value in the signature changes, the other only
// when the floor changes, so a fight whose health keeps moving can't hold off the verdict forever.
bool Watchdog::stalled(const Sitting& sitting) {
    Hash sign;
    const system* const run = find<system>();
    const enemy* const foe = living_enemy();
    sign.add(current_floor());
    sign.add(get_v2s(slot_gold));
    sign.add(get_v2s(slot_score));
    // -100 stands for no run and, below, -1 for no enemy, so that their coming and going also
    // changes the signature.
    sign.add(run != nullptr ? static_cast<double>(run->pp) : -100.0);
    sign.add(foe != nullptr ? foe->hp : -1.0);
    sign.add(static_cast<double>(game().g_guide));
    // The weight of 2 tells the two types apart: one sys_event gives 1, one sys_choose 2, one of
    // both 3.
    sign.add(static_cast<double>(count<sys_event>() + 2 * count<sys_choose>()));
    if (sign.value() != last_sign_) {
        last_sign_ = sign.value();
        since_ = sitting.ticks_played;
    }
    if (current_floor() != floor_) {
        floor_ = current_floor();
        floor_since_ = sitting.ticks_played;
    }
    return sitting.ticks_played - since_ > patience || sitting.ticks_played - floor_since_ > longest_floor;
}

}  // namespace td
