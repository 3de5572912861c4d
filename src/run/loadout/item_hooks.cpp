// What treasures do at each moment of a fight. Most grow with the number of copies carried.

#include "combat/bullets/enemy_bullet.h"
#include "combat/bullets/player_bullet.h"
#include "combat/companions/ring.h"
#include "combat/enemy/enemy.h"
#include "combat/loot.h"
#include "frame/effects/particles.h"
#include "frame/effects/spawners.h"
#include "frame/palette.h"
#include "frame/screen.h"
#include "frame/slots.h"
#include "run/gains.h"
#include "run/hero/player.h"
#include "run/loadout/firing.h"
#include "run/loadout/items.h"
#include "run/loadout/loadout.h"

namespace td {
namespace {

/// Treasures are idle while the hero is absent.
int copies(int item_id) { return s_item_have(item_id) ? s_item_num(item_id) : 0; }

/// Whether the red mask turns this block into a heal. Each success makes the next on that floor less likely.
bool red_mask_heals() {
    // The hero is dereferenced unchecked, which holds because s_item_do gets here only after
    // copies() came back above zero, and that needs a live hero.
    double& decay = find<player>()->item_sp[isp_block_decay];
    const double roll = random_whole(0, 99);
    // With decay at 0 the handicap is 0. Each success widens its range by 50, so after two
    // successes up to 100 can be taken off the roll.
    const double handicap = random_whole(0, 50 * decay);
    // Up to floor 250 a roll of 60 with no handicap beats any draw, as the draw stops at 50.
    // Deeper down the draw reaches 99 and the same roll can lose. Ties lose too.
    if (roll - handicap <= random_whole(0, current_floor() > 250 ? 99 : 50)) return false;
    ++decay;
    return true;
}

/// The ear stud heals at ever longer intervals.
void regenerate(player& hero) {
    // The wait is counted in ticks scaled by game speed, so slow motion stretches it, and it
    // stands still while a par_ui exists.
    double& wait = hero.item_sp[isp_regen_timer];
    if (exists<par_ui>()) return;
    wait -= game().GAME_SPEED;
    if (!below(wait, 0)) return;

    // Doubling comes before the gap is used. Pick-up sets gap and timer to 1, so the first heal
    // comes almost at once and the following waits are 2, 4 and 8 seconds.
    hero.item_sp[isp_regen_gap] *= 2;
    wait = hero.item_sp[isp_regen_gap] * ticks_per_second;
    // Heals a tenth of current life, held between 1 and 20: 57 life gives 5, 400 gives 20, and 6
    // still gives 1.
    heal_hero(std::clamp(round_down(get_v2s(slot_hp) / 10), 1.0, 20.0));
}

/// The molten heart charges up a great shot, which the next bullet takes.
void heat_molten_heart(player& hero, int hearts) {
    // Charging stops once 300 is reached. Three hearts at a game speed of 1 get there in 100
    // frames, and from then on sparks appear at random to show it is full.
    double& charge = hero.item_sp[isp_charge];
    if (below(charge, 300)) {
        charge += game().GAME_SPEED * hearts;
    } else if (one_in(5)) {
        emit(_p_OBJ, _p_cmax_t, hero.body_point() - Vec2{0, 50});
    }
}

/// The life heart lets a heart float up from a hit, less readily each time on that floor.
void shed_heart(player& hero, Vec2 at) {
    // At decay 0 only a roll of 0 fails. At decay 3 the bar can rise to 30, and from about 10
    // upward a heart may need a very lucky draw.
    double& decay = hero.item_sp[isp_heart_decay];
    const double roll = random_whole(0, 99);
    if (roll <= 10 * random_whole(0, decay)) return;
    create<obj_heart>(at);
    decay += random_whole(0, 3);
}

}  // namespace

// Asking about the red mask is not a plain query: it rolls, and a success raises the decay. Ask
// once per block.
double s_item_do(int item_id) {
    const int n = copies(item_id);
    if (n == 0) return 0;
    switch (item_id) {
        case item::green_hat: return 0.5 * n + 1;
        case item::fancy_hat: return 0.15 * n;
        case item::eye_patch: return 0.25 * n;
        case item::red_mask: return red_mask_heals() ? n : 0;
        case item::gold_necklace:
        case item::blue_headband:
        case item::ball_core:
        case item::ball_essence:
        case item::deep_sea_heart: return n;
        default: return 0;
    }
}

// Sums the treasures' shares into the bullet's extra attack. Most terms are multiplied by the
// count, so they need no check for zero copies.
void item_hook_bullet(player& hero, o_bu& bullet) {
    const ItemCounts& n = hero.db_item;
    double& extra = bullet.atkadd;

    // Each cloak rolls for itself, so two cloaks can add 0, 1 or 2.
    for (int i = 0; i < n[item::cloak]; ++i) extra += one_in(20) ? 1 : 0;
    // At 40 life a medal adds 0.6. The clamp keeps life above 100 from lowering the attack.
    extra += 0.01 * std::max(100 - get_v2s(slot_hp), 0.0) * n[item::star_medal];
    if (n[item::goggles] > 0) {
        // The streak grows by one per bullet and stops at 25, so one pair of goggles adds at most
        // 0.25.
        hero.item_sp[isp_streak] = std::min(hero.item_sp[isp_streak] + 1, 25.0);
        extra += hero.item_sp[isp_streak] * 0.01 * n[item::goggles];
    }
    if (const enemy* foe = find<enemy>(); foe != nullptr && foe->boss == 0) extra += 2 * n[item::demon_seal];
    if (hero.head_id != hero.body_id) extra += 1.5 * n[item::patchwork_heart];
    // With y 300 less than location_y a cowlick adds 0.25. With y greater than location_y the term
    // turns negative.
    extra += (player::location_y - hero.y) / 600 * 0.5 * n[item::cowlick];
    extra += hero.item_sp[isp_unhurt] * n[item::lasting_essence];
    // Unlike the other terms, this one does not grow with the number of pearls.
    if (n[item::soul_pearl] > 0) extra += hero.item_sp[isp_soul];
}

// One roll decides for all copies. Three hearts then place them at offsets of +1, -2 and +3 from
// the bullet's direction, fanning out on both sides.
void item_hook_bullet_ready(o_bu& bullet) {
    const int hearts = copies(item::manifold_heart);
    if (hearts == 0 || !one_in(4)) return;
    for (int i = 1; i <= hearts; ++i) bullet.copy_along(bullet.direction + (i % 2 == 0 ? -i : i));
}

/// The proud heart disarms every ordinary enemy in sight, not only the one struck.
void item_hook_head_hit(enemy&) {
    if (!s_item_have(item::proud_heart)) return;
    for (enemy& foe : all<enemy>()) {
        if (foe.boss > 0 || foe.gunid == gun::starter) continue;
        foe.gunnum = -1;
        foe.disarm();
    }
}

// The division drops the remainder: on floor 250 hundreds is 2, so a horn sends 3 life and an
// attack essence gives 4 attack.
void item_hook_head_kill(enemy&, const o_bu& bullet) {
    const int hundreds = current_floor() / 100;
    if (const int horns = copies(item::horn); horns > 0)
        send_life(bullet.position(), (1 + hundreds) * horns, col_green);
    if (const int essences = copies(item::attack_essence); essences > 0) add_ef_atk((2 + hundreds) * essences);
}

void item_hook_hit(enemy& foe, const o_bu& bullet) {
    // The test leaves values of 2 and below alone. Without it the lower bound of 1 would lift the
    // -1 set by item_hook_head_hit. With two gels 5 becomes 3, and with four 3 becomes 1.
    if (foe.gunnum > 2) foe.gunnum = std::max(foe.gunnum - copies(item::hair_gel), 1.0);
    gain_ammo(copies(item::phantom_bullet));
    if (s_item_have(item::life_heart)) shed_heart(*find<player>(), bullet.position());
}

void item_hook_ring(ef_circle& ring) {
    ring.set_scale(ring.xscale + game().GAME_SPEED * ring.size / 6 * copies(item::red_button));
}

void item_hook_ring_erase(const ob_bu2& erased) {
    const int masks = copies(item::blue_mask);
    if (masks == 0) return;
    const int roll = random_int(0, masks);
    // A tie loses, so a single mask can win only with a 1 against a 0. Further masks raise the
    // ceiling of the roll, not that of the draw against it.
    if (roll > random_int(0, 4)) send_back(erased, colours::white);
}

void item_hook_frame(player& hero) {
    if (s_item_have(item::ear_stud)) regenerate(hero);
    if (const int hearts = copies(item::molten_heart); hearts > 0) heat_molten_heart(hero, hearts);
}

// Does nothing at a game speed of 1. At 0.2 each tie takes a further 0.08 off the wait per call.
void item_hook_reload(player& hero) { hero.nofire -= (1 - game().GAME_SPEED) / 10 * copies(item::white_tie); }

void item_hook_draw(player& hero) { hero.anitime2 += 0.05 * game().GAME_SPEED * copies(item::guard_essence); }

void item_hook_gun_drop(player& hero) {
    const int infinities = copies(item::infinity);
    if (infinities == 0) return;
    // Grants are withheld because the outfit has not changed; otherwise each dropped gun would pay
    // out its life and attack gifts again.
    take_gun(hero, random_int(gun::wasp, gun_count), Grants::withheld);
    scatter_balls(hero.position(), random_int(10, 20) * infinities, 12, 22);
}

void item_hook_dodge(player&) {
    if (const int essences = copies(item::dodge_essence); essences > 0) heal_hero(random_whole(1, 2) * essences);
    if (const int hearts = copies(item::nature_heart); hearts > 0) add_ef_atk(random_whole(1, 30 * hearts));
}

void item_hook_bullet_time(player& hero) {
    const int pills = copies(item::pill);
    if (pills == 0) return;
    // One pill slows to 0.27, three to 0.21, four to 0.19, and from eight on it stays at 0.15.
    const double slower = std::max(pills < 4 ? 0.3 - 0.03 * pills : 0.23 - 0.01 * pills, 0.15);
    // Stretches the remaining supertime by old speed over new, so going from 0.3 to 0.15 doubles
    // it. This must precede the assignment below, or the ratio would always be 1.
    hero.supertime *= game().GAME_SPEED / slower;
    game().GAME_SPEED = slower;
}

}  // namespace td
