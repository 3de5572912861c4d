/*
 * Draws both carried guns, each at a `Place` that eases towards its fixed corner position on every
 * draw. A swap is shown by exchanging the starting places, after which the ordinary easing carries
 * the guns across.
 */
#include "run/screens/gun_panel.h"

#include "assets/pictures.h"
#include "combat/enemy/bosses.h"
#include "frame/easing.h"
#include "run/controller.h"
#include "run/hero/player.h"
#include "runtime/canvas.h"
#include "shop/shop.h"

namespace td {

void GunPanel::draw(Canvas& canvas, system& run) {
    const player* const hero = find<player>();
    if (hero == nullptr) return;

    // Reading the flag clears it, so one swap starts one slide. The new gun in hand starts from
    // the reserve's place. Without a hero the function has already returned, and the flag waits.
    if (std::exchange(run.change_gun, false)) held_ = in_reserve, other_ = in_hand;
    // While the shop's camera moves or its screen fades in, a sliding gun would be seen to swim.
    const sys_choose* const shop = find<sys_choose>();
    if (shop != nullptr && (!shop->view_isok || below(shop->alpha, 1))) {
        held_ = in_hand;
        other_ = in_reserve;
    }
    slide(held_, in_hand);
    slide(other_, in_reserve);
    gun_can = SC_VS_TO(gun_can, exists<sys_choose>() ? 100 : hero->nofire == player::loaded ? 80 : 20);

    draw_gun(canvas, hero->other_gun(), other_, 0.5 * gun_can / 100);
    draw_gun(canvas, hero->com_gun[hero->gun_no], held_, gun_can / 100);
}

void GunPanel::slide(Place& place, const Place& target) {
    place = {SC_VS_TO(place.muzzle, target.muzzle), SC_VS_TO(place.size, target.size)};
}

void GunPanel::expect(Canvas& canvas, int gun_in_hand) {
    const Pic gun = s_getgun(gun_in_hand);
    canvas.expect(gun, 0, gun_scale(gun, in_hand));
    canvas.expect(Pic::spr_ui_res_w, s_get_gunres(gun_in_hand), rank_scale(in_hand));
}

double GunPanel::gun_scale(Pic gun, const Place& place) {
    constexpr double longest = 142;
    // A picture 400 high is scaled by 142 / 400 = 0.355; one 200 high would get 0.71 and is held
    // to 0.5.
    return place.size / 100 * std::min(longest / info(gun).height, 0.5);
}

/// A gun's picture points up; here it is laid on its side, pointing left.
void GunPanel::draw_gun(Canvas& canvas, int gun_id, const Place& place, double alpha) {
    const Pic gun = s_getgun(gun_id);
    const double size = place.size / 100;
    const double scale = gun_scale(gun, place);
    // The sprite is placed by its origin, so this offset keeps the muzzle at `place.muzzle`
    // whatever the gun's length.
    const Vec2 grip = place.muzzle + Vec2{scale * info(gun).origin.y, 0};
    canvas.sprite(gun, grip, {.scale = {scale, -scale}, .angle = 270, .alpha = alpha});
    canvas.sprite(Pic::spr_ui_res_w, place.muzzle + Vec2{15, 26} * size,
                  {.frame = s_get_gunres(gun_id), .scale = rank_scale(place), .alpha = alpha});
}

}  // namespace td
