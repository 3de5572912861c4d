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
    camera.left = std::clamp(SC_VS_TO(camera.left, target.x), 0.0, rightmost);
    camera.top = SC_VS_TO(camera.top, target.y);
    return Vec2{camera.left, camera.top} == target;
}

void zoom_out() {
    View& camera = view();
    const double to_go = screen_height - camera.height;
    resize(camera, height_step);

    // The corner goes home at the pace of the zoom, so the hero stays in the picture all the way.
    const double share_left = to_go > 0 ? (screen_height - camera.height) / to_go : 0;
    camera.left *= share_left;
    camera.top *= share_left;
}

}  // namespace td
