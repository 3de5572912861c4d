#include "shop/close_up.h"

#include "frame/easing.h"
#include "runtime/world.h"

namespace td {
namespace {

constexpr double closest_height = 512;
constexpr double height_step = 48;

void resize(View& camera, double change) {
    camera.height = std::clamp(camera.height + change, closest_height, screen_height);
    camera.width = camera.height * screen_width / screen_height;
}

}  // namespace

bool zoom_in_on(Vec2 feet, double headroom) {
    View& camera = view();
    resize(camera, -height_step);

    const double rightmost = screen_width - camera.width;
    const Vec2 target{std::clamp(feet.x - camera.width / 2, 0.0, rightmost), feet.y - headroom};
    const double closest_width = closest_height * screen_width / screen_height;
    const double left_at_rest = std::clamp(feet.x - closest_width / 2, 0.0, screen_width - closest_width);
    const Box at_rest{left_at_rest, target.y, left_at_rest + closest_width, target.y + closest_height};
    camera.left = std::clamp(SC_VS_TO(camera.left, target.x), 0.0, rightmost);
    camera.top = SC_VS_TO(camera.top, target.y);
    if (camera.box() != at_rest) camera.heading = at_rest;
    return Vec2{camera.left, camera.top} == target;
}

void zoom_out() {
    View& camera = view();
    resize(camera, height_step);

    // The left edge heads home a tenth of the way each tick, kept in bounds by the widening view, and the top edge
    // follows at 9/16 of its distance, so that both arrive together.
    camera.left = SC_VS_TO(camera.left, 0);
    camera.top = camera.left * 9 / 16;
    camera.left = std::clamp(camera.left, 0.0, screen_width - camera.width);
    if (camera.box() != screen_box) camera.heading = screen_box;
}

}  // namespace td
