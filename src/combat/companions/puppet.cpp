// The puppeteer's puppet. A tap on it swaps between battle and defence, or, with a full gauge, merges it with the hero.

#include "assets/pictures.h"
#include "combat/bullets/enemy_bullet.h"
#include "combat/bullets/hit.h"
#include "combat/bullets/player_bullet.h"
#include "combat/companions/companion.h"
#include "combat/companions/flourishes.h"
#include "combat/companions/ring.h"
#include "combat/enemy/enemy.h"
#include "frame/effects/bar.h"
#include "frame/screen.h"
#include "frame/slots.h"
#include "frame/sound.h"
#include "run/hero/player.h"

namespace td {
namespace {

constexpr double full = 100;  ///< Of both gauges.
constexpr double tap_radius = 60;
constexpr double puppet_scale = 1.5;
constexpr double picture_scale = 0.55;  ///< A treasure's picture is large for a doll: this much of the puppet's scale.

/// The puppeteer's abilities, each a percentage.
enum PuppetAbility { puppet_attack, puppet_recovery, puppet_protection };

double share(const player& hero, PuppetAbility ability) { return hero.ability[ability] / 100; }

Pic puppet_picture() { return item_picture(item::stand_in_puppet); }

bool tapped_near(Vec2 point) {
    return std::ranges::any_of(input().touches, [&](const Touch& touch) {
        return touch.released && distance(view().to_room(touch.at), point) <= tap_radius;
    });
}

}  // namespace

// Clears the handle first, then looks for a puppet that is already in the room. If there is one,
// no second is made, and step_puppet ties it back to hero.wawa on its next tick.
void summon_puppet(player& hero) {
    hero.wawa = {};
    for (const o_jj& companion : all<o_jj>()) {
        if (companion.type == jj_puppet) return;
    }
    auto& puppet = create<o_jj>(hero.position());
    puppet.type = jj_puppet;
    puppet.sprg = s_getgun(puppet.gunid);
    puppet.depth = hero.depth + 1;
    puppet.set_scale(puppet_scale);
    hero.wawa = puppet;
}

// Fires the puppet's gun in battle only; in the other modes this does nothing. With no enemy
// about, wawa_dir keeps the last angle it was given.
void hero_wawa_fire(player& hero) {
    o_jj* const puppet = hero.wawa.get();
    if (puppet == nullptr || puppet->wawa_pp != puppet_battle) return;

    if (const enemy* const foe = find<enemy>()) {
        // The angle between the hero's aim and the foe, without its sign: it tells how far off the
        // foe is, not to which side.
        puppet->wawa_dir = std::abs(turn_between(hero.shotangle, direction_to(hero.position(), foe->position())));
    }
    // A gun that s_is_usegun turns down fires without a look at the ammo. The others need more
    // than 2 in the slot and are charged through the hero after the shot.
    if (!s_is_usegun(puppet->gunid)) {
        puppet->s_o_jj_fire(puppet->gunid);
    } else if (get_v2s(slot_ammo) > 2) {
        puppet->s_o_jj_fire(puppet->gunid);
        hero.s_reduce_num(puppet->gunid);
    }
    hero.s_drop_gun(player::Spend::nothing);
}

// Scales the bullet by the attack ability and rounds down, with a tenth as the floor. With an
// ability of 35, an attack of 50 becomes 17; with an ability of 0, or with no hero, it becomes 5.
void o_jj::shape_puppet_shot(o_bu& bullet) const {
    constexpr double least = 0.1;
    const player* const hero = find<player>();
    bullet.atk = round_down(bullet.atk * (hero != nullptr ? std::max(share(*hero, puppet_attack), least) : least));
}

void o_jj::step_puppet(player& hero) {
    // At normal speed the gauge takes 200 ticks to fill from empty, which is the shortest time
    // between two taps that count.
    wawa_cd = std::min(wawa_cd + 0.5 * game().GAME_SPEED, full);
    atime += 0.1 * game().GAME_SPEED;
    // Comes before the switch, so that a new mode already moves the puppet on the tick of the tap.
    change_mode_on_tap();

    hero.wawa = *this;
    // Must come before the switch: ride sets the protection again on each merged tick, and without
    // this reset it would outlast the merging.
    hero.hit_reduce = 0;
    depth = hero.depth + (wawa_pp == puppet_defence ? -1 : 1);
    switch (wawa_pp) {
        case puppet_battle: back_up(hero); break;
        case puppet_defence: defend(hero); break;
        case puppet_merged: ride(hero); break;
        case puppet_counter: pay_back(); break;
    }
    // The aim is reset only when the hero turns round, so between turns shotangle keeps whatever
    // else has set it.
    if (img_dir != hero.img_dir) {
        img_dir = hero.img_dir;
        shotangle = img_dir > 0 ? 0 : 180;
    }
}

void o_jj::change_mode_on_tap() {
    // A merged or countering puppet ignores taps; those two modes end by themselves in ride and
    // pay_back.
    const bool listening = (wawa_pp == puppet_battle || wawa_pp == puppet_defence) && at_least(wawa_cd, full);
    if (!listening || ui_isopen() || !tapped_near(position())) return;

    wawa_cd = 0;
    SC_Sound(Sound::blessing, random_real(2, 2.5));
    c_ef_circle(position(), 2);
    // A full gauge turns the tap into a merging from either mode. The gauge can have run past
    // full, so it is cut back here, which holds a merging to about 500 ticks at normal speed.
    if (at_least(wawa_pro, full)) {
        wawa_pro = full;
        wawa_pp = puppet_merged;
    } else {
        wawa_pp = wawa_pp == puppet_battle ? puppet_defence : puppet_battle;
    }
}

void o_jj::back_up(const player& hero) {
    // From empty, waiting alone fills this gauge in some 3,300 ticks. Parried shots fill it
    // faster, and an open menu halts it.
    if (!ui_isopen()) wawa_pro += 0.03 * game().GAME_SPEED;
    glide(*this, hero.position() + Vec2{-100.0 * hero.img_dir, -130 + 10 * std::sin(atime)});
}

void o_jj::defend(const player& hero) {
    const double pace = game().GAME_SPEED;
    // A parry has knocked the puppet back. It slides along direction, slowing by the recovery
    // share each tick, and returns to battle when it stops. With a recovery of 50, a speed of 20
    // lasts 40 ticks; the floor of 0.05 makes sure that the slide ends even at 0.
    if (spp > 0) {
        move_by(polar(spp * pace, direction));
        // The clamp at 0 makes the comparison on the next line exact.
        spp = std::max(spp - std::max(0.05, share(hero, puppet_recovery)) * pace, 0.0);
        if (spp == 0) wawa_pp = puppet_battle;
    } else if (const enemy* const foe = find<enemy>()) {
        // Stands 120 from the hero on the side of the foe, raised by 50, so that it is in the way
        // of the shots.
        glide(*this, hero.position() + polar(120, direction_to(hero.position(), foe->position())) - Vec2{0, 50});
    } else {
        glide(*this, hero.position() + Vec2{100.0 * hero.img_dir, -70 + 10 * std::sin(atime)});
    }
    // A knock-back can be long, so the puppet is held within the screen, short of its edges.
    constexpr Box stage = screen_box.grown(-50);
    move_to({std::clamp(x, stage.left, stage.right), std::clamp(y, stage.top, stage.bottom)});
}

// Blocks one shot and lets itself be thrown away from it. While it still slides faster than 1 a
// tick it blocks nothing more. A shot of attack 4 gives a speed of 20 and 4 on the gauge; one of
// attack 15 gives 30 and 10.
void o_jj::parry(ob_bu2& shot) {
    if (wawa_pp != puppet_defence || spp * game().GAME_SPEED > 1) return;
    direction = direction_to(shot.position(), position()) + random_real(-5, 5);
    spp = std::max(20.0, 2 * shot.atk);
    wawa_pro += std::min(shot.atk, 10.0);
    open_total_shield(position(), 0.5);
    snd_play(UiSound::bullet_blocked);
    // Comes last, since the steps above still read the shot's position and attack.
    erase_touching_bullet(shot);
}

// Carries the puppet above the hero and drains the gauge, granting protection meanwhile. When the
// gauge runs out, the puppet picks its first target and goes on to pay_back.
void o_jj::ride(player& hero) {
    hero.hit_reduce = share(hero, puppet_protection);
    move_to({hero.x, hero.y - 70 + 4 * std::sin(atime)});
    wawa_pro -= 0.2 * game().GAME_SPEED;
    if (above(wawa_pro, 0)) return;
    wawa_pro = 0;
    wawa_pp = puppet_counter;
    wawa_target_ = {random_whole(100, 620), random_whole(400, 700)};
}

// Spends one of wawa_atknum at each target it reaches, then picks another. With none left, or none
// to begin with, it goes straight back to battle.
void o_jj::pay_back() {
    if (wawa_atknum <= 0) {
        wawa_pp = puppet_battle;
        return;
    }
    glide(*this, wawa_target_);
    // The approach slows down near its end, so coming within 90 counts as arriving.
    if (distance(position(), wawa_target_) > 90) return;

    wawa_target_ = {random_whole(50, 670), random_whole(300, 800)};
    wawa_atknum -= 1;
    c_ef_hit(position(), 0.3);
    c_ef_circle(position(), 2).sprite = puppet_picture();
    ef_circle& slash = c_ef_circle(position(), 5);
    slash.sprite = Pic::slash;
    slash.rotation = random_real(360);
    SC_Sound(Sound::blessing, 4);
    s_o_jj_fire(gun::future_eye);
}

void o_jj::draw_puppet(Canvas& canvas) {
    // The upper end of the string follows the puppet with a lag, so the string slants while the
    // puppet moves sideways.
    lx = SC_VS_TO(lx, x);
    canvas.line(position(), {lx, 0}, 2, colours::white, 0.3);

    const bool shaken = wawa_pp == puppet_counter || (wawa_pp == puppet_defence && spp > 0);
    const Vec2 at = position() + (shaken ? tremble(5) : Vec2{});
    const auto draw_doll = [&](double growth, Colour colour, double opacity) {
        const double scale = xscale * picture_scale * growth;
        canvas.sprite(puppet_picture(), at, {.scale = {scale * img_dir, scale}, .tint = colour, .alpha = opacity});
    };
    const bool merged = wawa_pp == puppet_merged;
    const double growth = merged ? 2 : 1;
    draw_doll(growth, colours::white, merged ? 0.5 : 1);
    if (merged || wawa_pp == puppet_counter) {
        const double pulse = std::abs(std::sin(atime));
        // The red ghost grows as it fades: at a pulse of 0 it has the doll's size and half
        // opacity, at 1 it is a fifth larger and invisible.
        draw_doll(growth * (1 + 0.2 * pulse), colours::red, 0.5 * (1 - pulse));
    }
    if (wawa_pp == puppet_battle) draw_gun(canvas, at + Vec2{0, 18}, 0.2 * xscale / puppet_scale);

    if (nodraw_bar) return;
    // The gauges rise with the doll: the lower one is 57 above the centre as a rule and 92 above
    // it when merged.
    const auto gauge = [&](double height) { return Box::around({x, y - 35 * growth - height}, 40, 2.5); };
    draw_bar(canvas, gauge(22), wawa_cd / full, {.empty = colours::blue, .full = colours::white});
    draw_bar(canvas, gauge(32), wawa_pro / full, {.empty = colours::red, .full = colours::red});
}

}  // namespace td
