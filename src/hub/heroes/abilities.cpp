/*
 * Defines the four abilities of each playable hero and what their levels are worth and cost. An
 * ability is a row number in `abilities`, and its label doubles as the key by which colour and
 * description are found in `kinds`. Levels live in the settings under `key_of`;
 * `s_getAbilityValue` turns a level into an amount, and `s_getAbilityCost` prices the next one.
 * `get_sp_ability` instead reads the stats of the run in progress.
 */
#include "hub/heroes/abilities.h"

#include "frame/palette.h"
#include "frame/settings.h"
#include "hub/heroes/roster.h"
#include "run/controller.h"
#include "run/loadout/items.h"

namespace td {
namespace {

// The label identifies a kind: lookups compare it, so it has to stay unique and match whatever
// text a caller passes back.
struct AbilityKind {
    Colour colour;
    std::string_view label;
    std::string_view description;
};

// clang-format off
constexpr AbilityKind attack{          col_red,         "-初始攻击-", "初始攻击:增加初始攻击"};
constexpr AbilityKind ammo{            col_blue,        "-初始弹药-", "初始弹药:每次获得武器增加弹药"};
constexpr AbilityKind subsidy{         col_gold,        "-补贴金币-", "补贴金币:每次触发事件获得金币"};
constexpr AbilityKind life{            col_pink,        "-初始生命-", "初始生命:增加初始的生命值"};
constexpr AbilityKind reload{          col_green,       "-装弹速度-", "装弹速度:增加装弹的速度"};
constexpr AbilityKind perception{      col_yellow,      "-初始感知-", "初始感知:增加感知范围"};
constexpr AbilityKind block{           colours::grey,   "-初始格挡-", "初始格挡:增加初始格挡率"};
constexpr AbilityKind weapon{          col_purple,      "-初始武器-", "初始武器:开局获得随机一把武器"};
constexpr AbilityKind critical{        colours::silver, "-初始暴击-", "初始暴击:增加初始暴击率"};
constexpr AbilityKind jumps{           col_sky,         "-跳跃次数-", "跳跃次数:增加跳跃次数"};
constexpr AbilityKind gold{            col_yellow,      "-初始金币-", "初始金币:开局增加金币"};
constexpr AbilityKind shrink{          col_sky,         "-人物变小-", "人物变小:人物碰撞体积变小"};
constexpr AbilityKind wind{            col_green,       "-风属性-", "风属性:风子弹球攻击提升"};
constexpr AbilityKind earth{           col_gold,        "-地属性-", "地属性:地子弹球攻击提升"};
constexpr AbilityKind water{           col_sky,         "-水属性-", "水属性:水子弹球攻击提升"};
constexpr AbilityKind fire{            col_red,         "-火属性-", "火属性:火子弹球频率加快"};
constexpr AbilityKind puppet_attack{   col_red,         "-攻击模式-", "攻击模式:傀儡伤害倍率"};
constexpr AbilityKind puppet_guard{    col_sky,         "-防御模式-", "防御模式:傀儡防御恢复速度"};
constexpr AbilityKind puppet_merge{    col_purple,      "-合体模式-", "合体模式:合体减少更多伤害"};
constexpr AbilityKind critical_damage{ col_magenta,     "-暴击伤害-", "暴击伤害:暴击伤害提升"};
constexpr AbilityKind luck{            col_purple,      "-事件概率-", "事件概率:碰到特殊事件概率上升"};
// clang-format on

constexpr auto kinds = std::to_array(
    {attack, ammo, subsidy, life,  reload, perception,    block,        weapon,       critical,        jumps, gold,
     shrink, wind, earth,   water, fire,   puppet_attack, puppet_guard, puppet_merge, critical_damage, luck});

// A row's position is its ability number, four to a hero in the order of the hero ids. Inserting
// or moving a row would attach stored levels to other abilities.
struct Ability {
    AbilityKind kind;
    double per_level;
};

// clang-format off
constexpr auto abilities = std::to_array<Ability>({
    {attack, 2},           {ammo, 2},             {subsidy, 1},          {life, 1},             // hero_cube
    {attack, 2},           {life, 1},             {reload, 1},           {perception, 6},       // hero_shades
    {life, 2},             {life, 2},             {life, 2},             {block, 1},            // hero_brute
    {attack, 3},           {attack, 3},           {weapon, 0.2},         {ammo, 3},             // hero_elder
    {attack, 2},           {critical, 1},         {reload, 1},           {jumps, 0.2},          // hero_masked
    {gold, 10},            {subsidy, 1},          {subsidy, 1},          {shrink, 2},           // hero_baby
    {wind, 1},             {earth, 1},            {water, 1},            {fire, 1},             // hero_element
    {puppet_attack, 3},    {puppet_guard, 2},     {puppet_merge, 4},     {life, 3},             // hero_puppeteer
    {critical, 1},         {critical_damage, 2},  {subsidy, 1},          {luck, 1},             // hero_soultaker
});
// clang-format on

bool is_ability(int ability) { return within(ability, 0, abilities.size() - 1); }

// An unknown number yields an empty row: no label, no description and 0 per level.
Ability ability_numbered(int number) { return is_ability(number) ? abilities[number] : Ability{}; }

// Searches `kinds`, not `abilities`, so a kind has to be listed there too or its colour and
// description come back as defaults.
AbilityKind kind_labelled(std::string_view label) {
    const auto kind = std::ranges::find(kinds, label, &AbilityKind::label);
    return kind != kinds.end() ? *kind : AbilityKind{};
}

// The first hero's abilities, 0 to 3, have keys of their own; from 4 on the key is built from
// "abi_" and the number. Changing either form would lose the levels already stored.
std::string key_of(int ability) {
    constexpr std::array first_hero_keys{"a_atk", "a_num", "a_coin", "a_hp"};
    return within(ability, 0, abilities_per_hero - 1) ? first_hero_keys[ability] : numbered_key("abi_", ability);
}

}  // namespace

std::string_view get_hero_ability_name(int ability) { return ability_numbered(ability).kind.label; }
Colour get_hero_ability_color(std::string_view label) { return kind_labelled(label).colour; }
std::string_view get_hero_ability_de(std::string_view label) { return kind_labelled(label).description; }

// Slot numbers run from 4h to 4h + 3. A hero without rows in the table still gets four line
// breaks, with nothing between them.
std::string get_hero_ablity_info(int hero_id) {
    std::string lines;
    for (int slot = 0; slot < abilities_per_hero; ++slot) {
        lines += get_hero_ability_de(get_hero_ability_name(abilities_per_hero * hero_id + slot));
        lines += '\n';
    }
    return lines;
}

int s_get_ability(int ability) { return is_ability(ability) ? stored_int(key_of(ability), 0) : 0; }

// The level is stored as given; this checks the ability number but not `top_ability_level`.
void s_set_ability(int ability, int level) {
    if (is_ability(ability)) SC_INI_W(key_of(ability), level);
}

// Fractions are dropped, so an ability worth 0.2 a level gains a point every five levels. The
// starting weapon has 1 added: level 4 gives 0 + 1 = 1, level 5 gives 2 and level 20 gives 5.
double s_getAbilityValue(int ability, int level) {
    const Ability row = ability_numbered(ability);
    return round_down(level * row.per_level) + (row.kind.label == weapon.label ? 1 : 0);
}

// Relies on the hero ids being consecutive. Ids outside both ranges, such as those of the first
// two heroes, get the flat price.
PriceClass get_hero_ability_type(int hero_id) {
    if (within(hero_id, hero_brute, hero_baby)) return price_low;
    return within(hero_id, hero_element, hero_887) ? price_high : price_flat;
}

double s_getAbilityCost(int price_class, int level) {
    // The price depends on the level being bought, not the one held.
    const int bought = level + 1;
    if (price_class == price_flat) return 5 * bought + 10;
    const bool dear = price_class != price_low;
    // Both stepped classes change slope after the 5th and the 10th level. Low: the 5th costs 50,
    // the 6th 120, the 10th 200, the 11th 250. High: 100, 250, 450 and 600.
    if (bought <= 5) return (dear ? 20 : 10) * bought;
    if (bought <= 10) return dear ? 50 * (bought - 5) + 200 : 20 * (bought - 5) + 100;
    return dear ? 100 * (bought - 10) + 500 : 50 * (bought - 10) + 200;
}

// Treasures are counted at the moment of asking, on top of the run's own stat: a block of 3 with
// two essences gives 3 + 5 * 2 = 13. Critical damage and luck have no such addition here.
double get_sp_ability(RunAbility kind) {
    const system* const run = find<system>();
    if (run == nullptr) return 0;
    switch (kind) {
        case RunAbility::block: return run->p_block + 5 * s_item_num(item::block_essence);
        case RunAbility::critical: return run->p_crtical + 10 * s_item_num(item::critical_essence);
        case RunAbility::critical_damage: return run->p_crticalhit;
        default: return run->p_lucky;
    }
}

}  // namespace td
