/*
 * Gives names to the numbers by which guns, outfits, items, affixes, heroes, tiers and elements
 * are known. Guns, outfits, items and affixes count from 1, while heroes, tiers and elements count
 * from 0. Because the numbers themselves are stored and calculated with, an existing id must keep
 * its value; renaming one is harmless to the data, renumbering is not.
 */
#pragma once

// The catalogue's ids. They are plain ints, because saves, servers and the rules' own arithmetic deal in the numbers.

namespace td {

// Equal to the highest gun id, 48, as ids run from 1 without a gap. A loop over all guns therefore
// goes from 1 up to and including the count. The outfit and item counts work the same way.
inline constexpr int gun_count = 48;
inline constexpr int outfit_count = 35;
inline constexpr int item_count = 66;
// Covers affix ids 1 to 50. The ids 51, 59 and 60 lie outside this range.
inline constexpr int boss_count = 50;  ///< Those that a run's line-up draws from.
// Hero ids start at 0, so the last is 13, one less than the count.
inline constexpr int hero_count = 14;  ///< Of which `hero_max` can be chosen.

// clang-format off

/// Guns, weakest tier first.
namespace gun {
// The values are written out so that moving a name cannot change its number. A gun added at the
// end must raise `gun_count` with it.
enum : int {
    starter = 1, wasp = 2, rifle = 3, plenty = 4, shotgun = 5,
    burst_smg = 6, green_rind = 7, sand_eagle = 8, silencer = 9, blue_tooth = 10,
    big_head = 11, peerless = 12, steady = 13, wave = 14, rapid = 15,
    blaze = 16, sky_eye = 17, red_snake = 18, green_snake = 19, red_eye = 20,
    deep_frost = 21, formless = 22, chameleon = 23, eraser = 24, deadly_python = 25,
    stun_needle = 26, flame_dragon = 27, blizzard = 28, gold_tooth = 29, blood_particle = 30,
    creativity = 31, golden_heart = 32, onslaught_heart = 33, splitter = 34, ruin_heart = 35,
    limitless = 36, devil_fish = 37, squid_ink = 38, hell_eye = 39, aurora_heart = 40,
    demon_blood_fang = 41, future_eye = 42, laser_ray = 43, demon_dragon_eye = 44, ricochet = 45,
    machine_revolution = 46, void_black_hole = 47, succubus_heart = 48,
};
}  // namespace gun

/// Outfits: a head and a body of one id make a set. 0 is no piece.
namespace outfit {
enum : int {
    barbarian = 1, nurse = 2, veteran = 3, commando = 4, mercenary = 5,
    big_brother = 6, sweetheart = 7, expert = 8, detective = 9, hunter = 10,
    merchant = 11, pilot = 12, climber = 13, mister_bullet = 14, giant = 15,
    psychic = 16, guardian_heart = 17, orbit_guard = 18, assault_armour = 19, sure_shot_kai = 20,
    priest = 21, cat_girl = 22, cowboy = 23, stranger = 24, convict = 25,
    butler = 26, bullet_king = 27, devil = 28, angel = 29, half_dragon = 30,
    werewolf = 31, aegis = 32, rune_master = 33, medium = 34, sharpshooter = 35,
};
}  // namespace outfit

/// Treasures. Hero n's signature item is 51 + n.
namespace item {
// The signature rule ties this list to the order of HeroId: hero_shades is 1, which gives 52, the
// sunglasses, and hero_twins is 13, which gives 64, the twin hearts. Items 65 and 66 come after
// the last hero.
enum : int {
    red_hat = 1, green_hat = 2, ear_stud = 3, meat_cube = 4, cloak = 5,
    star_medal = 6, fancy_hat = 7, hair_gel = 8, dodge_essence = 9, goggles = 10,
    red_button = 11, pill = 12, eye_patch = 13, guard_essence = 14, horn = 15,
    gold_necklace = 16, blue_headband = 17, white_tie = 18, demon_seal = 19, attack_essence = 20,
    ball_core = 21, ball_essence = 22, proud_heart = 23, blue_mask = 24, red_mask = 25,
    lightning_mark = 26, false_teeth = 27, patchwork_heart = 28, cowlick = 29, lasting_essence = 30,
    manifold_heart = 31, nature_heart = 32, deep_sea_heart = 33, ice_crystal = 34, molten_heart = 35,
    phantom_bullet = 36, void_heart = 37, infinity = 38, bouncing_heart = 39, life_heart = 40,
    strength_essence = 41, life_essence = 42, reload_essence = 43, ammo_essence = 44, sense_essence = 45,
    critical_essence = 46, block_essence = 47, star_essence = 48, light_essence = 49, dark_essence = 50,
    ability_essence = 51, sunglasses = 52, protein_powder = 53, gold_key = 54, face_mask = 55,
    pacifier = 56, ribbon_bow = 57, stand_in_puppet = 58, soul_pearl = 59, sprite_mark = 60,
    cursed_heart = 61, alchemy_potion = 62, chip = 63, twin_hearts = 64, sealed_box = 65,
    sealed_scroll = 66,
};
}  // namespace item

/// A boss's id is also its first affix. 0 is an ordinary enemy.
namespace affix {
// The first six affixes return in stronger numbered forms 10 and 20 ids later: attack_1 is 1,
// attack_2 is 11 and attack_3 is 21. The ids 52 to 58 have no name here.
enum : int {
    attack_1 = 1, life_1 = 2, quick_draw_1 = 3, counter_1 = 4, ammo_1 = 5,
    bullet_speed_1 = 6, jumping = 7, strafing = 8, regeneration = 9, frenzy = 10,
    attack_2 = 11, life_2 = 12, quick_draw_2 = 13, counter_2 = 14, ammo_2 = 15,
    bullet_speed_2 = 16, evasive_jump = 17, double_shot = 18, desperation = 19, guard_rings = 20,
    attack_3 = 21, life_3 = 22, quick_draw_3 = 23, counter_3 = 24, ammo_3 = 25,
    bullet_speed_3 = 26, head_hit_counter = 27, ammo_theft = 28, hit_dodge = 29, bullet_time_only = 30,
    gold_theft = 31, shield_balls = 32, life_steal = 33, firing_gap = 34, restocking = 35,
    quick_reaction = 36, outfit_break = 37, power_drain = 38, turrets = 39, floating = 40,
    ball_on_hit = 41, gun_break = 42, reflection = 43, super_block = 44, super_reaction = 45,
    overdrive = 46, set_suppression = 47, heavy_gravity = 48, super_defence = 49, reaper = 50,
    chaos = 51,
    giant_awakened = 59, giant_rampaging = 60,
};
}  // namespace affix

// The values follow from the order alone, so a hero put in the middle would shift those after it
// and break their link to the signature items.
enum HeroId : int {
    hero_cube, hero_shades, hero_brute, hero_elder, hero_masked, hero_baby, hero_element,
    hero_puppeteer, hero_soultaker, hero_summoner, hero_curse, hero_alchemist, hero_887, hero_twins,
};

// clang-format on

enum Tier : int { tier_c, tier_b, tier_a, tier_s, tier_x };

// Numbered 0 to 3 by position; inserting an element would renumber those behind it.
enum Element : int { elem_wind, elem_earth, elem_water, elem_fire };

}  // namespace td
