/*
 * Draws what stands behind the puppets: the backdrop with its swaying curtain and lamps, and the
 * ledges. The backdrop reads clocks and colour from sys_level whenever it draws, whereas a ledge
 * settles its ornament, scale and offset once, on creation. The casting code stacks ledges by
 * their landings, so the geometry here also places the platforms.
 */
#include "hub/theatre/stage/scenery.h"

#include "assets/pictures.h"
#include "frame/depths.h"
#include "hub/theatre/theatre.h"
#include "runtime/canvas.h"
#include "runtime/world.h"

namespace td {
namespace {

constexpr double step_height = 20;
constexpr double ledge_base_row = 240;
constexpr double ledge_overhang = 125;  ///< So much of the ledge's picture lies beyond the wall.

void draw_back_of_stage(Canvas& canvas, const sys_level& hub) {
    const double sway = std::sin(hub.curtain.atime2);
    const Colour ccbg = stage_colour(hub.shows.cca);
    canvas.sprite(Pic::theatre_back_curtain, {-8 + 4 * sway, 778},
                  {.scale = {1.025, sys_level::back_curtain_height}, .tint = ccbg});
    canvas.sprite(Pic::theatre_hangings, {3 * sway, 0});

    for (const int side : {-1, 1}) {
        const double swing = 17 + 12 * std::sin(hub.atime + side * 0.8);
        canvas.sprite(Pic::theatre_spotlight, {screen_centre.x + side * 270, 800},
                      {.angle = side * swing, .tint = {255, 240, 200}, .alpha = 0.4, .blend = Blend::additive});
    }
}

}  // namespace

Colour stage_colour(double hue) { return Colour::from_hsv(hue, 235, 200); }

void ui_backDraw::on_create() { depth = depths::theatre_backdrop; }

void ui_backDraw::draw(Canvas& canvas) {
    const auto* hub = find<sys_level>();
    if (!hub) return;
    if (stage_in_view()) draw_back_of_stage(canvas, *hub);
    if (view().top > 0) draw_hero_bg(canvas, hub->look());
}

StageLedge::StageLedge(int steps, bool on_the_right, double hue) : fl(steps), dir(on_the_right) {
    tint = Colour::from_hsv(hue, 80, 235);
}

double StageLedge::rise() const { return fl * step_height; }

// Higher flights have shorter landings, 30 pixels less for each step. Ten steps give a length of
// 520 - 270 = 250 and a top 200 above y; the box is 5 thick. It reads y, so the ledge must be in
// place first.
Box StageLedge::landing() const {
    const double length = 520 - 30 * (fl - 1);
    return Box::around({dir ? screen_width - length / 2 : length / 2, y - rise()}, length / 2, 2.5);
}

void StageLedge::on_create() {
    depth = depths::theatre_ledges;
    // The lantern, the largest, stands only on the taller flights.
    constexpr auto ornaments = std::to_array(
        {Pic::deco_lion, Pic::deco_bonsai, Pic::deco_drum, Pic::piece_vase, Pic::piece_cat, Pic::deco_lantern});
    // The lantern has to stay last in the list: flights of up to 9 steps roll 0 to 4 and cannot
    // reach it.
    part = ornaments[random_int(0, fl > 9 ? 5 : 4)];
    set_scale(part == Pic::deco_lantern ? 0.3 : 0.4 + random_real(0.1));
    part_x = random_int(30, 130);
}

void StageLedge::draw(Canvas& canvas) {
    if (!stage_in_view()) return;
    // All that follows is laid out for the left wall; for the right one x is mirrored to
    // screen_width - x.
    const auto side = canvas.transformed(dir ? Affine{{screen_width, 0}, {-1, 0}} : Affine{});
    // The picture is cut from its base row upward, so ten steps show rows 40 to 240.
    const Box steps{0, ledge_base_row - rise(), info(Pic::ledge).width, ledge_base_row};
    const Vec2 corner{-ledge_overhang, y - rise()};
    canvas.sprite(part, {part_x, corner.y + 1}, {.scale = xscale, .tint = tint});
    // Unlike the tower's own steps these are cut out of board, and so have an edge.
    canvas.sprite_part(Pic::ledge, steps, corner + Vec2{3, -3}, {.tint = colours::ink});
    canvas.sprite_part(Pic::ledge, steps, corner, {.tint = tint});
    canvas.sprite_part(Pic::ledge_light, steps, corner);
    if (y < stage_floor) canvas.sprite(Pic::stage_gallery, {0, y});
}

}  // namespace td
