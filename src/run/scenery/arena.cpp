#include "run/scenery/arena.h"

#include "assets/pictures.h"
#include "frame/depths.h"
#include "run/hero/player.h"
#include "runtime/canvas.h"
#include "runtime/fields.h"

namespace td {
namespace {

constexpr Colour night{11, 11, 42};

struct Building {
    Pic picture;
    double windows_height;
};
constexpr auto buildings = std::to_array<Building>(
    {{Pic::spr_bbg_1, 255}, {Pic::spr_bbg_2, 340}, {Pic::spr_bbg_3, 305}, {Pic::spr_bbg_4, 340}});

struct Row {
    int count;
    double first_x, spacing, scale, distance, brightness;
    int kinds;  ///< It draws on so many of `buildings`.
};

// clang-format off
constexpr auto rows = std::to_array<Row>({
    // count  first_x  spacing  scale  distance  brightness  kinds
    {10,      -160,    150,     1.5,     0,      150,        3},
    {12,      -111,    100,     1.0,   250,      125,        3},
    {14,       -80,    100,     0.8,   400,      100,        4},
});
// clang-format on

void raise_row(const Row& row, double line, double hue) {
    const int first_kind = random_int(0, row.kinds - 1);
    for (int i = 0; i < row.count; ++i) {
        const double sunk = random_whole(0, 50) * row.scale;
        bbg& building = create<bbg>({row.first_x + row.spacing * i, line + 50 - row.distance + sunk});
        // No two neighbours are alike in the front row; further back it doesn't show.
        building.sprite =
            buildings[row.distance == 0 ? (first_kind + i) % row.kinds : random_int(0, row.kinds - 1)].picture;
        building.set_scale(row.scale);
        building.depth = depths::skyline + row.distance;
        building.depth_y = row.distance;
        building.dark_v = row.brightness;
        building.hue = hue;
    }
}

}  // namespace

void raise_skyline(double line, double hue) {
    for (const Row& row : rows) raise_row(row, line, hue);

    bbg& moon = create<bbg>({screen_centre.x, line});
    moon.sprite = Pic::spr_bbg_5;
    moon.set_scale(1.4);
    moon.depth = depths::moon;
    moon.hue = hue;
    world().background = night;
}

void sys_boss::fields(Fields& f) { TD_FIELDS(f, anchor_.ny, anchor_.sy); }

void sys_boss::on_create() {
    anchor_.pin(y);
    depth = depths::sky;
}

// The night is the room's colour, which the sky only dresses: a scene painted before the final fight takes it away.
void sys_boss::draw(Canvas& canvas) {
    if (world().background != night) return;
    const auto screen = canvas.on_screen();
    canvas.sprite(Pic::arena_sky, {0, 0});
}

void bbg::on_create() {
    anchor_.pin(y);
    switch_lights_.set(33);
}

void bbg::run_timers() {
    if (!switch_lights_.tick()) return;
    lit_ = !lit_;
    switch_lights_.set(random_int(120, 240));
}

void bbg::draw(Canvas& canvas) { sprite == Pic::spr_bbg_5 ? draw_moon(canvas) : draw_building(canvas); }

void bbg::draw_building(Canvas& canvas) const {
    Vec2 at{x, y + (view().top + y - 400) / 780 * 150};
    if (const player* hero = find<player>(); hero != nullptr && hero->boss_time) {
        at.x += (hero->x - screen_centre.x) / screen_centre.x * 20 * (1 - depth_y / 700);
    }

    // The windows are holes in the picture, with a lit or a dark panel behind.
    const double height = std::ranges::find(buildings, sprite, &Building::picture)->windows_height;
    canvas.rectangle(Box{-45 * xscale, -height * yscale, 45 * xscale, 0} + at,
                     {lit_ ? colours::white : colours::near_black});
    canvas.sprite(sprite, at,
                  {.scale = xscale, .tint = Colour::from_hsv(hue, 100, std::clamp(dark_v * y / 880, 0.0, 255.0))});
}

void bbg::draw_moon(Canvas& canvas) const {
    const Vec2 at{x, y - (y < 1000 ? view().top + y - 400 : 600) / 780 * 40};
    const double brightness = std::clamp(y / screen_height * 200 + 50, 100.0, 255.0);
    canvas.sprite(sprite, at, {.scale = xscale, .tint = Colour::from_hsv(hue, 180, brightness)});
    canvas.sprite(Pic::arena_moon_light, at, {.scale = xscale});
}

}  // namespace td
