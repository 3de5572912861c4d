/*
 * Keeps the run's numbers in one instance, which registers itself with the game when it is
 * created; the free functions reach it through that pointer, so it must exist first. The star slot
 * mirrors a balance stored in the settings.
 */
#include "frame/slots.h"

#include "runtime/fields.h"

namespace td {
namespace {

constexpr double starting_stars = 240;

}  // namespace

void sys_ban::v2s_ini() {
    counters.fill(0);
    counters[slot_regold] = 1;
    stars = starting_stars;
}

double* sys_ban::value_of(Slot slot) {
    // Slot 51 lies past the end of the array, so the stars have a field of their own.
    if (slot == slot_star) return &stars;
    return within(slot, slot_combo, slot_diff) ? &counters[slot] : nullptr;
}

void sys_ban::fields(Fields& f) { TD_FIELDS(f, counters, stars); }

void sys_ban::on_create() {
    lasting = true;
    game().slots = this;
}

double get_v2s(Slot slot) {
    const double* const value = game().slots->value_of(slot);
    return value != nullptr ? *value : 0;
}

void set_v2s(Slot slot, double value) {
    if (double* const held = game().slots->value_of(slot)) *held = value;
}

void add_v2s(Slot slot, double change) { set_v2s(slot, get_v2s(slot) + change); }

int current_floor() { return whole(get_v2s(slot_floor)); }

Difficulty difficulty() {
    return static_cast<Difficulty>(std::clamp<int>(whole(get_v2s(slot_diff)), diff_easy, diff_nightmare));
}

void reset_run_slots() {
    for (const Slot slot : {slot_combo, slot_floor, slot_ammo, slot_score, slot_time}) set_v2s(slot, 0);
    set_v2s(slot_hp, 6);
    set_v2s(slot_atk, 20);
    set_v2s(slot_gold, 30);
    set_v2s(slot_diff, stored_int("g_hard", diff_easy));
    reload_stars();
}

void s_set_star(double stars) { SC_INI_W("d_star", stars > 0 ? stars : 0); }

void reload_stars() { set_v2s(slot_star, SC_INI_R("d_star", starting_stars)); }

// Reloads first, so that an outdated slot can't overwrite the stored balance: with 240 stored, a
// change of -40 leaves 200 in both.
void change_stars(double change) {
    reload_stars();
    add_v2s(slot_star, change);
    s_set_star(get_v2s(slot_star));
}

}  // namespace td
