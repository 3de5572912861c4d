// Owning treasures: counts, pick-up bonuses and the odds of finding them. What they do in a fight is in item_hooks.cpp.

#include "run/loadout/items.h"

#include <numeric>

#include "combat/loot.h"
#include "frame/effects/particles.h"
#include "frame/slots.h"
#include "hub/heroes/abilities.h"
#include "run/controller.h"
#include "run/hero/player.h"

namespace td {
namespace {

// Guards the indexing of the count tables, so that a negative or too large id is turned away
// before it is used.
bool is_item(int item_id) { return within(item_id, 0, ItemCounts{}.size() - 1); }

// Stat bonuses add to the src_item share, so they pile up with each copy and reach the totals only
// when s_set_atr sums the shares. Life and gold change at once.
void give_pick_up_bonus(player& hero, int item_id) {
    const int hundreds = current_floor() / 100;
    switch (item_id) {
        case item::red_hat: hero.p_pjump[src_item] += 2; break;
        case item::green_hat: hero.p_pjump[src_item] += 1; break;
        // A further copy also resets the doubled gap, so healing starts again at its quickest.
        case item::ear_stud: hero.item_sp[isp_regen_gap] = hero.item_sp[isp_regen_timer] = 1; break;
        case item::meat_cube: hero.p_jumpnum[src_item] += 1; break;
        case item::nature_heart: hero.p_patk[src_item] += 200; break;
        case item::deep_sea_heart: add_v2s(slot_hp, 100); break;
        // On floor 230 hundreds is 2, which makes this 80 attack, and the life essence below 50
        // life.
        case item::strength_essence: hero.p_patk[src_item] += 40 + 20 * hundreds; break;
        case item::life_essence: add_v2s(slot_hp, 20 + 15 * hundreds); break;
        case item::reload_essence: hero.p_asp[src_item] += 0.1; break;
        case item::ammo_essence: hero.p_num[src_item] += 30; break;
        case item::sense_essence: hero.p_gunlen[src_item] += 40; break;
        case item::ability_essence: hero.p_patk[src_item] += 30, add_v2s(slot_hp, 10); break;
        case item::sunglasses: hero.p_asp[src_item] += 0.2; break;
        case item::gold_key: player_ability_skill(hero, hero_elder); break;
        case item::face_mask: hero.p_jumpnum[src_item] += 2; break;
        case item::pacifier: add_v2s(slot_gold, 300); break;
        default: break;
    }
}

}  // namespace

// False without a hero, even when s_item_num could still answer from the run controller.
bool s_item_have(int item_id) { return exists<player>() && s_item_num(item_id) > 0; }

bool one_is_enough(int item_id) {
    return item_id == item::proud_heart || item_id == item::lightning_mark || item_id == item::false_teeth ||
           item_id == item::void_heart;
}

// An unknown id counts as 0, as does any id when neither hero nor run controller exists.
int s_item_num(int item_id) {
    if (!is_item(item_id)) return 0;
    if (const player* hero = find<player>()) return hero->db_item[item_id];
    const system* const run = find<system>();
    return run != nullptr ? run->db_item[item_id] : 0;
}

// Has no fallback to the run controller, so the sum is 0 while the hero is absent.
int get_item_mnum() {
    const player* const hero = find<player>();
    return hero != nullptr ? std::accumulate(hero->db_item.begin(), hero->db_item.end(), 0) : 0;
}

// An unknown id is ignored altogether, with no count, bonus or stars.
void s_get_item(player& hero, int item_id) {
    if (!is_item(item_id)) return;
    ++hero.db_item[item_id];
    give_pick_up_bonus(hero, item_id);
    emit(_p_OBJ, _p_wstar_t, hero.body_point(), random_int(5, 10));
}

void s_out_item(Vec2 at, int item_id, double floor_line) {
    o_gold& drop = c_gold(at, floor_line);
    // The drop is an ordinary gold object; this id is what marks it as a treasure.
    drop.itype = item_id;
    drop.sprite = item_picture(item_id);
    drop.set_scale(0.5);
    drop.rvsp = 0;
    --drop.depth;  // In front of the coins that fall with it.
}

Tier s_item_rewards() {
    const int roll = random_int(0, 99);
    // Each threshold passed adds one tier. A roll of 85 passes 30, 60 and 80 and gives tier 3; 30
    // or less gives tier 0, and 95 or more gives tier 4.
    return static_cast<Tier>((roll > 30) + (roll > 60) + (roll > 80) + (roll > 94));
}

// Ids start at 1 and the table at 0, so id 11 reads entry 10. Id 0 and ids past the table weigh 1.
int get_w(int item_id) {
    // clang-format off
    constexpr auto weights = std::to_array({
        3, 1, 2, 2, 3, 2, 1, 2, 2, 1,  // 1 to 10
        1, 1, 2, 1, 2, 1, 2, 1, 1, 2,
        3, 3, 2, 2, 2, 1, 1, 3, 1, 2,
        3, 2, 2, 2, 2, 1, 1, 1, 1, 1,
        3, 3, 2, 2, 3,                 // 41 to 45
    });
    // clang-format on
    return within(item_id, 1, weights.size()) ? weights[item_id - 1] : 1;
}

}  // namespace td
