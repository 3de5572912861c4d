/*
 * Creates the objects of the visual effects and fills in the fields they start with; whatever is
 * not set here keeps the default of the object's own type. The glow and blur spawners also serve
 * as building blocks for the hit, the jump puff and the gains. show_gain joins several effects
 * under one GainKind, which the helpers at the top turn into a colour, particles and a sound.
 */
#include "frame/effects/spawners.h"

#include "assets/pictures.h"
#include "frame/actor.h"
#include "frame/effects/particles.h"
#include "frame/palette.h"
#include "frame/sound.h"
#include "frame/texts/texts.h"

namespace td {
namespace {

// Finds the flash already showing this colour, or makes a new one. A new flash does not have the
// colour yet, so the caller must set `cc`, or the next search will not find it.
ef_flash& flash_of(Colour colour) {
    for (ef_flash& flash : all<ef_flash>()) {
        if (flash.cc == colour) return flash;
    }
    return create<ef_flash>();
}

// The index is the distance from tp_life, so tp_life takes entry 0, green. The kinds must follow
// one another in the table's order, and a new one needs an entry here as well as a case in both
// switches below.
Colour gain_colour(GainKind kind) {
    constexpr std::array gain_colours{col_green, col_red, colours::yellow, col_blue};
    return gain_colours[kind - tp_life];
}

void emit_gain_particles(GainKind kind, Vec2 at) {
    // A box 110 wide and 100 high. It reaches 35 above the point and 65 below, since y grows
    // downward.
    const Region body{.box = {at.x - 55, at.y - 35, at.x + 55, at.y + 65}, .spread = Region::Spread::centre};
    switch (kind) {
        case tp_life: return burst(_p_OBJ, _p_cure2_t, body, 20);
        case tp_atk: return burst(_p_OBJ, _p_atk_t, body, 20);
        case tp_gold: return emit(_p_OBJ, _p_gold_t, at, random_int(5, 10));
        case tp_ammo: return emit(_p_OBJ, _p_wstar_t, at, random_int(5, 10));
    }
}

void play_gain_sound(GainKind kind) {
    switch (kind) {
        case tp_life: return snd_play(EffectSound::heal);
        case tp_atk: return snd_play(EffectSound::attack_up);
        case tp_gold: return snd_play(sfx_coin);
        case tp_ammo: return snd_play(game().g_gunid, sfx_reload);
    }
}

}  // namespace

// Setting `alpha` back to 1 is what restarts a flash that was already fading; its fade rate is
// replaced too.
ef_flash& c_ef_falsh(Colour colour, double fade) {
    ef_flash& flash = flash_of(colour);
    flash.cc = colour;
    flash.time = fade;
    flash.alpha = 1;
    return flash;
}

ef_glow& c_ef_glow(Vec2 at, double scale, Colour colour) {
    auto& glow = create<ef_glow>(at);
    glow.set_scale(scale);
    glow.size = scale;
    glow.tint = colour;
    return glow;
}

ef_glow& c_ef_hit(Vec2 at, double scale, Colour colour) {
    ef_glow& glow = c_ef_glow(at, scale, colour);
    glow.sprite = Pic::spr_circle;
    return glow;
}

ef_blured& c_ef_blured(Vec2 at, double size, Colour colour) {
    auto& blur = create<ef_blured>(at);
    blur.size = size;
    blur.tint = colour;
    return blur;
}

ef_fire& c_ef_fire(Vec2 at, double scale, double angle) {
    auto& flame = create<ef_fire>(at);
    flame.set_scale(scale);
    flame.rotation = angle;
    return flame;
}

// The star starts at the owner's position plus the offset, and keeps both the owner and the
// offset.
o_ef_star& s_ef_star(Vec2 offset, const Instance& owner) {
    auto& star = create<o_ef_star>(owner.position() + offset);
    star.myid = owner;
    star.offset = offset;
    return star;
}

void ef_exjump(Vec2 feet) {
    emit(_p_OBJ, _p_bl_t, feet, random_int(3, 4));
    c_ef_blured(feet - Vec2{0, 20}, 0.05);
}

obj_point& c_ef_blood(Vec2 at, double size, double speed, double direction, Colour colour) {
    auto& drop = create<obj_point>(at);
    drop.set_scale(size + random_real(0.05));
    drop.spp = speed;
    drop.direction = direction;
    drop.tint = colour;
    return drop;
}

o_gun& c_ef_gun(Vec2 at, double direction, double scale, Pic sprite) {
    auto& gun = create<o_gun>(at);
    gun.sprite = sprite;
    gun.rotation = direction + 90;
    gun.rvsp = -26;
    gun.xs = random_real(8, 18);
    // Right of the centre the direction is -1, otherwise 1. It must be set before `xscale`, which
    // uses its sign to mirror the picture: a scale of 0.5 on the right gives an `xscale` of -0.5.
    gun.dir = at.x > screen_centre.x ? -1 : 1;
    gun.xscale = scale * gun.dir;
    gun.yscale = scale;
    return gun;
}

o_shell& eject_shell(Vec2 at, double direction, double floor_line) {
    auto& shell = create<o_shell>(at);
    shell.rotation = direction + 90;
    shell.rvsp = -15;
    shell.local_y = floor_line;
    return shell;
}

ef_num& c_ef_num(Vec2 at, double number, NumberKind kind, Colour colour) {
    auto& label = create<ef_num>(at);
    label.num = number;
    label.type = kind;
    label.cc = colour;
    return label;
}

o_text& ef_text(Vec2 at, std::string text) {
    auto& label = create<o_text>(at);
    label.text = std::move(text);
    return label;
}

ef_item& c_ef_item(Vec2 at, int item) {
    auto& banner = create<ef_item>(at + Vec2{random_real(-3, 3), 0});
    banner.sprite = picture(Family::item, item);
    banner.str_name = s_get_str(txt_item_name, item);
    return banner;
}

ef_to_point& ef_tp(Vec2 at, const Actor& target, GainKind kind, Colour colour, double amount) {
    auto& marker = create<ef_to_point>(at);
    marker.myid = target;
    marker.type = kind;
    marker.tint = colour;
    marker.num = amount;
    SC_Sound(Sound::teleport, random_real(1.5, 1.6));
    return marker;
}

ef_cost& ef_create_cost(Vec2 to) { return send_stars({0, view().top}, to); }

ef_cost& send_stars(Vec2 from, Vec2 to) {
    auto& flight = create<ef_cost>(from);
    flight.target = to;
    return flight;
}

ef_num* show_gain(GainKind kind, const Actor& target, double amount) {
    // The point is shifted slightly at random, once, so that blur, particles and number share one
    // place.
    const Vec2 at = target.body_point() + Vec2{random_whole(-2, 2), random_whole(-2, 2)};
    c_ef_blured(at, kind == tp_gold ? 0.03 : 0.1, gain_colour(kind));
    emit_gain_particles(kind, at);
    play_gain_sound(kind);
    // Blur, particles and sound have already been started here, so a gain of 0 still shows and
    // sounds, just without a number. Callers must expect the null.
    if (amount <= 0) return nullptr;

    ef_num& number = c_ef_num(at, amount, efn_gain, gain_colour(kind));
    number.COL_FLAG = true;
    return &number;
}

}  // namespace td
