// What a hero's abilities and skill come to as a run starts.

#include "combat/companions/companion.h"
#include "combat/companions/rune.h"
#include "frame/game.h"
#include "frame/slots.h"
#include "hub/heroes/abilities.h"
#include "run/hero/player.h"
#include "run/loadout/loadout.h"

namespace td {
namespace {

// Only the elder's third ability limits the draw. Its value picks the best gun that can come: 1
// stops at gun 8, 2 at 16, 3 at 24, 4 at 40 and 5 at `gun_count`. Another value gives the starter
// gun. Other heroes who run this skill draw from the whole range.
int draw_starting_gun(const player& hero) {
    if (hero.hero_id != hero_elder) return random_int(gun::wasp, gun_count);
    constexpr std::array best_gun_by_ability{8, 16, 24, 40, gun_count};
    const int band = whole(hero.ability[2]);
    return within(band, 1, best_gun_by_ability.size()) ? random_int(gun::wasp, best_gun_by_ability[band - 1])
                                                       : gun::starter;
}

/// Two guns are drawn for each minute of the clock, so that restarting a run doesn't roll them again.
void take_random_gun(player& hero) {
    // The minute within the hour, 0 to 59: 3725 seconds are 62 whole minutes, which leaves 2.
    const double minute = std::fmod(std::floor(devices().clock.local_seconds() / 60), 60);
    const bool fresh = minute != SC_INI_R("change_wepon_time", 0);
    if (fresh) {
        const auto together = settings().together();  // The minute and its guns.
        SC_INI_W("change_wepon_time", minute);
        SC_INI_W("change_wepon2", draw_starting_gun(hero));
        SC_INI_W("change_wepon", draw_starting_gun(hero));
    }
    // On a repeat within the stored minute, a hero whose flag is set gets the second gun; every
    // other case takes the first. So two calls in a row hand out the pair.
    const int gun_id = whole(hero.change_wepon_flag && !fresh ? SC_INI_R("change_wepon2", gun::burst_smg)
                                                              : SC_INI_R("change_wepon", gun::shotgun));

    // Comes before `take_gun`, and only once an earlier call has set the flag at the end of this
    // method.
    if (hero.change_wepon_flag) hero.changeGun();
    // The id comes back from the settings, so it is checked against the catalogue before use.
    take_gun(hero, within(gun_id, 1, gun_count) ? gun_id : gun::starter, Grants::given);
    hero.change_wepon_flag = true;
}

// The cast needs the four element faces to be consecutive, from wind to fire. The rune's depth is
// set relative to the hero's, one lower.
void create_element_rune(const player& hero) {
    constexpr int element_orbit = 3;
    const auto face = static_cast<RuneFace>(random_int(rune_elem_wind, rune_elem_fire));
    create_rune(hero, element_orbit, face).depth = hero.depth - 1;
}

}  // namespace

// `ability` holds the four values in the order of the hero's row in the ability table, and each
// case has to read them in that order. Most stats are assigned, but life is added to its slot, so
// a second call for the same hero would add it again.
void player_ability_ini(player& hero) {
    const auto [a0, a1, a2, a3] = hero.ability;
    switch (hero.hero_id) {
        case hero_cube:
            hero.p_patk[src_hero] = a0;
            hero.p_num[src_hero] = a1;
            hero.p_getgold = a2;
            add_v2s(slot_hp, a3);
            break;
        case hero_shades:
            hero.p_patk[src_hero] = a0;
            add_v2s(slot_hp, a1);
            // The ability counts in percent while the stat is a fraction: 5 becomes 0.05.
            hero.p_asp[src_hero] = a2 / 100;
            hero.p_gunlen[src_hero] = a3;
            break;
        case hero_brute:
            // The brute has life in three of its slots, so they are summed into a single addition.
            add_v2s(slot_hp, a0 + a1 + a2);
            hero.p_block = a3;
            break;
        case hero_elder:
            hero.p_patk[src_hero] = a0 + a1;
            hero.p_num[src_hero] = a3;
            break;
        case hero_masked:
            hero.p_patk[src_hero] = a0;
            hero.p_crtical = a1;
            hero.p_asp[src_hero] = a2 / 100;
            hero.p_jumpnum[src_hero] = a3;
            break;
        // The first ability, starting gold, isn't applied here; `player_ability_skill` pays it
        // out.
        case hero_baby:
            hero.p_getgold = a1 + a2;
            hero.p_scale = a3;
            break;
        case hero_puppeteer: add_v2s(slot_hp, a3); break;
        case hero_soultaker:
            hero.p_crtical = a0;
            hero.p_crticalhit = a1;
            hero.p_getgold = a2;
            hero.p_lucky = a3;
            break;
        default: break;
    }
}

// Chooses by `hero_id`, not by the hero's own id, so one hero can run another's skill. Amounts and
// draws still come from `hero`.
void player_ability_skill(player& hero, int hero_id) {
    switch (hero_id) {
        case hero_elder: return take_random_gun(hero);
        case hero_baby: return add_v2s(slot_gold, hero.ability[0]);
        case hero_element: return create_element_rune(hero);
        case hero_puppeteer: return summon_puppet(hero);
        default: return;
    }
}

/// Anything but one of the hero's own choices leaves the outfit in view.
ShowType stored_show_type() {
    // Compared as a double without rounding, so a fractional value matches no choice and falls
    // back to the outfit.
    const double stored = SC_INI_R("show_type", shown_outfit);
    for (const ShowType own : {shown_own_head, shown_own_body, shown_own_both}) {
        if (stored == static_cast<int>(own)) return own;
    }
    return shown_outfit;
}

// Each own piece hides only its counterpart: `shown_own_head` gives false and true,
// `shown_own_both` gives false twice.
ShownPieces set_show_type() {
    const ShowType shown = stored_show_type();
    return {.show_head = shown != shown_own_head && shown != shown_own_both,
            .show_body = shown != shown_own_body && shown != shown_own_both};
}

}  // namespace td
