/*
 * Gives an instance its default collision box and picture, and carries out its removal or
 * switching off.
 */
#include "runtime/instance.h"

#include "runtime/canvas.h"
#include "runtime/world.h"

namespace td {

Shape Instance::shape() const {
    const PictureInfo& size = info(sprite);
    const Vec2 half{width() / 2, height() / 2};
    const Vec2 to_centre{(size.width / 2 - size.origin.x) * xscale, (size.height / 2 - size.origin.y) * yscale};
    if (rotation == 0) return {Box::around(position() + to_centre, half.x, half.y)};

    const Vec2 across = polar(1, rotation);
    const Affine turned{position(), across, {-across.y, across.x}};
    // The upright box that encloses the turned picture. At 90 degrees `lean` is (0, 1), so halves
    // of 20 by 10 become 10 by 20.
    const Vec2 lean{std::abs(across.x), std::abs(across.y)};
    return {Box::around(turned(to_centre), half.x * lean.x + half.y * lean.y, half.x * lean.y + half.y * lean.x)};
}

void Instance::destroy() {
    if (destroyed()) return;
    // Retiring comes first, so `on_destroy` already runs outside every query.
    world().retire(*this);
    on_destroy();
}

void Instance::switch_off() {
    if (!present()) return;
    state_ = State::switched_off;
    ++world().departures_;
}

void Instance::draw(Canvas& canvas) {
    canvas.sprite(sprite, position(),
                  {.frame = whole(frame), .scale = {xscale, yscale}, .angle = rotation, .tint = tint, .alpha = alpha});
}

}  // namespace td
