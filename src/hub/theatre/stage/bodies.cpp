/*
 * Gives the boxes, props, puppets and corks of the stage their physics, behaviour and pictures. An
 * object is created without a body, and run_timers() keeps calling make_body() until there is one,
 * so the other methods must cope with its absence. Puppets hop and shoot from step(), while
 * contacts arrive through meet(), where a puppet may take a gun or a cork may fell a puppet. The
 * state pp links this to the show: guns fire in the fighting state, pokes work in the idle one,
 * and a dying item fades until it destroys itself.
 */
#include "hub/theatre/stage/bodies.h"

#include "assets/pictures.h"
#include "frame/depths.h"
#include "frame/easing.h"
#include "frame/effects/particles.h"
#include "frame/effects/spawners.h"
#include "frame/game.h"
#include "frame/screen.h"
#include "frame/sound.h"
#include "hub/theatre/theatre.h"
#include "run/catalogue.h"
#include "runtime/canvas.h"

namespace td {
namespace {

constexpr double lowest_ceiling = 600;
constexpr double gun_scale = 0.2;
constexpr double bullet_radius = 6;
constexpr double muzzle_reach = 36;
constexpr double steepest_stance = 30;  ///< A puppet that leans further has fallen over.
constexpr double poke_reach = 30;
constexpr int longest_wait_for_a_spot = 100;

bool touches_a_box(const Shape& shape, std::optional<phy_obj::Kind> kind = {}) {
    for (const phy_obj& box : all<phy_obj>()) {
        // Without a kind, value_or() compares the box's type with itself, so every box counts.
        if (kind.value_or(box.type) == box.type && touches(shape, box.shape())) return true;
    }
    return false;
}

int training_bonus() {
    const auto* hub = find<sys_level>();
    return hub ? hub->shows.bonus.addpoint : 0;
}

}  // namespace

void par_phy_obj::run_timers() {
    if (!body_) make_body();
}

// Boxes

void phy_obj::make_body() {
    constexpr auto matter = std::to_array({Matter::wall, Matter::ceiling, Matter::platform});  // By kind.
    // The type is used as an index, so the table above must keep the order of Kind.
    body_.emplace(*this, matter[static_cast<int>(type)], size_);
}

void phy_obj::step() {
    auto* hub = find<sys_level>();
    if (type != Kind::ceiling || !body_ || !hub || !steered_) return;

    // The ceiling sinks at speed 1 until its y reaches 600 and then rests there.
    body_->set_fall_speed(y < lowest_ceiling ? 1 : 0);
    if (hub->curtain.dropping()) {
        steered_ = false;  // From now on it goes as it went, until the next scene takes it away.
    } else {
        hub->curtain.follow(y);
    }
}

// Props and puppets

phy_item::phy_item(Kind kind, int id) : type(kind) { (is_puppet() ? bodyn : gunid) = id; }

void phy_item::on_create() {
    depth = is_puppet() ? depths::puppets : depths::props;
    lx = x;
    atime = random_real(2 * pi);
    rotation = random_real(180);
    if (is_puppet()) {
        set_scale(bodyn > 0 ? 0.3 : 0.5);
        // The sign of xscale is the way a puppet faces, and both the shooting and the drawing of
        // the gun read it.
        xscale *= random_sign();
        if (bodyn == 0) tint = Colour::from_hsv(random_int(0, 255), 230, 230);
    } else {
        sprite = s_getgun(gunid);
        set_scale(gun_scale);
        psize = width() / 1.7;
    }
}

void phy_item::make_body() {
    // The wait is counted only while the spot is taken, and after 100 tries the item goes in
    // regardless. Until then it is drawn faintly and has no body, so run_timers() calls again.
    if (spot_is_taken() && cktime++ < longest_wait_for_a_spot) {
        alpha = 0.2;
        return;
    }
    alpha = 1;
    body_.emplace(*this, BallSpec{.radius = psize, .angular_damping = is_puppet() ? 1.5 : psize});
    // fall() may have come during the wait, when there was no body to take out of play, so that is
    // made up for here.
    if (pp == State::dying) body_->set_in_play(false);
}

bool phy_item::spot_is_taken() const {
    // Testing half the radius lets neighbours overlap a little. Items still waiting have no body
    // and do not block one another.
    const Shape spot = Shape::circle(position(), psize / 2);
    for (const phy_item& other : all<phy_item>()) {
        if (other.has_body() && touches(spot, other.shape())) return true;
    }
    return false;
}

void phy_item::step() {
    if (!body_) return;
    if (pp == State::dying) return fade_away();
    if (pp == State::idle) feel_pokes();
    if (!is_puppet()) return;

    land_when_clear();
    const double lean = turn_between(0, rotation);
    std::abs(lean) <= steepest_stance ? stand() : struggle_up(lean);
}

void phy_item::fade_away() {
    // At a GAME_SPEED of 1 the fade from full takes about 20 ticks.
    alpha -= 0.05 * game().GAME_SPEED;
    if (at_most(alpha, 0)) destroy();
}

void phy_item::feel_pokes() {
    for (const Touch& touch : input().touches) {
        // A held touch pushes again on each tick it stays within reach, by up to 1000 along either
        // axis. Nothing happens while a par_ui exists.
        const bool poked = (touch.held || touch.pressed) && distance(set_s_xy(touch.at), position()) < poke_reach;
        if (!poked || exists<par_ui>()) continue;
        body_->push({200.0 * random_int(-5, 5), 200.0 * random_int(-5, 5)});
        effect_rising_smoke(position(), CueSize::small);
    }
}

void phy_item::land_when_clear() {
    // The change back to Matter::item waits until the puppet is on its way down and clear of the
    // platforms, so it does not happen while the two overlap. As this test precedes the one for
    // rising, the two changes fall in different ticks.
    if (jump == Jump::falling && !touches_a_box(shape(), phy_obj::Kind::platform)) {
        jump = Jump::on_its_feet;
        body_->become(Matter::item);
    }
    if (jump == Jump::rising && body_->fall_speed() > 0) jump = Jump::falling;
}

void phy_item::stand() {
    if (timep < 0) {
        // The shot comes before the new facing is drawn, so it goes the way the puppet was already
        // looking.
        puppet_fire();
        const int facing = random_sign();
        xscale = std::abs(xscale) * facing;
        // Upright, 90 is straight up, so 80 leans the hop to the right and 100 to the left, the
        // way it now faces.
        hop(150 + random_int(0, 500), rotation + 90 - 10 * facing);
        // With a roll of 0, a y of 560 gives 160 - 80 = 80, and a y of 1400 would give -40 and is
        // raised to 20.
        timep = std::max(20.0, 160 + random_int(0, 100) - y * 80 / 560);  // Lower puppets hop sooner.
        return;
    }
    // Training improves the odds of an extra shot: with no bonus the roll must exceed 90, with a
    // bonus of 5 it must exceed 45, and from 11 on any roll will do.
    if (std::fmod(timep, 5) == 2 && random_int(0, 100) + 9 * training_bonus() > 90) puppet_fire();
    // A puppet at rest uses up its wait six times as fast as one that is rising or falling.
    timep -= std::abs(body_->fall_speed()) < 1 ? 6 : 1;
}

void phy_item::struggle_up(double lean) {
    if (timep < 0) {
        hop(250, rotation + 90);
        timep = random_int(30, 35);
    } else {
        timep -= 1;
    }
    // The twist works against the lean and grows with it: a lean of 90 gives 50 * 9 = 450 the
    // other way.
    body_->twist(-sign(lean) * 50 * std::min(std::abs(lean) / 10, 30.0));
}

void phy_item::hop(double strength, double heading) {
    body_->push(polar(strength, heading));
    body_->become(Matter::rising);
    jump = Jump::rising;
}

void phy_item::puppet_fire() {
    if (gunid == 0 || pp != State::fighting) return;
    const double heading = xscale > 0 ? rotation : rotation + 180;
    const Vec2 muzzle = position() + polar(muzzle_reach, heading);
    // A cork made here would start inside a box, so the shot is dropped.
    if (touches_a_box(Shape::circle(muzzle, bullet_radius))) return;

    c_ef_fire(muzzle, 0.5, heading);
    create<phy_bu>(muzzle, *this, heading);
    snd_play(gunid, sfx_shot);
}

void phy_item::meet(par_phy_obj& other) {
    auto* prop = dynamic_cast<phy_item*>(&other);
    if (prop && !prop->is_puppet() && is_puppet() && pp != State::dying && gunid == 0 && one_in(2)) pick_up(*prop);
}

void phy_item::pick_up(phy_item& prop) {
    gunid = prop.gunid;
    // A puppet without an outfit shows the gun's rank, while one in an outfit keeps its own. The
    // fields are read before the prop is destroyed.
    if (bodyn == 0) rank = prop.rank;
    snd_play(gunid, sfx_reload);
    prop.destroy();
}

void phy_item::fall() {
    pp = State::dying;
    if (body_) body_->set_in_play(false);  // A puppet may fall before the stage has given it a body.
}

void phy_item::draw(Canvas& canvas) {
    atime += 0.1;
    if (!stage_in_view()) return;
    is_puppet() ? draw_puppet(canvas) : Instance::draw(canvas);
    draw_badge(canvas);
}

void phy_item::draw_puppet(Canvas& canvas) {
    // The string hangs from lx, which trails behind x, so it slants while the puppet moves
    // sideways.
    lx = SC_VS_TO(lx, x);
    canvas.line(position(), {lx, 0}, 1, colours::white, 0.3 * alpha);

    // The neck is above the centre by as much as puts the feet on the ball's rim.
    const Pic torso = bodyn > 0 ? outfit_body(bodyn) : Pic::stage_puppet_body;
    const Pic head = bodyn > 0 ? outfit_head(bodyn) : Pic::stage_puppet_head;
    const Vec2 neck = position() + polar(info(torso).height * yscale - psize, rotation + 90);
    const double breath = std::sin(atime);
    canvas.sprite(torso, neck,
                  {.scale = {xscale * (1 + 0.03 * breath), yscale}, .angle = rotation, .tint = tint, .alpha = alpha});
    canvas.sprite(head, neck - polar(1 + breath, rotation + 90),
                  {.scale = {xscale, yscale}, .angle = rotation, .alpha = alpha});
    if (gunid == 0) return;

    const int facing = sign(xscale);
    // Facing left needs both the mirrored scale and the opposite quarter turn, or the gun would
    // point backwards.
    canvas.sprite(s_getgun(gunid), position() - polar(4, rotation + 90),
                  {.scale = {gun_scale * facing, gun_scale}, .angle = rotation - 90 * facing, .alpha = alpha});
}

void phy_item::draw_badge(Canvas& canvas) const {
    const Vec2 at = position() - Vec2{0, is_puppet() ? 78.0 : 42.0};
    if (show_kill) canvas.text(number_text(kill), at, {.scale = 0.7, .alpha = alpha});
    if (!rank) return;

    TextStyle letter{.font = Font::font, .scale = 0.6, .colour = colours::near_black, .alpha = 0.7 * alpha};
    // The dark copy circles the letter at a distance of 2. Since atime grows by 0.1 a draw, that
    // is 20 degrees each time and 18 draws a round.
    canvas.text(tier_letter(*rank), at + polar(2, atime * 200), letter);
    letter.colour = tier_colour(*rank);
    letter.alpha = alpha;
    canvas.text(tier_letter(*rank), at, letter);
}

// Corks

phy_bu::phy_bu(const phy_item& shooter, double heading) : myid(shooter) {
    depth = depths::bullets;
    sprite = Pic::stage_cork;
    set_scale(0.2);
    direction = heading;
    rotation = heading + 90;
}

Shape phy_bu::shape() const { return Shape::circle(position(), bullet_radius); }

void phy_bu::make_body() {
    body_.emplace(*this, BallSpec{.matter = Matter::bullet, .radius = bullet_radius, .angular_damping = 0.1});
    body_->push(polar(70, direction));
}

void phy_bu::meet(par_phy_obj& other) {
    // The cork starts close to its shooter, so touching that puppet must not end it.
    if (myid.is(other)) return;
    auto* victim = dynamic_cast<phy_item*>(&other);
    // A puppet already dying cannot be felled or scored again, though the cork is still spent on
    // it.
    if (victim && victim->is_puppet() && victim->pp != phy_item::State::dying) {
        victim->fall();
        // The shooter may be gone by the time its cork lands, and then nobody gets the point.
        if (auto* shooter = myid.get()) ++shooter->kill;
    }
    destroy();
}

void phy_bu::on_destroy() {
    par_phy_obj::on_destroy();
    c_ef_hit(position(), 0.5);
    snd_play(HitSound::ordinary);
    // The count is made as the cork ends, whatever it struck, so a miss counts towards the
    // training bonus as well.
    if (auto* hub = find<sys_level>()) hub->shows.count_spent_bullet();
}

void draw_physics_overlay(Canvas& canvas) {
    const ShapeStyle outline{.colour = colours::red, .stroke = 2};
    for (const par_phy_obj& owner : all<par_phy_obj>()) {
        const Shape shape = owner.shape();
        // Shapes with a radius are drawn as circles and the others as their core box.
        shape.radius > 0 ? canvas.circle(owner.position(), shape.radius, outline)
                         : canvas.rectangle(shape.core, outline);
    }
    const Vec2 pointer = set_s_xy(input().pointer().at);
    const TextStyle readout{.align = Align::left, .scale = 0.7};
    canvas.text(number_text(whole(pointer.x)), set_s_xy({20, 150}), readout);
    canvas.text(number_text(whole(pointer.y)), set_s_xy({20, 200}), readout);
}

}  // namespace td
