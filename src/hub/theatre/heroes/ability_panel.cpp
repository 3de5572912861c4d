/*
 * Draws the sliding panel with a hero's story, ability tubes and signature item. `tick` eases the
 * panel's offset and the liquid levels towards their targets and lets the ornaments grow; drawing
 * only reads these values. It reads the hero's levels anew each time, so a raised ability or
 * another hero makes the tubes flow to their new heights without being told. The panel's opacity
 * follows from its offset.
 */
#include "hub/theatre/heroes/ability_panel.h"

#include "assets/pictures.h"
#include "frame/easing.h"
#include "frame/palette.h"
#include "hub/heroes/roster.h"
#include "hub/theatre/purse.h"
#include "hub/theatre/theatre_buttons.h"
#include "run/catalogue.h"
#include "runtime/canvas.h"

namespace td {
namespace {

constexpr Vec2 ribbon{360, 1410};
constexpr double tube_base = 1915;  // 45 above the raise buttons.
constexpr double tube_half_width = 39;
// The liquid's height at the top ability level.
constexpr double full_tube = 342;

/// A column of liquid whose surface ripples.
void draw_liquid(Canvas& canvas, double x, double level, double phase, Colour top, Colour bottom, double alpha) {
    constexpr int slices = 8;
    // The waves flatten near both ends: a level of 4 allows 2, one of 171 the full 4, and a full
    // tube 1. So the surface can't dip below the base, nor rise more than 1 above the full mark.
    const double ripple = std::min({4.0, level / 2, full_tube - level + 1});
    // Eight slices have nine edges, each with a corner at the surface and one at the base. The
    // strip needs them in this alternating order.
    std::array<Corner, 2 * (slices + 1)> corners;
    for (int i = 0; i <= slices; ++i) {
        // Runs from -39 through 0 at the fourth edge to +39 around `x`.
        const double across = x + tube_half_width * (2.0 * i / slices - 1);
        corners[2 * i] = {{across, tube_base - level + ripple * std::sin(phase + i * 0.6)}, top, alpha};
        corners[2 * i + 1] = {{across, tube_base}, bottom, alpha};
    }
    canvas.strip(corners);
}

void draw_ability(Canvas& canvas, const ShownHero& hero, int slot, double level, const Look& look) {
    const HubButton button = raise_button(slot);
    const double x = centre_of(button).x;
    const std::string_view label = get_hero_ability_name(hero.ability_number(slot));
    const Colour colour = get_hero_ability_color(label);
    // The slot shifts the phase, so neighbouring tubes don't ripple in step.
    const double phase = 5 * look.atime + slot;

    canvas.sprite(Pic::ability_tube, {x, tube_base}, {.alpha = look.alpha});
    // A greyer liquid goes behind the front one at the same level. Its phase runs the other way,
    // so its crests show where the front surface dips.
    draw_liquid(canvas, x, level, 2 - phase, mix(colour, colours::grey, 0.4), colour, look.alpha);
    draw_liquid(canvas, x, level, phase, colour, mix(colour, colours::ink, 0.3), look.alpha);
    canvas.text(label, {x, tube_base - 368}, {.scale = 0.55, .colour = colour, .alpha = look.alpha, .fit = 112});
    // The value stands on a white shadow, so that dark colours still read on the dark panel.
    const std::string value = number_text(s_getAbilityValue(hero.ability_number(slot), hero.ability[slot]));
    canvas.text(value, {x + 1, tube_base - 401}, {.alpha = look.alpha});
    canvas.text(value, {x, tube_base - 402}, {.colour = colour, .alpha = look.alpha});
    // At the top there is no next level to buy, so the button and its price are left out.
    if (hero.at_the_top(slot)) return;

    draw_button(canvas, button, look, 4);
    draw_price(canvas, {x, tube_base + 103}, hero.cost(slot), look);
}

void draw_story(Canvas& canvas, int hero_id, const Look& look) {
    canvas.text(get_hero_name(hero_id), ribbon - Vec2{0, 8}, {.scale = 1.1, .alpha = look.alpha, .fit = 300});
    TextStyle style{.font = Font::t_font, .anchor = Anchor::top, .scale = 1.1, .alpha = look.alpha, .wrap = 580};
    canvas.text(get_hero_detail(hero_id), {360, 1447}, style);
    style.scale = 0.95;
    style.colour = col_gold;
    style.wrap = 241;
    canvas.text(get_hero_sp(hero_id), {360, 1522}, style);
}

void draw_signature_item(Canvas& canvas, const ShownHero& hero, const Look& look) {
    const bool on = hero.canbe_use == SignatureItem::on;
    const Vec2 at = centre_of(HubButton::item_card);
    const double breath = std::sin(3 * look.atime);

    if (on) {
        canvas.sprite(Pic::spr_ef_light, at,
                      {.scale = 0.9, .angle = 40 * look.atime, .tint = col_yellow, .alpha = look.alpha});
    }
    canvas.sprite(item_picture(signature_item(hero.hero_id)), at + Vec2{0, 4 * breath},
                  {.scale = (1 + 0.04 * breath) * look.buttons.size(HubButton::item_card), .alpha = look.alpha});
    canvas.text(on ? "-满属性宝物-\n(已使用)" : "-满属性宝物-", at + Vec2{0, 50},
                {.anchor = Anchor::top, .scale = 0.55, .alpha = look.alpha});
    // The switch appears once the item is earned; until then the picture and its caption stand
    // alone.
    if (hero.canbe_use != SignatureItem::not_earned) {
        draw_long_button(canvas, HubButton::item_switch, on ? "取消使用" : "使用宝物", look);
    }
}

}  // namespace

void AbilityPanel::tick(const ShownHero& hero, double atime) {
    ab_ally = SC_VS_TO(ab_ally, show_ability ? 0 : hidden);
    // Adds at most 1/40 a tick, so the ornaments take at least 40 ticks to grow in.
    atime5 = std::min(1.0, atime5 + std::abs(std::sin(3 * atime)) / 40);
    for (int slot = 0; slot < abilities_per_hero; ++slot) {
        // Half the top level aims at 171. The tubes are kept up to date while the panel is hidden
        // too.
        height[slot] = SC_VS_TO(height[slot], full_tube * clamp01(1.0 * hero.ability[slot] / top_ability_level));
    }
}

void AbilityPanel::draw_abilitybar(Canvas& canvas, const ShownHero& hero, Look look) const {
    if (ab_ally == hidden) return;
    // Fades in with the slide: at -200 the opacity is 0.75. `look` is a copy, so the caller's
    // opacity stays as it was.
    look.alpha = 1 - ab_ally / hidden;
    const auto slid = canvas.transformed({{0, ab_ally}});

    draw_frame(canvas, look);
    draw_story(canvas, hero.hero_id, look);
    for (int slot = 0; slot < abilities_per_hero; ++slot) draw_ability(canvas, hero, slot, height[slot], look);
    draw_signature_item(canvas, hero, look);
    canvas.sprite(Pic::theatre_arrow,
                  centre_of(HubButton::abilities) + Vec2{0, 20 - 15 * std::abs(std::sin(3 * look.atime))},
                  {.scale = 0.8 * look.buttons.size(HubButton::abilities), .alpha = look.alpha});
}

void AbilityPanel::draw_frame(Canvas& canvas, const Look& look) const {
    canvas.sprite(Pic::ability_panel, ribbon, {.alpha = look.alpha});
    const double pulse = 0.15 + 0.1 * std::sin(3 * look.atime);
    canvas.sprite(Pic::glow, ribbon,
                  {.scale = {4.5, 1.2}, .tint = col_gold, .alpha = pulse * look.alpha, .blend = Blend::additive});

    const PictureInfo& ornament = info(Pic::ability_ornament);
    // Cuts the ornament to its shown share instead of squeezing it; at 0.5 the left half of the
    // picture is drawn.
    const Box grown{0, 0, ornament.width * atime5, ornament.height};
    canvas.sprite_part(Pic::ability_ornament, grown, {20, 1380}, {.alpha = look.alpha});
    // The mirrored twin. Both stand 340 from the middle at 360.
    canvas.sprite_part(Pic::ability_ornament, grown, {700, 1380}, {.scale = {-1, 1}, .alpha = look.alpha});
}

}  // namespace td
