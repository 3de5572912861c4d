/*
 * Plays out one landed bullet, from the enemy's reaction to the update of the boss bar. The height
 * of the contact decides between a head hit and a body hit, and each branch deals its damage and
 * then tests for a kill. The item hook and the effects of the bullet's kind follow for both, even
 * when the enemy has just died. Damage comes straight off `foe.hp`, so a step's place decides
 * whether it can still earn the kill reward. The bullet is destroyed near the end because the
 * effects before that read its position, kind and attack.
 */
#include "combat/bullets/hit.h"

#include "combat/bullets/player_bullet.h"
#include "combat/enemy/bosses.h"
#include "combat/enemy/enemy.h"
#include "combat/loot.h"
#include "frame/effects/spawners.h"
#include "frame/palette.h"
#include "frame/slots.h"
#include "frame/sound.h"
#include "run/gains.h"
#include "run/hero/player.h"
#include "run/loadout/firing.h"
#include "run/loadout/items.h"
#include "run/loadout/loadout.h"

namespace td {
namespace {

/// Rewards grow every fifty floors: this is 1 for the first fifty.
int reward_tier() { return current_floor() / 50 + 1; }

/// One bullet landing on the enemy, from the knock-back to the boss bar.
class Hit {
public:
    Hit(o_bu& landing, enemy& struck) : bullet(landing), foe(struck) {}

    void resolve() {
        foe.on_hit();
        foe.dis = 3;
        // Heights grow downward. With the enemy at 600 and a body of 80, a bullet at 510 is 90
        // above and hits the head; one at exactly 520 hits the body.
        foe.y - bullet.y > foe.body ? hit_head() : hit_body();

        if (s_out_isex(outfit::mister_bullet)) gain_ammo(3);
        if (s_playerBody(outfit::bullet_king)) gain_ammo(1);
        item_hook_hit(foe, bullet);
        apply_kind();
        bullet.destroy();
        // Last, so that the bar shows the health left after every bit of damage above.
        if (foe.boss > 0) boss_event(foe.hp, foe.cc);
    }

private:
    void hit_head() {
        item_hook_head_hit(foe);
        if (bullet.type == pbu_devil) take_devils_due();
        foe.on_head_hit();

        // Worked out once, so that the weak point repeats the same amount and rage is fed by it
        // without the extras.
        const double damage = head_damage();
        if (bullet.spc) c_ef_num(over_head(150), 0, efn_air_hit);
        deal(damage, bullet.spc ? efn_damage_strong : efn_damage);
        if (on_weak_point()) deal_extra(damage);
        feed_rage(damage);
        // Seven percent of what is left after the damage above, within limits: 1,000 health left
        // loses 100, not 70, and 1,000,000 loses 50,000, not 70,000.
        if (bullet.type == pbu_air_crush && bullet.spc)
            deal_extra(std::clamp(round_down(0.07 * foe.hp), 100.0, 50000.0));

        c_ef_falsh(colours::white, 1);
        c_ef_hit(bullet.position(), 0.5, foe.cc);
        shed_blood(2 * bullet.bln, 0.15, 13, 43);
        // Must come before the kill test, since a gold bullet's extra damage may be what kills.
        apply_kind_to_head();

        if (foe.hp <= 0) return reward_head_kill();
        // A head hit that does not kill shows the combo but leaves it unchanged.
        c_ef_num(over_head(20), get_v2s(slot_combo), efn_head_hit);
    }

    void hit_body() {
        // An out-of-ammo boss takes about double here, but the weak point's extra below stays at
        // the plain attack.
        deal(bullet.atk + (out_of_ammo() ? round_down(bullet.atk) : 0), efn_damage);
        c_ef_hit(bullet.position(), 0.2, foe.cc);
        if (on_weak_point()) deal_extra(bullet.atk, col_red);
        shed_blood(bullet.bln, 0.1, 3, 18);
        if (bullet.type == pbu_gold) cash_in(coins_gold_body_hit, 25);
        if (foe.hp <= 0) reward_body_kill();
    }

    // Damage.

    bool out_of_ammo() const { return foe.boss > 0 && foe.gunnum <= 0; }
    bool on_weak_point() const { return game().g_gunid == gun::future_eye && std::abs(bullet.y - foe.lock_y) <= 20; }

    // The order sets what gets doubled. With attack 100, no hat bonus and `spc` set: 200 + 25 =
    // 225, or 325 with the pilot outfit. An empty boss doubles that to 650, and only then does
    // `pbu_head_plus` add its flat 100.
    double head_damage() const {
        double damage = 2 * bullet.atk;
        damage += round_down(damage * s_item_do(item::fancy_hat));
        if (bullet.spc) damage += round_down(bullet.atk / 4) + (s_out_isex(outfit::pilot) ? bullet.atk : 0);
        if (out_of_ammo()) damage += round_down(damage);
        if (bullet.type == pbu_head_plus) damage += bullet.atk;
        return damage;
    }

    void deal(double damage, NumberKind kind) {
        foe.hp -= damage;
        ef_num& number = c_ef_num(bullet.position(), damage, kind);
        s_res_hit(number);
        // After `s_res_hit`, so that orange wins over the colour of the match; the match's sound
        // has been played by then.
        if (out_of_ammo()) {
            number.type = efn_damage_strong;
            number.cc = colours::orange;
        }
    }

    /// Lets the player see and hear how the gun fares against this enemy.
    void s_res_hit(ef_num& number) const {
        if (bullet.res_flag == Match::strong) number.cc = colours::yellow;
        if (bullet.res_flag == Match::weak) number.cc = colours::silver;
        snd_play(bullet.res_flag == Match::weak ? HitSound::resisted : HitSound::ordinary);
    }

    // Extra damage skips the match colour, the sound and the out-of-ammo mark. Its number stands
    // 50 pixels higher, clear of the main one.
    void deal_extra(double damage, Colour colour = colours::yellow) {
        foe.hp -= damage;
        c_ef_num(bullet.position() - Vec2{0, 50}, damage, efn_damage, colour);
    }

    void cash_in(CoinReason reason, double damage_per_gold) {
        s_out_coin(foe, reason);
        deal_extra(damage_per_gold * bullet.snum);
    }

    void feed_rage(double damage) {
        if (foe.boss == 0 || foe.crazy_pp) return;
        // Damage counts as a share of full health: a hit for 1% with a draw of 5 and a difficulty
        // value of 1 adds 5. One hit adds at most 20, so these hits alone need five or more to
        // fill the bar to 100.
        const double rage = random_real(10) * get_v2s(slot_diff) * damage / foe.hpmax * 100;
        foe.crazy_time = std::min(foe.crazy_time + std::min(rage, 20.0), 100.0);
    }

    // The bullet's kind.

    void apply_kind_to_head() {
        switch (bullet.type) {
            case pbu_poison: return poison();
            // A frozen enemy gets a fresh random time instead of a longer one, which may shorten
            // the freeze, so repeated hits cannot be relied on to hold it.
            case pbu_freeze: return foe.freeze > 0 ? void(foe.freeze = random_int(0, 120)) : freeze(120);
            case pbu_ice: return ice(150);
            case pbu_blind: foe.blind = 120; return;
            case pbu_burn: return burn(random_int(130, 280));
            case pbu_gold: return cash_in(coins_gold_head_hit, 50);
            default: return;
        }
    }

    // Runs after the head's own effects, so a head hit gets both. Burning adds up, the head's 130
    // to 280 ticks plus 70 to 130 here, while ice finds the enemy already iced and does nothing.
    void apply_kind() {
        switch (bullet.type) {
            case pbu_ammo_drain:
                // Never empties the gun: from 3, a draw of 5 leaves 1. An empty boss would take
                // the out-of-ammo damage.
                if (foe.gunnum > 2) foe.gunnum = std::max(foe.gunnum - random_int(1, 5), 1.0);
                return;
            case pbu_coin:
                if (one_in(2)) s_out_coin(foe, coins_coin_bullet);
                return;
            case pbu_vampire: return heal(random_int(1, 2));
            case pbu_ice: return ice(random_int(100, 150));
            case pbu_jam: foe.guntime = 0; return;
            case pbu_burn: return burn(random_int(70, 130));
            case pbu_freeze_rune: return freeze(600);
            case pbu_fire_rune: foe.ffire += 3000; return snd_play(EffectSound::burn);
            case pbu_burst: return scatter_fragments();
            default: return;
        }
    }

    void poison() {
        if (foe.poison < 0) snd_play(EffectSound::poison);  // At 0 it is poisoned still, with a bite due.
        foe.poison = 15;
    }

    void freeze(double ticks) {
        snd_play(EffectSound::freeze);
        foe.freeze = ticks;
    }

    void ice(double ticks) {
        // Does not renew or extend ice that is still running.
        if (foe.ice <= 0) foe.ice = ticks;
    }

    void burn(double ticks) {
        if (foe.ffire <= 0) snd_play(EffectSound::burn);
        // Adds to the time left, unlike poison and freeze, which replace it.
        foe.ffire += ticks;
    }

    void scatter_fragments() const {
        // Homing fragments all hit in the end, so there are fewer of them.
        const int fragments = s_out_isex(outfit::sharpshooter) ? random_int(0, 2) + random_int(0, 2) : random_int(3, 8);
        for (int i = 0; i < fragments; ++i) {
            o_bu& fragment = fire_bu(bullet.position());
            fragment.stype = o_bu::falling;
            fragment.dir = random_real(-3, 3);
            // Negative speed throws the fragments upward first; `falling` then brings them down.
            fragment.rsp = random_real(-20, -10);
            // Based on the hero's attack and not on this bullet's, so the parent's critical and
            // match bonuses are not handed on.
            fragment.atk = round_down(get_v2s(slot_atk) / 2);
            fragment.turn = o_bu::silent_volley;
            fragment.tint = col_red;
        }
    }

    // Rewards.

    void take_devils_due() const {
        const int amount = random_int(6, 13);
        one_in(2) ? send_life(foe.position(), amount) : add_ef_atk(amount);
    }

    void reward_head_kill() {
        foe.drop_up += random_int(0, 10);
        item_hook_head_kill(foe, bullet);
        if (s_out_isex(outfit::cowboy)) {
            s_out_coin(foe, coins_kill);
            if (foe.boss > 0) s_out_coin(foe, coins_boss);
        }
        // At floor 120 the tier is 120 / 50 + 1 = 3, so a head kill heals 5 and a body kill 3.
        if (bullet.type == pbu_kill_heal) heal(reward_tier() + 2);
        if (bullet.type == pbu_vampire) heal(random_int(1, 5) * reward_tier());
        if (bullet.type == pbu_kill_atk) send_attack(foe.position(), 2 * reward_tier());

        // Raised before the number is made, so that the kill shows the new combo.
        add_v2s(slot_combo, 1);
        c_ef_num(over_head(20), get_v2s(slot_combo), efn_head_kill);
        s_out_coin(foe, coins_kill);
        if (bullet.spc) reward_air_kill();
        // Paid on top of the head kill score, not in place of it.
        if (!bullet.fired_by_hero()) get_score(foe, score_assist_kill);
        get_score(foe, score_head_kill);
        snd_play(FallSound::head);
    }

    void reward_air_kill() const {
        s_out_coin(foe, coins_air_kill);
        get_score(foe, score_air_kill);
        if (s_playerHead(outfit::butler)) add_ef_atk(20);
    }

    void reward_body_kill() const {
        if (bullet.type == pbu_kill_heal) heal(reward_tier());
        if (player* const hero = find<player>()) hero->shake.set(15);
        if (!bullet.fired_by_hero()) get_score(foe, score_assist_kill);
    }

    void heal(double amount) const { send_life(bullet.position(), amount); }

    // The look of it.

    Vec2 over_head(double height) const { return {foe.x, foe.y - foe.body - height}; }

    void shed_blood(int drops, double size, double slowest, double fastest) const {
        for (int i = 0; i < drops; ++i) {
            // Turned half round, so that blood sprays back roughly the way the bullet came.
            const double heading = bullet.direction + 180 + random_int(-50, 20);
            c_ef_blood(bullet.position(), size, random_real(slowest, fastest), heading, foe.cc).is_blood = blood_foe;
        }
    }

    o_bu& bullet;
    enemy& foe;
};

}  // namespace

// Does not test the enemy's health or invulnerability itself; `meet_enemy` does so before calling.
void land_hit(o_bu& bullet, enemy& foe) { Hit(bullet, foe).resolve(); }

}  // namespace td
