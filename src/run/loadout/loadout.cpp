/*
 * Rebuilds whatever follows from the hero's gun, outfit and treasures. Each stat is an array with
 * a share per source; s_set_atr rewrites the gun and outfit shares, sums the arrays into the
 * totals, then refreshes sprites and sizes and copies the result to the run controller. Ammunition
 * is left out of that and filled by s_set_gnum, so a recompute does not reload the gun. take_gun
 * changes the gun id first and then runs both.
 */
#include "run/loadout/loadout.h"

#include <numeric>

#include "frame/slots.h"
#include "hub/heroes/abilities.h"
#include "hub/heroes/roster.h"
#include "run/controller.h"
#include "run/hero/player.h"
#include "run/loadout/outfit_bonuses.h"

namespace td {
namespace {

// The 0.0 keeps the sum in double; an integer start would cut off fractions such as a reload bonus
// of 0.05.
double total(const Stat& stat) { return std::accumulate(stat.begin(), stat.end(), 0.0); }

/// Makes the gun in hand the gun's share of the stats. Two guns, once held, become the one to fall back on.
void s_set_gun_atr(player& hero) {
    // The shares are assigned, not added, so running this repeatedly is harmless. s_set_gnum
    // relies on that and calls it again to have the right capacity.
    const int gun_id = game().g_gunid;
    const GunStats stats = gun_stats(gun_id);
    hero.p_patk[src_gun] = stats.attack;
    hero.p_asp[src_gun] = stats.reload;
    hero.p_gunlen[src_gun] = stats.perception;
    hero.p_angle[src_gun] = stats.sweep;
    hero.p_num[src_gun] = stats.ammo;
    if (gun_id == gun::sand_eagle || gun_id == gun::demon_dragon_eye) hero.base_gunid = gun_id;
}

/// Dresses the hero, and sizes it to suit.
void s_set_of(player& hero) {
    // Counts 0, 1 or 2 giant pieces, which index both tables below. With p_scale at 20 the height
    // scale is 0.6 without any and 1.15 with both.
    const int giant_pieces = (hero.head_id == outfit::giant) + (hero.body_id == outfit::giant);
    hero.yscale = 0.7 - hero.p_scale / 200 + std::array{0.0, 0.15, 0.55}[giant_pieces];
    hero.xscale = hero.yscale * hero.img_dir;
    hero.bs = hero.hs = std::array{0.5, 0.48, 0.4}[giant_pieces];

    const ShownPieces shown = set_show_type();
    // The hero's own sprite shows when nothing is worn there or when that piece is set not to
    // show.
    const bool own_body = hero.body_id == 0 || !shown.show_body;
    const bool own_head = hero.head_id == 0 || !shown.show_head;
    hero.sprb = own_body ? hero.hero_sprb : outfit_body(hero.body_id);
    hero.sprh = own_head ? hero.hero_sprh : outfit_head(hero.head_id);
    // The hero's colour applies only to its own body sprite; an outfit stays untinted.
    hero.ccx2 = own_body && get_hero_spr(hero.hero_id).tinted ? hero.cc : colours::white;
    // Needs the sprite, yscale and bs set above. A sprite 41 high at scales 0.7 and 0.5 gives -14.
    hero.digy = -(info(hero.sprb).height - 1) * hero.yscale * hero.bs;
    hero.bs_breath = hero.body_id == outfit::cat_girl || hero.body_id == outfit::sharpshooter ? 0.005 : 0.03;
}

}  // namespace

// The order matters: shares are rewritten before they are summed, and the mirror comes last so
// that it copies the finished state.
void s_set_atr(player& hero, Grants grants) {
    s_set_gun_atr(hero);
    s_set_of_atr(hero, grants);

    set_v2s(slot_atk, total(hero.p_patk));
    hero.r_asp = total(hero.p_asp);
    hero.r_gunlen = total(hero.p_gunlen);
    hero.r_angle = total(hero.p_angle);
    hero.jumpv = total(hero.p_pjump);
    hero.jumpnum = total(hero.p_jumpnum);

    hero.sprg = s_getgun(game().g_gunid);
    hero.gunlen2 = info(hero.sprg).origin.y;
    s_set_of(hero);
    mirror_loadout(hero);
}

void s_set_gnum(player& hero) {
    s_set_gun_atr(hero);
    // A gun that s_is_usegun rejects gets 0, whatever capacity bonuses the hero has.
    set_v2s(slot_ammo, s_is_usegun(game().g_gunid) ? total(hero.p_num) : 0);
}

void take_gun(player& hero, int gun_id, Grants grants) {
    // Both records of the held gun change together, and before the recompute, which reads g_gunid
    // for stats and sprite.
    game().g_gunid = hero.com_gun[hero.gun_no] = gun_id;
    s_set_atr(hero, grants);
    s_set_gnum(hero);
}

void mirror_loadout(const player& hero) {
    system* const run = find<system>();
    if (run == nullptr) return;
    // The two gun ids are written first because the level lookups below use them as indexes.
    run->gun1 = game().g_gunid;
    run->gun2 = hero.other_gun();
    run->gun_lv = hero.db_gun[run->gun1];
    run->gun_lv2 = hero.db_gun[run->gun2];
    run->out1 = hero.body_id;
    run->out2 = hero.head_id;
    run->out_lv = hero.outfit_block();
    run->db_item = hero.db_item;
}

// A limit_time above 0 suspends the set. The two single-piece checks below ignore it.
bool s_out_isex(int outfit_id) {
    const player* const hero = find<player>();
    return hero != nullptr && hero->limit_time <= 0 && hero->head_id == outfit_id && hero->body_id == outfit_id;
}

bool s_playerHead(int outfit_id) {
    const player* const hero = find<player>();
    return hero != nullptr && hero->head_id == outfit_id;
}

bool s_playerBody(int outfit_id) {
    const player* const hero = find<player>();
    return hero != nullptr && hero->body_id == outfit_id;
}

bool s_is_devil() {
    switch (game().g_gunid) {
        case gun::devil_fish:
        case gun::demon_blood_fang:
        case gun::demon_dragon_eye:
        case gun::succubus_heart: return s_out_isex(outfit::devil);
        default: return false;
    }
}

}  // namespace td
