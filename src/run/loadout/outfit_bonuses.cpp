/*
 * Turns the worn head and body into bonuses by way of a table with one row per outfit.
 * s_set_of_atr clears the outfit's share of six stats, then applies the head's bonus, the body's,
 * and the set's when both ids match. Stat bonuses can therefore be reapplied freely, whereas gifts
 * of life and attack take effect at once and are paid on each call that passes Grants::given.
 */
#include "run/loadout/outfit_bonuses.h"

#include "frame/slots.h"
#include "run/gains.h"
#include "run/hero/player.h"

namespace td {
namespace {

// The order is part of the logic: apply treats life_grant and everything after it as a one-off
// gift, so a new stat kind belongs before it.
enum Kind { nothing, attack, reload, perception, capacity, jump_speed, air_jumps, life_grant, attack_grant };

// The defaults make an empty {} in the table a bonus that does nothing.
struct Bonus {
    Kind kind = nothing;
    double amount = 0;
};

// The set bonus comes on top of the two pieces: a full barbarian gets 5 + 5 + 10 = 20 attack,
// while its head alone gives 5.
struct OutfitBonuses {
    int id;
    Bonus head, body, set;
};

// clang-format off
constexpr auto bonuses = std::to_array<OutfitBonuses>({
    //                      head                body                whole set
    {outfit::barbarian,     {attack, 5},        {attack, 5},        {attack, 10}},
    {outfit::nurse,         {life_grant, 1},    {},                 {life_grant, 4}},
    {outfit::veteran,       {reload, 0.05},     {reload, 0.05},     {reload, 0.1}},
    {outfit::commando,      {perception, 60},   {perception, 60},   {perception, 80}},
    {outfit::mercenary,     {jump_speed, 2},    {jump_speed, 2},    {jump_speed, 4}},
    {outfit::big_brother,   {attack, 15},       {attack, 15},       {attack, 30}},
    {outfit::sweetheart,    {life_grant, 2},    {},                 {life_grant, 6}},
    {outfit::expert,        {reload, 0.1},      {reload, 0.1},      {reload, 0.5}},
    {outfit::detective,     {perception, 100},  {reload, 0.05},     {jump_speed, 10}},
    {outfit::hunter,        {air_jumps, 1},     {jump_speed, 2},    {air_jumps, 1}},
    {outfit::merchant,      {capacity, 30},     {capacity, 30},     {}},
    {outfit::pilot,         {attack_grant, 15}, {jump_speed, 7},    {}},
    {outfit::climber,       {life_grant, 5},    {air_jumps, 2},     {}},
    {outfit::sure_shot_kai, {reload, 0.2},      {attack, 60},       {}},
    {outfit::priest,        {life_grant, 4},    {},                 {life_grant, 20}},
    {outfit::cat_girl,      {},                 {perception, 200},  {attack_grant, 40}},
    {outfit::convict,       {attack, 80},       {},                 {}},
    {outfit::bullet_king,   {},                 {capacity, 100},    {}},
    {outfit::devil,         {attack, 100},      {air_jumps, 10},    {}},
    {outfit::angel,         {life_grant, 25},   {},                 {}},
    {outfit::medium,        {life_grant, 8},    {life_grant, 8},    {}},
    {outfit::sharpshooter,  {attack, 130},      {reload, 0.4},      {}},
});
// clang-format on

OutfitBonuses bonuses_of(int outfit_id) {
    // An id without a row, such as an outfit that has no stat bonus, yields an empty record, so
    // callers need no check of their own.
    const auto row = std::ranges::find(bonuses, outfit_id, &OutfitBonuses::id);
    return row != bonuses.end() ? *row : OutfitBonuses{};
}

void apply(player& hero, Bonus bonus, Grants grants) {
    // Withheld grants stop only the gifts; stat bonuses still go through, since their shares have
    // just been cleared and must be refilled.
    if (bonus.kind >= life_grant && grants == Grants::withheld) return;
    switch (bonus.kind) {
        case nothing: break;
        case attack: hero.p_patk[src_outfit] += bonus.amount; break;
        case reload: hero.p_asp[src_outfit] += bonus.amount; break;
        case perception: hero.p_gunlen[src_outfit] += bonus.amount; break;
        case capacity: hero.p_num[src_outfit] += bonus.amount; break;
        case jump_speed: hero.p_pjump[src_outfit] += bonus.amount; break;
        case air_jumps: hero.p_jumpnum[src_outfit] += bonus.amount; break;
        // The gifts bypass the src_outfit shares, so clearing those shares does not take them
        // back.
        case life_grant: heal_hero(bonus.amount); break;
        case attack_grant: add_ef_atk(bonus.amount); break;
    }
}

}  // namespace

void s_set_of_atr(player& hero, Grants grants) {
    // Without this reset the additions below would pile up: a second recompute in the full
    // barbarian set would make 40 attack instead of 20. The sweep is not cleared, as no bonus kind
    // writes to it.
    for (Stat* stat : {&hero.p_patk, &hero.p_asp, &hero.p_gunlen, &hero.p_num, &hero.p_pjump, &hero.p_jumpnum}) {
        (*stat)[src_outfit] = 0;
    }
    apply(hero, bonuses_of(hero.head_id).head, grants);
    apply(hero, bonuses_of(hero.body_id).body, grants);
    // Compares ids only, so two pieces with the same id but no table row also pass and add
    // nothing.
    if (hero.head_id == hero.body_id) apply(hero, bonuses_of(hero.head_id).set, grants);
    // Runs on every recompute, whatever the grants, and leaves the hero with at least 1 life.
    set_v2s(slot_hp, std::max(get_v2s(slot_hp), 1.0));
}

}  // namespace td
