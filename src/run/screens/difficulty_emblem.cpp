/*
 * Builds the emblem from two fixed tables. Gear rows add up as the difficulty rises, while star
 * rows belong to one difficulty each. `shuffle_gears` picks a first frame, and both announcing and
 * drawing add a row's own frame to it, so their filters and sums must stay alike. Drawing also
 * advances the large gears, so each call turns them a little further.
 */
#include "run/screens/difficulty_emblem.h"

#include "assets/pictures.h"
#include "frame/settings.h"
#include "frame/slots.h"
#include "runtime/canvas.h"

namespace td {
namespace {

// Shown at `from` and at every harder difficulty. `frame` is an offset from the first frame of the
// chosen set.
struct Gear {
    Difficulty from;
    int frame;
    Vec2 at;
    double scale;
    double turn;  ///< Its speed, against that of the others of its size.
};

// Shown at one difficulty only, so each difficulty lists its complete group of one, two or three.
struct Star {
    Difficulty shown_at;
    Vec2 at;
    double scale;
    double angle;
};

// clang-format off
constexpr auto gears = std::to_array<Gear>({
    {diff_easy,      11, {300, 500}, 1.0,  3},
    {diff_easy,      12, {420, 500}, 1.0,  5},
    {diff_easy,      13, {360, 560}, 1.1,  1},
    {diff_hard,       0, {250, 550}, 0.7,  1},
    {diff_hard,       0, {470, 550}, 0.7, -1},
    {diff_hard,       1, {200, 500}, 0.8, -1},
    {diff_hard,       1, {520, 500}, 0.8,  1},
    {diff_nightmare,  2, {150, 550}, 0.7,  1},
    {diff_nightmare,  3, {100, 600}, 0.8, -1},
    {diff_nightmare,  4, { 50, 570}, 0.6,  1},
    {diff_nightmare,  5, {570, 550}, 0.7, -1},
    {diff_nightmare,  6, {620, 600}, 0.8,  1},
    {diff_nightmare,  7, {670, 570}, 0.6, -1},
});

constexpr auto stars = std::to_array<Star>({
    {diff_easy,      {360, 350}, 0.7,   0},
    {diff_hard,      {300, 350}, 0.7,  15},
    {diff_hard,      {420, 350}, 0.7, -15},
    {diff_nightmare, {280, 350}, 0.7,  15},
    {diff_nightmare, {360, 300}, 0.8,   0},
    {diff_nightmare, {440, 350}, 0.7, -15},
});
// clang-format on

constexpr std::array words{"-简单-", "-困难-", "-噩梦-"};

// First frames run from 0 to 14 and offsets up to 13, so the picture is read up to frame 27.
constexpr int gear_sets = 15;

}  // namespace

void DifficultyEmblem::shuffle_gears() { gear_index = random_int(0, gear_sets - 1); }

// The splash asks before the slots are filled, from the setting that fills them.
void DifficultyEmblem::expect_any_gears(Canvas& canvas) {
    const int chosen = std::clamp<int>(whole(SC_INI_R("g_hard", diff_easy)), diff_easy, diff_nightmare);
    for (const Gear& gear : gears) {
        if (gear.from > chosen) continue;
        for (int set = 0; set < gear_sets; ++set) canvas.expect(Pic::spr_gear, set + gear.frame, gear.scale);
    }
}

void DifficultyEmblem::expect_gears(Canvas& canvas, Difficulty shown) const {
    for (const Gear& gear : gears) {
        if (gear.from <= shown) canvas.expect(Pic::spr_gear, gear_index + gear.frame, gear.scale);
    }
}

void DifficultyEmblem::title_draw_hard(Canvas& canvas, double atime, double button_scale, double alpha) {
    const Difficulty chosen = difficulty();
    // The sine's absolute value adds between 0 and 0.5 per call, so these gears surge and pause
    // but never turn back.
    gear_angle += std::abs(std::sin(atime)) / 2;

    for (const Gear& gear : gears) {
        if (gear.from > chosen) continue;
        const double angle = gear.turn * (gear.from == diff_easy ? gear_angle : 50 * atime);
        canvas.sprite(Pic::spr_gear, gear.at,
                      {.frame = gear_index + gear.frame, .scale = gear.scale, .angle = angle, .alpha = alpha});
    }
    for (const Star& star : stars) {
        if (star.shown_at != chosen) continue;
        canvas.sprite(Pic::s_star, star.at + Vec2{0, 5 * std::sin(atime)},
                      {.frame = 1, .scale = star.scale, .angle = star.angle, .alpha = alpha});
    }
    // Indexed by the difficulty itself, so `words` must keep the enumeration's order.
    canvas.text(words[chosen], {360, 415}, {.scale = 1.1 * button_scale, .alpha = alpha});
}

}  // namespace td
