#include "run/shooter.h"

#include "frame/ids.h"
#include "runtime/fields.h"

namespace td {

void Shooter::s_gun_location() {
    const Vec2 tip = bearer.position() + polar(gunlen2 * gun_scale, shotangle);
    gunx = tip.x;
    guny = tip.y;
}

void Shooter::shooter_fields(Fields& f) {
    TD_FIELDS(f, shotangle, atime, gunlen2, gunx, guny, fire_nofire, max_xuli, head_id, body_id);
    f.require(within(head_id, 0, outfit_count) && within(body_id, 0, outfit_count));
    // Timers aren't saved, and a charge without its timer would never be fired: the gun would jam for good.
    if (f.loading() && !burst.running()) max_xuli = 0;
}

}  // namespace td
