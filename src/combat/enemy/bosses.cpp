/*
 * Decides which boss waits on which floor, and with what looks, resistance, gun and loot. At the
 * start of a run the line-up is shuffled into the run's `system` object, and later questions turn
 * a floor into a place in that line. Speed and daily runs read served lists there instead. The
 * boss id found that way is then the key to head, size, name, resistance and treasure, as when the
 * strip of coming bosses is drawn. Places outside a list read as 0, which stands for no boss.
 */
#include "combat/enemy/bosses.h"

#include <numeric>

#include "assets/pictures.h"
#include "frame/slots.h"
#include "frame/texts/texts.h"
#include "online/configuration.h"
#include "run/controller.h"
#include "runtime/canvas.h"

namespace td {
namespace {

// Also the step between entries of `bossline`: entry n belongs to floor 5n, so floor 300 is entry
// 60.
constexpr int floors_per_boss = 5;
constexpr int resistance_kinds = 3;

// clang-format off
/// Who comes back on floors 255 to 295,
constexpr auto returning_bosses = std::to_array<int>({
    affix::regeneration, affix::frenzy, affix::guard_rings, affix::attack_3, affix::life_3, affix::quick_draw_3,
    affix::counter_3, affix::bullet_speed_3, affix::ammo_theft, affix::bullet_time_only, affix::shield_balls,
    affix::life_steal, affix::firing_gap, affix::quick_reaction, affix::outfit_break, affix::turrets, affix::floating,
    affix::ball_on_hit, affix::gun_break, affix::reflection, affix::super_block, affix::super_reaction,
    affix::overdrive, affix::set_suppression, affix::heavy_gravity, affix::super_defence, affix::reaper,
});
/// and from floor 300 on, where the power drain comes twice as often as the others.
constexpr auto late_bosses = std::to_array<int>({
    affix::regeneration, affix::life_3, affix::bullet_speed_3, affix::hit_dodge, affix::bullet_time_only,
    affix::life_steal, affix::outfit_break, affix::power_drain, affix::power_drain, affix::floating,
    affix::ball_on_hit, affix::gun_break, affix::reflection, affix::super_block, affix::super_reaction,
    affix::set_suppression, affix::heavy_gravity, affix::super_defence, affix::reaper,
});

/// Bosses with consecutive ids that drop consecutive treasures.
struct Drops {
    // Both ends belong to the row, and the items must run on without a gap for as many ids as the
    // row spans.
    int first_boss;
    int last_boss;
    int first_item;
};
// The first row that holds an id wins. Ids that no row holds are left to the random essence in
// `get_boss_item`.
constexpr auto drops = std::to_array<Drops>({
    {affix::jumping,          affix::regeneration,  item::red_hat},
    {affix::frenzy,           affix::frenzy,        item::goggles},
    {affix::evasive_jump,     affix::desperation,   item::meat_cube},
    {affix::guard_rings,      affix::guard_rings,   item::red_button},
    {affix::head_hit_counter, affix::hit_dodge,     item::fancy_hat},
    {affix::bullet_time_only, affix::turrets,       item::pill},
    {affix::ball_on_hit,      affix::super_defence, item::ball_essence},
});
// clang-format on

int entry(std::span<const int> line, int index) { return index >= 0 && index < std::ssize(line) ? line[index] : 0; }

Pic picture_or_stand_in(Family family, int boss_id) {
    const Pic found = picture(family, boss_id);
    return found != no_picture ? found : picture(family, 0);
}

bool has_served_line_up() { return game().g_mode == mode_speed || game().g_mode == mode_daily; }
// In a daily run each floor is a boss floor; a speed run keeps to every fifth.
int boss_interval() { return game().g_mode == mode_daily ? 1 : floors_per_boss; }

/// One place of the strip: the head, with its floor to the left, and its name and resistance above it in the upper row
/// and below it in the lower one.
void draw_coming_boss(Canvas& canvas, int floor, Vec2 place, bool upper_row, double alpha) {
    const int boss_id = boss_on_floor(floor);
    if (boss_id == 0) return;

    // A head stands on its neck; the strip wants it centred on its place.
    const PictureInfo& head = info(boss_head(boss_id));
    // A boss of size 0.7 is drawn at 0.6, and one of 0.9 at about 0.77, so size differences
    // survive in the strip.
    const double scale = 0.6 * s_get_boss_size(boss_id) / 0.7;
    const Vec2 neck = place + Vec2{0, (head.origin.y - head.height / 2) * scale};
    // The head gets twice the strip's alpha and so leads the fade: at 0.3 it is drawn at 0.6.
    canvas.sprite(boss_head(boss_id), neck, {.scale = scale, .alpha = 2 * alpha});
    canvas.text(std::to_string(floor) + "\n层", place + Vec2{-50, -20}, {.scale = 0.4, .alpha = alpha});
    // Heads of the same row stand 120 apart, so a name held to 114 keeps clear of its neighbour's.
    canvas.text(s_get_str(txt_boss_sp, boss_id), place + Vec2{0, upper_row ? -50.0 : 40.0},
                {.scale = 0.5, .alpha = alpha, .fit = 114});
    canvas.sprite(Pic::spr_ui_res, place + Vec2{0, upper_row ? -90.0 : 60.0},
                  {.frame = s_get_boss_res(boss_id), .scale = 0.3, .alpha = alpha});
}

}  // namespace

Pic boss_head(int boss_id) { return picture_or_stand_in(Family::boss_head, boss_id); }
Pic boss_body(int boss_id) { return picture_or_stand_in(Family::boss_body, boss_id); }

double s_get_boss_size(int boss_id) {
    switch (boss_id) {
        case affix::reaper: return 0.6;
        case affix::firing_gap: return 0.7;
        case affix::restocking:
        case affix::quick_reaction:
        case affix::outfit_break:
        case affix::ball_on_hit:
        case affix::gun_break:
        case affix::reflection:
        case affix::super_reaction: return 0.8;
        default: return boss_id > affix::ammo_3 ? 0.9 : 0.7;
    }
}

int get_boss_item(int boss_id) {
    if (!within(boss_id, 1, boss_count)) return item::red_hat;
    for (const Drops& row : drops) {
        // The distance from the row's first boss carries over to the items: the third boss of a
        // row drops `first_item + 2`.
        if (within(boss_id, row.first_boss, row.last_boss)) return row.first_item + boss_id - row.first_boss;
    }
    // Drawn afresh at each call, so two calls for the same boss may name different essences.
    return random_int(item::strength_essence, item::block_essence);
}

Colour s_getBossColor() {
    // Braces draw the three numbers in the order written, which call arguments would not promise.
    // Red stops at 50, so the colour leans to green or blue.
    const std::array channels{random_int(0, 50), random_int(0, 255), random_int(0, 255)};
    return Colour::rgb(channels[0], channels[1], channels[2]);
}

// Looked up by boss and not by floor, so one that returns later in a run has the kind it had
// before. Served line-ups draw no kinds and derive them from the id: boss 7 has 7 % 3 = 1.
int s_get_boss_res(int boss_id) {
    const system* const run = find<system>();
    if (run == nullptr || has_served_line_up()) return std::max(boss_id, 0) % resistance_kinds;
    return entry(run->bossResLine, boss_id);
}

int s_get_gunres(int gun_id) { return entry(Configuration::gun_res, gun_id); }

/// The first fifty are each boss once, stirred only within their ten so that the climb keeps getting harder.
void s_get_boss_id_ini(system& run) {
    // `bossline` must be longer than `boss_count`, and `boss_count` a multiple of ten, or the last
    // block's swaps would reach past the bosses.
    constexpr int block = 10;
    constexpr int first_late_entry = 300 / floors_per_boss;
    auto& line = run.bossline;

    // Entry 0 keeps the value 0, which is why floor 0 has no boss.
    std::iota(line.begin(), line.begin() + boss_count + 1, 0);
    for (int first = 1; first <= boss_count; first += block) {
        const auto any = [&]() -> int& { return line[first + random_int(0, block - 1)]; };
        // Both ends of a swap lie in the same block, so entries 11 to 20, floors 55 to 100, trade
        // places only among themselves and no boss is lost or doubled. Picking one place twice
        // changes nothing.
        for (int swaps = 0; swaps < 8; ++swaps) std::swap(any(), any());
    }
    // Entries 51 to 59 are floors 255 to 295. Each is drawn independently, so a boss may come
    // twice running.
    for (int i = boss_count + 1; i < std::ssize(line); ++i) {
        line[i] = i < first_late_entry ? pick(returning_bosses) : pick(late_bosses);
    }
    // Comes after the shuffle and the draws, which would otherwise overwrite the normal mode's
    // last boss.
    line[last_floor(mode_normal) / floors_per_boss] = affix::reaper;
    for (int& kind : run.bossResLine) kind = random_int(0, resistance_kinds - 1);
}

int boss_on_floor(int floor) {
    const system* const run = find<system>();
    if (run == nullptr || floor % boss_interval() != 0) return 0;
    const int nth = floor / boss_interval();
    if (!has_served_line_up()) return entry(run->bossline, nth);
    // Served lists start at 0 where `bossline` starts at 1: floor 5 of a speed run reads entry 0,
    // floor 5 of a normal run entry 1. A negative served id counts as no boss.
    return std::max(entry(game().g_mode == mode_daily ? run->cbossline : run->timebossline, nth - 1), 0);
}

std::optional<int> gun_on_floor(int floor) {
    const system* const run = find<system>();
    if (run == nullptr || !has_served_line_up() || floor % boss_interval() != 0) return std::nullopt;
    const int served =
        entry(game().g_mode == mode_daily ? run->cgunline : run->timegunline, floor / boss_interval() - 1);
    // An empty result means that the line-up has no say on this floor. On a boss floor with a
    // missing or unknown gun id, the answer is the starter gun.
    return within(served, 1, gun_count) ? served : gun::starter;
}

void s_draw_bossline(Canvas& canvas, double y, double alpha) {
    if (alpha <= 0) return;
    const auto screen = canvas.on_screen();
    canvas.sprite(Pic::res_help, {screen_centre.x, y - 90}, {.alpha = alpha});
    canvas.rectangle({0, y - 10, screen_width, y + 235}, {.colour = colours::grey, .alpha = 0.25 * alpha});

    for (int i = 0; i < 10; ++i) {
        // Starts with the first boss floor above the current one: from floor 12 it shows 15, 20
        // and so on to 60, and from floor 15 it begins at 20.
        const int floor = (current_floor() / boss_interval() + i + 1) * boss_interval();
        const bool upper_row = i % 2 == 0;
        draw_coming_boss(canvas, floor, {90.0 + 60 * i, y + (upper_row ? 100 : 160)}, upper_row, alpha);
    }
}

void boss_event(double hp, Colour colour) {
    system* const run = find<system>();
    // Phases are compared by their order, so a late report cannot pull the run back from its
    // result to the boss bar.
    if (run == nullptr || run->pp >= system::phase_result) return;
    run->pp = system::phase_boss_bar;
    run->bosshp = hp;
    run->hpcc = colour;
    run->atime3 = hp > 0 ? 3 * pi : 0;
}

}  // namespace td
