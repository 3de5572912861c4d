/*
 * Turns a running count of corks into points, each dearer than the last, and shows the progress as
 * an easing bar and the total on a glowing badge.
 */
#include "hub/theatre/stage/training_bonus.h"

#include "assets/pictures.h"
#include "frame/easing.h"
#include "frame/palette.h"
#include "hub/theatre/theatre_buttons.h"
#include "runtime/canvas.h"

namespace td {

void TrainingBonus::count_bullet() {
    // Points cost 10, 20, 30 corks and so on, so the third arrives with the 60th.
    if (++bunum < bunummax) return;
    ++addpoint;
    bunum = 0;
    bunummax += bullets_more_per_point;
}

void TrainingBonus::draw(Canvas& canvas, const Look& look) {
    constexpr int last_colour = 5;
    constexpr Vec2 badge{360, 142};
    constexpr Vec2 bar{47, 130};
    const Colour colour = s_get_color(std::min(addpoint, last_colour));

    const PictureInfo& fill = info(Pic::boss_bar_fill);
    // Drawing moves the bar's state, one easing step per call, so after a new point it slides back
    // toward empty.
    shown_fill_ = SC_VS_TO(shown_fill_, fill.width * bunum / bunummax);
    canvas.sprite(Pic::s_life_bar, bar);
    canvas.sprite_part(Pic::boss_bar_fill, {0, 0, shown_fill_, fill.height}, bar,
                       {.tint = addpoint > 0 ? colour : colours::grey});

    const double glow = 1.4 + 0.25 * std::min(addpoint, 8) + 0.1 * std::sin(6 * look.atime);
    canvas.sprite(Pic::glow, badge, {.scale = glow, .tint = colour, .blend = Blend::additive});
    canvas.sprite(Pic::spr_ui_btn, badge, {.frame = face_blank, .scale = 0.7});
    canvas.text(number_text(addpoint), badge, {.font = Font::font, .scale = 0.8, .colour = colour});
}

}  // namespace td
