#include "run/catalogue.h"

#include "assets/pictures.h"
#include "frame/palette.h"
#include "frame/slots.h"

namespace td {
namespace {

/// From gun 1 on. The last rows belong to guns that can't be collected.
// clang-format off
constexpr auto gun_table = std::to_array<GunStats>({
    // attack reload perception  sweep  ammo
    { 10,   0.20,   130,        0.020,   0},  // starter
    { 15,   0.25,   330,        0.025,  20},  // wasp
    { 20,   0.40,   150,        0.030,  15},  // rifle
    { 15,   0.20,   150,        0.015,  40},  // plenty
    { 10,   0.20,   100,        0.020,  15},  // shotgun
    { 10,   0.30,   130,        0.020,  15},  // burst_smg
    { 40,   0.20,   200,        0.015,  20},  // green_rind
    { 15,   0.30,   120,        0.025,   0},  // sand_eagle
    { 20,   0.20,   130,        0.020,  25},  // silencer
    { 15,   0.40,   170,        0.025,  20},  // blue_tooth
    { 30,   0.20,   150,        0.015,  25},  // big_head
    { 30,   0.30,   170,        0.025,  30},  // peerless
    { 20,   1.60,   150,        0.020,  25},  // steady
    { 40,   0.20,   140,        0.020,  25},  // wave
    { 25,   1.00,   150,        0.020,  25},  // rapid
    { 20,   0.15,   110,        0.015,  25},  // blaze
    { 35,   0.25,   530,        0.030,  30},  // sky_eye
    { 25,   0.70,    80,        0.030,  30},  // red_snake
    { 20,   0.25,   150,        0.030,  30},  // green_snake
    { 50,   0.25,   170,        0.040,  30},  // red_eye
    { 25,   0.25,   220,        0.030,  30},  // deep_frost
    { 25,   0.40,   170,        0.030,  20},  // formless
    { 20,   0.10,   160,        0.040,  20},  // chameleon
    { 25,   0.40,   170,        0.030,  30},  // eraser
    { 30,   0.50,   190,        0.030,  40},  // deadly_python
    { 30,   1.00,   150,        0.030,  50},  // stun_needle
    { 20,   0.40,   150,        0.035,  40},  // flame_dragon
    { 50,   0.40,   150,        0.030,  40},  // blizzard
    { 50,   0.30,   200,        0.030,  20},  // gold_tooth
    { 10,   0.10,   150,        0.030,  10},  // blood_particle
    { 20,   0.30,   200,        0.030,  40},  // creativity
    { 60,   0.60,   300,        0.025,  60},  // golden_heart
    { 10,   0.10,   100,        0.030,  10},  // onslaught_heart
    { 40,   0.10,   150,        0.030,  40},  // splitter
    { 30,   0.30,   200,        0.020,  30},  // ruin_heart
    { 40,   1.20,   250,        0.030,  20},  // limitless
    {300,   0.40,   200,        0.010,  40},  // devil_fish
    { 30,   0.40,   200,        0.030,  40},  // squid_ink
    { 30,   0.50,   250,        0.050,  30},  // hell_eye
    { 30,   0.40,   250,        0.030,  30},  // aurora_heart
    { 80,   0.30,   100,        0.030, 200},  // demon_blood_fang
    {110,   0.70,   250,        0.030, 250},  // future_eye
    { 80,   0.80,   200,        0.020,  80},  // laser_ray
    {  6,   0.10,   150,        0.030,   0},  // demon_dragon_eye (attack for each floor)
    { 80,   0.30,   200,        0.030, 180},  // ricochet
    { 30,   0.20,   230,        0.030, 500},  // machine_revolution
    { 90,   0.40,   200,        0.030, 180},  // void_black_hole
    { 70,   0.30,   200,        0.030, 200},  // succubus_heart
    { 80,   0.30,   200,        0.030, 100},  // 49
    {110,   0.70,   250,        0.030, 100},  // 50
    { 80,   0.80,   200,        0.020,  80},  // 51
    { 40,   0.20,   150,        0.030,  80},  // 52
    {300,   0.30,   200,        0.030,  80},  // 53
    { 30,   0.20,   200,        0.030, 300},  // 54
    { 30,   0.40,   250,        0.030,  80},  // 55
    { 30,   0.30,   250,        0.030, 100},  // 56
});
// clang-format on

Pic picture_or_first(Family family, int id) {
    const Pic found = picture(family, id);
    return found != no_picture ? found : picture(family, 1);
}

/// The tier whose band holds `id`, given the last id of each band but the top one.
Tier tier_by_bands(int id, const std::array<int, 4>& last_ids) {
    return static_cast<Tier>(std::lower_bound(last_ids.begin(), last_ids.end(), id) - last_ids.begin());
}

}  // namespace

GunStats gun_stats(int gun_id) {
    GunStats stats = gun_table[within(gun_id, 1, gun_table.size()) ? gun_id - 1 : 0];
    if (gun_id == gun::demon_dragon_eye) stats.attack *= current_floor();
    return stats;
}

Pic s_getgun(int gun_id) { return picture_or_first(Family::gun, gun_id); }

bool s_is_usegun(int gun_id) {
    return gun_id != gun::starter && gun_id != gun::sand_eagle && gun_id != gun::demon_dragon_eye;
}

Pic outfit_head(int outfit_id) { return picture_or_first(Family::outfit_head, outfit_id); }
Pic outfit_body(int outfit_id) { return picture_or_first(Family::outfit_body, outfit_id); }
Pic item_picture(int item_id) { return picture(Family::item, item_id); }

Tier gun_tier(int gun_id) { return tier_by_bands(gun_id, {8, 16, 24, 40}); }
Tier get_out_rank(int outfit_id) { return tier_by_bands(outfit_id, {5, 10, 15, 25}); }
std::string_view tier_letter(Tier tier) { return std::string_view("CBASX").substr(tier, 1); }
Colour tier_colour(Tier tier) { return s_get_color(tier + 1); }

}  // namespace td
