/*
 * Applies changes of score, life and attack to the run's slots, then lets the outfit and the
 * effects on screen respond. A felled enemy's score is looked up by reason in `awards`, scaled by
 * difficulty and stored by `s_add_score`. Wounds enter through `s_add_ghp`, which takes the life
 * first and then hands the loss, as a positive number, to the outfit reactions. Some of these give
 * life or attack back through `heal_hero` and `add_ef_atk`, neither of which calls `s_add_ghp`
 * itself.
 */
#include "run/gains.h"

#include "combat/enemy/enemy.h"
#include "frame/effects/spawners.h"
#include "frame/palette.h"
#include "frame/slots.h"
#include "frame/sound.h"
#include "online/net.h"
#include "run/hero/player.h"
#include "run/loadout/firing.h"
#include "run/loadout/loadout.h"

namespace td {
namespace {

// Rows of `awards` are indexed by `ScoreReason`, so their order must follow that enum.
struct Award {
    Slot counter;
    double share;  ///< Of the counter, on easy. Each further difficulty doubles it.
    Colour colour;
};

// clang-format off
constexpr auto awards = std::to_array<Award>({
    {slot_floor, 0.5,  colours::white},  // score_floor
    {slot_combo, 0.25, col_pink},        // score_head_kill
    {slot_floor, 0.15, col_yellow},      // score_air_kill
    {slot_floor, 0.2,  col_sky},         // score_assist_kill
});
// clang-format on

void s_add_score(const enemy& foe, double points, Colour colour) {
    // On floor 1 on easy, `score_floor` comes to 1 * 0.5, which rounds down to 0 and still pays
    // one point.
    points = std::max(points, 1.0);
    add_v2s(slot_score, points);
    if (game().g_mode != mode_normal && game().g_mode != mode_arcade) return;
    c_ef_num({foe.x + random_real(-30, 30), foe.y - 30 - foe.body}, points, efn_score, colour).alpha = 2;
}

/// The werewolf turns wounds into strength, up to a cap for each floor, and at times into life.
void werewolf_feeds(player& hero, double loss) {
    const bool whole_set = s_out_isex(outfit::werewolf);
    bool fed = whole_set && percent_chance(19);
    if (fed) heal_hero(2 * loss);

    // The cap is read once for each wound, so up to three rolls of that wound count in full.
    if (hero.item_sp[isp_wolf_gain] < hero.item_sp[isp_wolf_cap]) {
        for (const bool worn : {whole_set, hero.head_id == outfit::werewolf, hero.body_id == outfit::werewolf}) {
            if (!worn || !one_in(2)) continue;
            add_ef_atk(2 * loss);
            hero.item_sp[isp_wolf_gain] += 2 * loss;
            fed = true;
        }
    }
    if (fed) snd_play(EffectSound::werewolf);
}

/// The bullet king pays for wounds in rounds, but never with the last one.
void pay_in_rounds(double loss) {
    constexpr double rounds_per_point = 3;
    const double rounds = get_v2s(slot_ammo);
    if (rounds <= 1) return;
    // With 10 rounds and a loss of 5, min(5, 9 / 3) gives back 3 life, and the ammunition, 10 -
    // 15, is held at 1.
    add_v2s(slot_hp, std::min(loss, round_down((rounds - 1) / rounds_per_point)));
    set_v2s(slot_ammo, std::max(rounds - rounds_per_point * loss, 1.0));
}

void butler_compensates(const player& hero, double amount) {
    if (one_in(2)) {
        add_v2s(slot_gold, amount);
        SEF_gold(hero, amount);
    } else if (get_v2s(slot_ammo) > 0) {
        add_v2s(slot_ammo, amount);
        SEF_gnum(hero, amount);
    }
}

}  // namespace

void get_score(const enemy& foe, ScoreReason reason) {
    const Award& award = awards[reason];
    const double factor = difficulty() == diff_nightmare ? 4 : difficulty() == diff_hard ? 2 : 1;
    s_add_score(foe, round_down(get_v2s(award.counter) * award.share * factor), award.colour);
}

void s_add_ghp(double amount) {
    add_v2s(slot_hp, amount);
    online().ck_hurt += amount;

    player* const hero = find<player>();
    // Without a hero the life is still taken, but no outfit reacts.
    if (hero == nullptr) return;
    const double loss = -amount;

    werewolf_feeds(*hero, loss);
    if (s_out_isex(outfit::angel)) hero->angel = {30 + 5 * loss, loss, 30 + 5 * loss};
    if (s_out_isex(outfit::bullet_king)) pay_in_rounds(loss);
    if (hero->body_id == outfit::butler) butler_compensates(*hero, 5 * loss);
    if (s_out_isex(outfit::butler)) scatter_balls(hero->position(), random_int(2, 5), 9, 13);
}

void heal_hero(double amount) {
    add_v2s(slot_hp, amount);
    if (const player* hero = find<player>()) SEF_cure(*hero, amount);
}

void s_add_atk(double amount) { add_v2s(slot_atk, amount); }

void add_ef_atk(double amount) {
    player* const hero = find<player>();
    if (hero == nullptr) return;
    // The hero's own record and the slot rise together; without a hero neither changes.
    hero->p_patk[src_gain] += amount;
    s_add_atk(amount);
    SEF_atk(*hero, amount);
}

}  // namespace td
