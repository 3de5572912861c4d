// What follows a pull of the trigger: bursts, ammunition, empty guns and the other gun.

#include "combat/bullets/player_bullet.h"
#include "combat/companions/companion.h"
#include "combat/enemy/enemy.h"
#include "frame/effects/particles.h"
#include "frame/effects/spawners.h"
#include "frame/slots.h"
#include "frame/sound.h"
#include "run/controller.h"
#include "run/hero/player.h"
#include "run/loadout/firing.h"
#include "run/loadout/items.h"
#include "run/loadout/loadout.h"
#include "run/tutorial.h"

namespace td {
namespace {

// Follows a shot from the volley that starts the reload, through bursts that fire again as their
// counter runs down, to the spending of rounds and the loss of an empty gun. slot_ammo holds the
// rounds of the gun in hand only; a swap parks them in com_gun_num and brings back the other
// gun's. A negative count marks a gun that s_drop_gun neither charges nor takes away.
double rounds_for_one_shot(const player& hero, int gun_id) {
    if (hero.body_id == outfit::mister_bullet && percent_chance(30)) return 0;
    // Body and head roll separately, so wearing both spares the round in 51 of 100 shots: 1 - 0.7
    // * 0.7.
    if (hero.head_id == outfit::mister_bullet && percent_chance(30)) return 0;
    if (hero.head_id == outfit::bullet_king && percent_chance(40)) return 0;
    if (gun_id == gun::formless && one_in(2)) return 0;
    if (gun_id == gun::limitless && hero.in_slow_motion()) return 0;

    if (gun_id == gun::hell_eye) return random_whole(1, 6);
    return s_out_isex(outfit::bullet_king) ? 2 : 1;
}

}  // namespace

void player::fire_volley() {
    s_fire(*this, game().g_gunid);
    hero_wawa_fire(*this);
    nofire = reload_start;
    for (enemy& foe : all<enemy>()) foe.player_fire = true;
}

void player::continue_burst() {
    if (!burst.running()) return;
    const auto every = [&](int ticks, int pattern) {
        // Testing for 1 puts the last shot on the burst's last tick: a count running down from 15
        // with a step of 5 fires at 11, 6 and 1.
        if (burst.left() % ticks == 1) s_fire(*this, pattern);
    };

    switch (game().g_gunid) {
        case gun::burst_smg: return every(5, weak_shot);
        case gun::peerless: return every(5, gun::starter);
        case gun::chameleon: return every(3, gun::starter);
        case gun::devil_fish: return charge_devil_fish();
        case gun::machine_revolution: return spin_minigun();
        default: return;
    }
}

void player::charge_devil_fish() {
    s_gun_location();
    if (burst.left() > 1) {
        if (burst.left() % 5 == 0) c_ef_blured(muzzle(), 0.02 * burst.left() / 60);
        return;
    }

    snd_play(gun::devil_fish, sfx_shot);
    o_bu& bullet = fire_bu(muzzle(), this);
    bullet.myid = *this;
    // A charge of 120 grows the bullet by 0.3 and adds 2 to its attack. The charge is cleared only
    // after both have read it; pull_trigger leaves it standing for this gun alone.
    bullet.grow(0.5 * max_xuli / 200);
    bullet.atkadd += max_xuli / 60;
    fire_ef(body_point());
    max_xuli = 0;
}

void player::spin_minigun() {
    if (burst.left() != 1) return;
    if (freeze > 0) return burst.cancel();
    if (!exists<enemy>()) return;
    if (living_enemy() == nullptr) return burst.cancel();

    // Calls s_fire and not fire_volley, so the reload begun by the trigger keeps running down.
    // Each shot sets the burst to 5 again, and the spin goes on until that reload is done, the
    // hero freezes or no foe is left alive.
    s_fire(*this, gun::starter);
    ++game().g_turn;
    burst.set(5);
    s_drop_gun(Spend::one_shot);
    if (nofire <= 0) burst.cancel();
}

void player::s_reduce_num(int gun_id) {
    if (const double rounds = rounds_for_one_shot(*this, gun_id); rounds > 0) {
        // A shot may cost more than is left: 6 rounds from 2 leaves 0, and s_drop_gun then drops
        // the gun.
        set_v2s(slot_ammo, std::max(get_v2s(slot_ammo) - rounds, 0.0));
    }
    // Foes are told even when the shot cost nothing.
    for (enemy& foe : all<enemy>()) foe.on_hero_fired();
}

void player::s_drop_gun(Spend spend) {
    const int in_hand = game().g_gunid;
    if (get_v2s(slot_ammo) < 0 || !s_is_usegun(in_hand)) return;
    if (spend == Spend::one_shot) s_reduce_num(in_hand);
    if (get_v2s(slot_ammo) > 0) return;

    max_xuli = 0;
    // The spirit and the flung gun both copy sprg, so they must come before take_gun puts another
    // gun in the hand.
    s_player_summon(in_hand, 0, shotangle, random_whole(13, 16));
    fling_gun();

    take_gun(*this, base_gunid, Grants::withheld);
    item_hook_gun_drop(*this);
}

void player::fling_gun() const { c_ef_gun(position(), shotangle, gun_scale, sprg).local_y = screen_height; }

void player::changeGun() {
    // Sheds a gun with no rounds first, without spending any, so that its replacement is what gets
    // put away.
    s_drop_gun(Spend::nothing);

    const int put_away = com_gun[gun_no] = game().g_gunid;
    com_gun_num[gun_no] = get_v2s(slot_ammo);
    // The puppet gets the gun being put away, so it must copy the picture and length before
    // s_set_atr sets up the other gun.
    if (o_jj* puppet = wawa.get()) {
        puppet->gunid = put_away;
        puppet->sprg = sprg;
        puppet->gunlen2 = gunlen2;
    }
    if (system* run = find<system>()) run->change_gun = true;

    gun_no = 1 - gun_no;
    game().g_gunid = com_gun[gun_no];
    set_v2s(slot_ammo, com_gun_num[gun_no]);
    s_set_atr(*this, Grants::withheld);

    c_ef_blured(body_point(), 0.06);
    emit(_p_OBJ, _p_wstar_t, body_point(), random_int(5, 10));
    snd_play(game().g_gunid, sfx_reload);
    // In boss time a swap also pushes the hero sideways, one way for gun 1 and the other for gun
    // 0: 5 without the hat, 8 when s_item_do gives 1.
    if (boss_time) rhsp = (5 + 3 * s_item_do(item::green_hat)) * (gun_no == 1 ? 1 : -1);
    guide_pass(tut_swap_gun);
}

void player::s_player_summon(int gun_id, double ammo, double heading, double speed) {
    if (!s_is_usegun(gun_id) || !s_out_isex(outfit::medium)) return;
    snd_play(EffectSound::spirit_summoned);

    const GunStats stats = gun_stats(gun_id);
    o_jj& spirit = create<o_jj>(position());
    spirit.type = jj_spirit;
    spirit.direction = spirit.shotangle = heading;
    spirit.spp = speed;
    spirit.ptime = 5;
    spirit.size = 0.8;
    spirit.gunid = gun_id;
    spirit.sprg = sprg;
    spirit.gunlen2 = gunlen2 / 2;
    spirit.psp = stats.reload + 0.1 * s_item_num(item::reload_essence);
    // A gun dropped empty, with 30 rounds in its stats, gives the spirit 60.
    spirit.pnum = spirit.pnummax = (ammo + stats.ammo) * 2;
    spirit.gatk = round_down(get_v2s(slot_atk) / 2) + stats.attack;
}

}  // namespace td
