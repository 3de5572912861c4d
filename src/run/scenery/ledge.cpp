/*
 * Moves and draws the tower's floors with what stands on them, and pays gold for pieces the hero's
 * bullets smash. A bg picks its decoration once, then reads its line from its scroll anchor after
 * each step and derives depth and tint from it. When the pick is no_picture it creates a bg_part
 * instead, which follows the ledge through a handle and goes when the ledge goes. A decoration
 * marked in_front is skipped by its ledge and drawn by bg_high.
 */
#include "run/scenery/ledge.h"

#include "assets/pictures.h"
#include "assets/sounds.h"
#include "combat/bullets/enemy_bullet.h"
#include "combat/bullets/player_bullet.h"
#include "frame/depths.h"
#include "frame/easing.h"
#include "frame/effects/spawners.h"
#include "frame/slots.h"
#include "frame/sound.h"
#include "runtime/canvas.h"

namespace td {
namespace {

constexpr double dmax = 200;  ///< The ledges' saturation, and their greatest brightness.

// The picture of the steps is cropped from the top to suit each floor's height.
constexpr double steps_base_row = 240;
constexpr double steps_overhang = 125;  ///< So much of it lies beyond the screen's side.

/// The view shakes and leans past the room's edges, so the walls reach a little further.
constexpr double wall_margin = 12;

// Rises evenly from 0 at the screen's top to dmax at its bottom: a line halfway down gives 100.
double brightness_at(double line) { return std::clamp(line / screen_height * dmax, 0.0, dmax); }

template <class Bullet>
bool struck_by(const Instance& piece) {
    const Shape target = piece.shape();
    for (const Bullet& bullet : all<Bullet>()) {
        // The first test spares working out the shape of every distant bullet.
        const bool near = std::abs(bullet.y - piece.y) < 150 + bullet.height() + bullet.width();
        // A bullet need not touch: a gap under 30 already counts as a hit.
        if (near && gap_between(target, bullet.shape()) < 30) return true;
    }
    return false;
}

}  // namespace

// The closing end_step gives the new ledge its depth and tint at once, so that it is never drawn
// with the defaults.
void bg::on_create() {
    anchor_.pin(y);
    decorate();
    end_step();
}

void bg::decorate() {
    part = pick({Pic::deco_lion, Pic::deco_lantern, Pic::deco_bonsai, Pic::deco_drum, no_picture});
    partscale = random_real(0.4, 0.5);
    // The decoration stands 30 to 130 pixels from the side opposite the steps; the next line
    // mirrors it for odd floors.
    part_x = random_whole(30, 130);
    if (!steps_on_the_right()) part_x = screen_width - part_x;

    if (part == Pic::deco_lantern || part == no_picture) part_high = tall;
    if (part == no_picture) create<bg_part>({part_x, y}, *this, 0.7 * partscale);
}

// After every step, so that all ledges have scrolled alike whether they are older or younger than the hero.
void bg::end_step() {
    y = anchor_.y();
    // Out of view a ledge rests: it comes into view in the colour it had, and eases into the scene's from there.
    if (!on_screen()) return;
    // Only a bonsai advances this phase, so for other decorations the breath in draw_decoration
    // stays 0.
    if (part == Pic::deco_bonsai) atime += 0.1 * game().GAME_SPEED;
    depth = depths::ledges + y;
    cca = SC_VS_TO(cca, ccr);
    tint = shade(brightness_at(y));
}

Colour bg::shade(double brightness) const { return Colour::from_hsv(cca, dmax, brightness); }

void bg::draw(Canvas& canvas) {
    if (!on_screen()) return;
    // The wall is lit by the line of the floor above, its upper edge, while the steps' front and
    // the decoration use the tint of this ledge's own line.
    const double wall_brightness = brightness_at(y - _flh);
    const Colour top_colour = shade(std::max(wall_brightness - 10, 60.0));
    const double widening = 1 + 2 * wall_margin / screen_width;

    if (index == 0) canvas.sprite(Pic::tower_base, {-wall_margin, y}, {.scale = widening});
    draw_wall(canvas, shade(wall_brightness));

    const Box floor_above{-wall_margin, y - _flh - top_face(), screen_width + wall_margin, y - _flh};
    canvas.rectangle(floor_above, {top_colour});
    canvas.sprite(Pic::floor_light, {floor_above.left, floor_above.top},
                  {.scale = {widening, top_face() / info(Pic::floor_light).height}});

    draw_steps(canvas, top_colour);
    if (part_high != in_front) draw_decoration(canvas);
}

void bg::draw_wall(Canvas& canvas, Colour colour) const {
    // The wall stops short of the line to leave room for the visible top of this floor. At y = 940
    // the top face is 20, so a floor 120 high loses 20 * 5/6, about 16.7 pixels.
    const double bottom = index == 0 ? y : y - top_face() * (1 - top_face() / _flh);
    const Box band{-wall_margin, y - _flh, screen_width + wall_margin, bottom};
    canvas.rectangle(band, {colour});

    // A negative stretch mirrors the picture, which is why it is then placed from the band's right
    // edge.
    const double stretch = band.width() / screen_width * (steps_on_the_right() ? -1 : 1);
    canvas.sprite_part(Pic::wall, {0, 0, screen_width, band.height()},
                       {steps_on_the_right() ? band.right : band.left, band.top},
                       {.frame = index, .scale = {stretch, 1}});
}

void bg::draw_steps(Canvas& canvas, Colour top_colour) const {
    const double vy = top_face();
    // Squeezing the steps makes up for the top face that pushes them down. With a floor of 120 and
    // a face of 20, the front's 123 rows shrink to 102.5; starting 99 above the line, they end 3.5
    // below it.
    const Scale scale{steps_on_the_right() ? -1.0 : 1.0, 1 - vy / _flh};
    const double edge = steps_on_the_right() ? screen_width + steps_overhang - 10 : -steps_overhang;

    const auto face = [&](double top, double rows, Colour colour, int light_frame) {
        // A floor 120 high starts at row 120 of the picture, one 180 high at row 60.
        const Box part_shown{0, steps_base_row - _flh, info(Pic::ledge).width, steps_base_row - _flh + rows};
        canvas.sprite_part(Pic::ledge, part_shown, {edge, top}, {.scale = scale, .tint = colour});
        canvas.sprite_part(Pic::ledge_light, part_shown, {edge, top}, {.frame = light_frame, .scale = scale});
    };
    // The upper copy goes first; the front then covers all but its top strip, which reads as the
    // top of the steps.
    face(y - _flh, _flh + 3 + vy * (2 - scale.y), top_colour, 1);
    face(y - _flh + vy + 1, _flh + 3, tint, 0);
}

void bg::draw_decoration(Canvas& canvas) const {
    const Vec2 at{part_x, part_high == low ? y : part_py()};
    const double breath = 0.02 * std::sin(atime);
    const Scale scale{(steps_on_the_right() ? partscale : -partscale) + breath, partscale + breath};
    canvas.sprite(part, at, {.scale = scale, .tint = tint});
    if (part == Pic::deco_lantern) canvas.sprite(Pic::deco_lantern_light, at, {.scale = scale});
}

void bg_part::on_create() {
    sprite = pick({Pic::piece_vase, Pic::piece_jar, Pic::piece_cat});
    atime_sp = random_real(0.05, 0.1);
}

void bg_part::step() {
    atime += game().GAME_SPEED * atime_sp;
    // The hero's bullets are tested first, so a piece struck by both kinds in one tick still pays.
    if (struck_by<o_bu>(*this)) {
        const double gold = random_whole(1, 50);
        add_v2s(slot_gold, gold);
        SEF_gold(*this, gold);
        smash();
    } else if (struck_by<ob_bu2>(*this)) {
        smash();
    }
}

// The handle yields null once the ledge is removed, and the piece then removes itself. Otherwise
// it stands at the floor's front edge, hidden while the ledge is out of view, and just in front of
// the ledge unless raised to the front scenery.
void bg_part::end_step() {
    const bg* const ledge = myid.get();
    if (ledge == nullptr) return destroy();
    y = ledge->part_py();
    tint = ledge->tint;
    alpha = ledge->on_screen() ? 1 : 0;
    depth = ledge->part_high == bg::in_front ? depths::front_scenery : ledge->depth - 1;
}

Shape bg_part::shape() const { return Shape::circle(centre(), info(sprite).width / 2 * partscale); }

// Pays nothing itself: step adds the gold beforehand, and only for the hero's bullets.
void bg_part::smash() {
    for (int fleck = 0; fleck < 20; ++fleck) {
        const double speed = random_real(1, 2);
        c_ef_blood(centre(), 0.07, speed, random_whole(70, 110));
    }
    c_ef_hit(centre(), 0.5).asp = 0.5;
    SC_Sound(Sound::hit_crack, random_real(0.6, 0.8));
    destroy();
}

void bg_part::draw(Canvas& canvas) {
    // Sine and cosine put width and height a quarter turn apart, each swinging between 0.8 and 1.2
    // of the piece's scale; the second sprite below keeps still.
    const Scale wobble{partscale * (1 + 0.2 * std::sin(atime / 2)), partscale * (1 + 0.2 * std::cos(atime / 2))};
    canvas.sprite(sprite, centre(), {.scale = wobble, .angle = 9 * std::sin(atime), .tint = tint, .alpha = alpha});
    canvas.sprite(Pic::spr_p_1, position(), {.scale = partscale, .tint = tint, .alpha = alpha});
}

void bg_high::on_create() { depth = depths::front_scenery; }

void bg_high::draw(Canvas& canvas) {
    for (const bg& ledge : all<bg>()) {
        if (ledge.part_high == bg::in_front) ledge.draw_decoration(canvas);
    }
}

}  // namespace td
