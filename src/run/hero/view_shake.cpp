/*
 * Steers the one shared camera by writing to the view that view() returns. In ordinary fights a
 * running shake overwrites the corner, and afterwards the corner eases back to 0; in the arena the
 * jitter is added on top of an eased pursuit of the hero.
 */
#include "run/hero/view_shake.h"

#include "frame/easing.h"
#include "frame/screen.h"
#include "run/hero/player.h"

namespace td {
namespace {

constexpr Vec2 arena_view{666, 1184};

double jitter(const Timer& shake) {
    if (!shake.running()) return 0;
    // The last five ticks shake by 2 instead of 10, so the jolt fades before it stops.
    const double reach = shake.left() > 5 ? 10 : 2;
    return random_real(-reach, reach);
}

void keep_between_the_walls(View& camera) {
    camera.left = std::max(std::min(camera.left, screen_width - camera.width), 0.0);
}

}  // namespace

void shake_view(const Timer& shake) {
    if (ui_isopen()) return;
    View& camera = view();
    if (shake.running()) {
        camera.left = jitter(shake);
        camera.top = jitter(shake);
    } else {
        camera.left = SC_VS_TO(camera.left, 0);
        camera.top = camera.left * 9 / 16;
        keep_between_the_walls(camera);
    }
}

void settle_view() {
    if (!ui_isopen()) view().left = view().top = 0;
}

void follow_in_arena(Vec2 feet, const Timer& shake) {
    View& camera = view();
    camera.width = std::max(camera.width - 0.9, arena_view.x);
    camera.height = std::max(camera.height - 1.6, arena_view.y);

    // Maps x from 75 to 645 onto the width the narrowed view leaves over, so the view's edges meet
    // the walls as the hero does.
    const double left = (feet.x - 75) / 570 * (screen_width - arena_view.x);
    const double top = std::max(feet.y - player::location_y, -200.0);
    camera.left = SC_VS_TO(camera.left, left) + jitter(shake);
    camera.top = SC_VS_TO(camera.top, top) + jitter(shake);
    keep_between_the_walls(camera);
}

}  // namespace td
