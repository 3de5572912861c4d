// Enemy bullets, and what comes of them: dodges, blocks, wounds, statuses and death.

#include "combat/bullets/enemy_bullet.h"
#include "combat/bullets/player_bullet.h"
#include "combat/companions/companion.h"
#include "combat/companions/ring.h"
#include "combat/enemy/enemy.h"
#include "frame/depths.h"
#include "frame/easing.h"
#include "frame/effects/particles.h"
#include "frame/effects/spawners.h"
#include "frame/palette.h"
#include "frame/slots.h"
#include "frame/sound.h"
#include "hub/heroes/abilities.h"
#include "run/gains.h"
#include "run/hero/player.h"
#include "run/loadout/firing.h"
#include "run/loadout/items.h"
#include "run/loadout/loadout.h"
#include "run/run_end.h"

namespace td {
namespace {

// Takes an enemy bullet from first touch to its outcome: it is dodged, sent back, blocked,
// shrugged off or allowed to wound. A wound takes life from slot_hp and may leave a status, which
// later counts down and can cost more life. Both paths to zero life end in CheckPlayerIsDie, which
// either uses up the doll or marks the hero as dying; fall then plays the death a step at a time
// until he has faded, and ends the run. Slow motion, dodges and the fall all write GAME_SPEED, so
// a change to one can show in the others.
constexpr Colour navy{0, 0, 128};

double block_chance(const player& hero) {
    const double chance = std::min(hero.outfit_block() + get_sp_ability(RunAbility::block), 80.0);
    const int late_floors = current_floor() - 250;
    // Past floor 250 each roll loses a random part of the chance: on floor 350 up to 50, so a
    // capped 80 lands between 30 and 80.
    return late_floors > 0 ? chance - random_whole(0, late_floors / 2.0) : chance;
}

/// Takes a bullet's damage off the hero's life, and shows it.
void take_damage(const player& hero, const ob_bu2& bullet) {
    // The necklace works only while the gun is ready to fire. Each one multiplies the damage by
    // 0.6 to 1, so two can bring it down to 0.36.
    const int necklaces = hero.nofire <= 0 ? whole(s_item_do(item::gold_necklace)) : 0;
    double softened = 1;
    for (int i = 0; i < necklaces; ++i) softened *= random_real(0.6, 1);

    const double attack = necklaces > 0 ? round_up(bullet.atk * softened) : bullet.atk;
    // Rounds up and never goes below 1, so no reduction makes a wound free: an attack of 3 with
    // hit_reduce 0.5 costs 2.
    const double loss = std::max(round_up(attack * (1 - hero.hit_reduce)), 1.0);
    c_ef_num(bullet.position(), loss, efn_damage, necklaces > 0 ? navy : colours::white);
    s_add_ghp(-loss);
}

void burst_into_fragments(const ob_bu2& bullet) {
    c_ef_blured(bullet.position(), 0.1, col_red);
    for (int left = random_int(2, 5); left > 0; --left) {
        ob_bu2& fragment = fire_bu_e(bullet.position(), bullet.direction);
        fragment.stype = true;
        fragment.dir = random_real(-3, 3);
        fragment.rsp = random_real(-20, -10);
        fragment.tint = col_red;
    }
}

// Stops at one round, so a drain cannot empty the gun.
void lose_rounds(double lost) { set_v2s(slot_ammo, std::max(get_v2s(slot_ammo) - lost, 1.0)); }

}  // namespace

int player::outfit_block() const {
    // Whole-number halves, added up over body and head: 25 gives 12. A rating below zero counts as
    // zero.
    const auto share = [&](int piece) { return piece > 0 ? std::max(db_out[piece], 0) / 2 : 0; };
    return share(body_id) + share(head_id);
}

bool player::bullet_within(double radius) const {
    const Shape around = Shape::circle(body_point(), radius);
    for (const ob_bu2& bullet : all<ob_bu2>()) {
        if (touches(around, bullet.shape())) return true;
    }
    return false;
}

void player::s_player_avoid() {
    c_ef_blured(position(), 0.7, cc);
    avoidtime = 15;
}

void player::end_slow_motion_and_dodge() {
    if (in_slow_motion()) {
        // With a foe alive the time runs down by one a tick; with none it eases to zero instead.
        supertime = living_enemy() != nullptr ? supertime - 1 : SC_VS_TO(supertime, 0);
        if (at_most(supertime, 0)) {
            supertime = 0;
            game().GAME_SPEED = 1;
            const enemy* const foe = find<enemy>();
            BGM_MSG(foe != nullptr && foe->boss > 0 ? bgm_boss : bgm_battle);
        }
    }
    // The tests before the decrement matter: avoidtime runs down only in the fight phase, so a
    // dodge made while climbing keeps its ticks until the fight begins.
    if (pp == phase_fight && dodging() && --avoidtime <= 0) game().GAME_SPEED = 1;
}

void player::meet_enemy_bullets() {
    if (pp == phase_climb && dodging()) return;
    // A negative rvsp is the rising half of the jump.
    if (jump == 1 && rvsp < 0 && s_item_have(item::void_heart)) return;

    for (ob_bu2& bullet : all<ob_bu2>()) {
        // The absolute value allows for a mirrored sprite. At scale 1 a bullet 22 wide touches
        // within 40 + 10 = 50, and a bursting one within 58.
        const double girth = 40 * std::abs(xscale) * (bullet.type == ebu_burst ? 1.2 : 1);
        if (distance(bullet.position(), body_point()) < girth + bullet.width() / 2.2) meet(bullet);
    }
}

void player::meet(ob_bu2& bullet) {
    const bool dodged = pp == phase_climb;
    if (dodged) s_player_avoid();
    // Rolled whatever else happens, so a dodged bullet can still be sent back. blocks() stands
    // last in the test below, so its sound and healing come only when the bullet would otherwise
    // have landed.
    const bool reflected = reflects(bullet);

    if (bullet.hit_time <= 0 && !dodged && !reflected && !blocks(bullet)) {
        if (wudi > 0) {
            c_ef_blured(bullet.position(), 0.03);
        } else {
            hurt_by(bullet);
        }
        // A bullet with undestroy set stays in touch with the hero, and this wait keeps it from
        // wounding him on every tick.
        bullet.hit_time = bullet.hit_time_step;
    }

    if (!bullet.undestroy) bullet.destroy();
    if (o_jj* puppet = wawa.get(); puppet != nullptr && puppet->wawa_pp == puppet_merged) {
        // Counts for each bullet met, whatever its outcome: on floor 250 the puppet gains 2 + 2 =
        // 4.
        puppet->wawa_atknum += 2 + round_down(current_floor() / 100.0);
    }
}

bool player::reflects(const ob_bu2& bullet) {
    if (!s_out_isex(outfit::aegis) || !percent_chance(30)) return false;
    send_back(bullet, cc).sprite = bullet.sprite;
    return true;
}

bool player::blocks(const ob_bu2& bullet) {
    if (!percent_chance(block_chance(*this))) return false;
    snd_play(UiSound::bullet_blocked);
    c_ef_blured(bullet.position(), 0.03, cc);

    const double masks = s_item_do(item::red_mask);
    // The inner max keeps the range valid for a bullet whose attack is below 1.
    if (masks > 0) heal_hero(random_whole(1, std::max(bullet.atk, 1.0)) * masks);
    return true;
}

void player::hurt_by(ob_bu2& bullet) {
    for (enemy& foe : all<enemy>()) foe.on_hero_hurt();
    snd_play(HitSound::ordinary);
    shake.set(15);
    // Shields against the bullets that follow. This one still wounds, because meet() has already
    // tested wudi.
    if (s_out_isex(outfit::convict)) wudi = 60;
    item_sp[isp_unhurt] = 0;

    if (s_item_have(item::lightning_mark)) s_do_supertime();
    if (s_item_have(item::protein_powder) && one_in(10)) open_total_shield(bullet.position(), 2);
    take_damage(*this, bullet);
    // Must come after take_damage, where a nofire of 0 would switch the necklaces on for this very
    // hit. A jam caught just below sets the reload running again.
    if (s_item_have(item::false_teeth)) nofire = 0;

    catch_status(bullet);
    bleed(bullet, bullet.bln, 20);
    if (get_v2s(slot_hp) <= 0) struck_down_by(bullet);
    c_ef_falsh(colours::white, 1);
    c_ef_hit(position(), 0.5, cc);
}

void player::struck_down_by(const ob_bu2& bullet) {
    set_v2s(slot_hp, 0);
    snd_play(FallSound::head);
    // A hero already dying has his life held at zero but is not thrown up a second time.
    if (!alive()) return;

    rvsp = -28;
    CheckPlayerIsDie();
    fling_gun();
    bleed(bullet, random_int(30, 50), 50);
}

void player::catch_status(const ob_bu2& bullet) {
    const bool warded = s_out_isex(outfit::aegis);
    // The aegis cuts ice, blindness and freezing to a tenth, so blindness lasts 15 ticks and not
    // 150, and it keeps poison and burning off altogether.
    const double share = warded ? 0.1 : 1;
    // The sound plays only at the onset. A second dose sets the clock back to its full length and
    // does not add to it.
    const auto afflict = [](double& status, double ticks, EffectSound onset) {
        if (status <= 0) snd_play(onset);
        status = ticks;
    };

    switch (bullet.type) {
        case ebu_ice: ice = ice_ticks * share; break;
        case ebu_blind: blind = 150 * share; break;
        case ebu_jam: nofire = reload_start; break;
        case ebu_burst: burst_into_fragments(bullet); break;
        case ebu_poison:
            if (!warded) afflict(poison, poison_ticks, EffectSound::poison);
            break;
        case ebu_burn:
            if (!warded) afflict(ffire, 120, EffectSound::burn);
            break;
        case ebu_freeze:
            // Unlike poison and burning, a freeze is not renewed while it lasts, so a stream of
            // bullets cannot stretch it.
            if (freeze <= 0) afflict(freeze, freeze_ticks * share, EffectSound::freeze);
            break;
        case ebu_ammo_drain:
            if (get_v2s(slot_ammo) > 2) lose_rounds(random_whole(1, 5));
            break;
        case ebu_gun_break:
            // Only counts above zero are touched, since setting 1 on a negative count would make
            // an endless gun run out.
            if (get_v2s(slot_ammo) > 0) set_v2s(slot_ammo, 1);
            break;
        default: break;
    }
}

void player::bleed(const ob_bu2& bullet, int drops, double top_speed) {
    for (; drops > 0; --drops) {
        const double speed = random_real(10, top_speed);
        const double heading = 180 + bullet.direction + random_real(-100, 20);
        c_ef_blood(position(), 0.07, speed, heading, cc).is_blood = blood_hero;
    }
}

void player::count_down_statuses() {
    // Also returns true on the tick that reaches zero, which lets the poison test below catch the
    // end of the poison exactly once.
    const auto counts_down = [](double& status) {
        if (status <= 0) return false;
        status = std::max(status - 1, 0.0);
        return true;
    };
    counts_down(ice);
    counts_down(freeze);
    counts_down(blind);

    if (counts_down(poison) && poison == 0) {
        poison = no_poison;
        // Poison does its harm all at once as it ends: 1 to 2 at 10 life, and never less than 1.
        suffer(std::max(random_whole(1, get_v2s(slot_hp) / 5), 1.0), col_green);
    }
    // A burn of 120 ticks hurts at 70 and at 10, one life each. Being in the air or climbing at
    // that moment avoids it.
    if (counts_down(ffire) && whole(ffire) % 60 == 10 && !airborne() && pp != phase_climb) suffer(1, col_red);
}

void player::suffer(double loss, Colour colour) {
    if (!alive()) return;
    s_add_ghp(-loss);
    c_ef_num(body_point() - Vec2{0, 20}, loss, efn_damage, colour);
    CheckPlayerIsDie();
}

void player::CheckPlayerIsDie() {
    if (!alive() || get_v2s(slot_hp) > 0) return;
    if (!s_item_have(item::stand_in_puppet) || item_sp[isp_doll] <= 0) {
        die = die_dying;
        return;
    }

    // The doll takes the blow, and the outfit with it.
    constexpr double used_up = -100;
    // The doll gives back half its stored life, rounded down, but at least 1: 9 becomes 4. The
    // used_up mark, being below zero, then fails the test above, so the next fatal blow kills.
    set_v2s(slot_hp, std::max(round_down(item_sp[isp_doll] / 2), 1.0));
    item_sp[isp_doll] = used_up;
    snd_play(UiSound::outfit_knocked_off);
    c_ef_circle(position(), 3).sprite = item_picture(item::stand_in_puppet);
    if (body_id > 0) emit(_p_OBJ, _p_line_t, {x, y - 20}, random_int(28, 46));
    body_id = head_id = 0;
    // The attributes are worked out again only after both outfit ids are cleared, so that the lost
    // pieces no longer count.
    s_set_atr(*this, Grants::given);
}

/// How much of the room the view shows once it has closed in on a fallen hero.
constexpr Vec2 closest_view{202.5, 360};

/// The hero tumbles backward and fades, while time slows and the view closes in.
void player::fall() {
    set_v2s(slot_hp, 0);
    burst.cancel();
    flyp = false;
    areashow = true;
    if (rvsp > 0) depth = depths::falling_fighter;

    // Slows by 0.1 a tick from full speed to 0.2 in eight ticks. The floor keeps the fall moving,
    // since each step below is scaled by this speed.
    const double speed = game().GAME_SPEED = std::max(game().GAME_SPEED - 0.1, 0.2);
    View& camera = view();
    camera.follows = *this;
    if (camera.height > closest_view.y) {
        // 27 to 48 is the same ratio as 202.5 to 360, so the view keeps its shape while it
        // shrinks.
        camera.width -= 27 * speed;
        camera.height -= 48 * speed;
    }
    // Centres the close view on the hero but holds it inside the room when he falls near an edge.
    const Vec2 corner{std::clamp(x - closest_view.x / 2, 0.0, screen_width - closest_view.x),
                      std::clamp(y - closest_view.y / 2, 0.0, screen_height - closest_view.y)};
    camera.heading = Box::spanning(corner, corner + closest_view);

    rotation += 10 * speed * img_dir;
    x -= 5 * speed * img_dir;
    rvsp += 3 * speed;
    // From full speed and an alpha of 1, the fade takes about 130 ticks if nothing else changes
    // the speed. The run ends only once it is done.
    alpha -= 0.035 * speed;
    if (above(alpha, 0)) return;

    alpha = 0;
    game_over();
    for (o_jj& companion : all<o_jj>()) companion.ptime = 0;
    die = die_over;
}

}  // namespace td
