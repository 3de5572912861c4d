/*
 * Holds each hero's name, price, story and special, and picks the pictures that go with them.
 * Lookups by id pass through `hero_numbered` or `known`, which keep the index inside the table. On
 * most release channels three heroes are replaced by understudies, in both texts and pictures,
 * while their ids stay the same. The table's order is therefore the order of the hero ids.
 */
#include "hub/heroes/roster.h"

#include <array>

#include "assets/pictures.h"
#include "build_settings.h"
#include "frame/ids.h"

namespace td {
namespace {

struct Hero {
    std::string_view name;
    double cost;
    std::string_view story;
    std::string_view special;
};

constexpr std::string_view nothing_special = "-特殊能力-\n无";
constexpr std::string_view elements = "-特殊能力-\n射中身边的元素球\n子弹球便会染上\n风、地、水、火之力";
constexpr std::string_view puppetry =
    "-特殊能力-\n点击傀儡切换模式\n攻击:用副手的枪开火\n防御:挡下敌人的子弹\n合体:强制减伤并反击";
constexpr std::string_view soul_taking =
    "-特殊能力-\n摄魂珠收取不同敌人的灵魂\n被摄过魂的头目会衰弱至半血\n灵魂越多，伤害越高";

// clang-format off
constexpr std::array<Hero, hero_count> heroes{{
    {"-方块人-",       0, "棱角分明，说一不二\n别人靠圆滑，他靠爬楼",       nothing_special},
    {"-墨镜-",       800, "从没人见过他摘下墨镜\n据说只是忘了配近视镜",     nothing_special},
    {"-猛男-",      6000, "健身房太小，装不下他\n五百层台阶刚好够热身",     nothing_special},
    {"-真大哥-",    6000, "江湖上人人欠他一份情\n出门总有人抢着递枪",       nothing_special},
    {"-蒙面侠-",   15000, "来无影，去无踪\n只有快递员知道他住几楼",         nothing_special},
    {"-贝贝-",     15000, "还没学会走路，先学会了花钱\n压岁钱全换成了子弹", nothing_special},
    {"-元素少女-", 30000, "风地水火都是她的同桌\n作业从来不用自己写",       elements},
    {"-傀儡师-",   30000, "十根线，两条命\n到底是谁牵着谁，他也说不清",     puppetry},
    {"-摄魂者-",   30000, "塔里最安静的收藏家\n每个灵魂都贴好了标签",       soul_taking},
    {"-召唤师-",   30000, "--", "--"},
    {"-诅咒魔人-", 30000, "--", "--"},
    {"-炼金师-",   30000, "--", "-87-"},
    {"-887-",      30000, "--", "--"},
    {"-双子-",     30000, "",   ""},
}};

/// Who stands in for the brute, the elder and the masked one on most release channels.
constexpr std::array<Hero, 3> understudies{{
    {"-绿色巨人-",  6000, "一株好脾气的仙人掌\n爬上塔顶，只为多晒点太阳",   nothing_special},
    {"-蝙蝠英雄-",  6000, "守了半辈子果园的小果蝠\n那把金钥匙什么枪柜都能开", nothing_special},
    {"-蜘蛛英雄-", 15000, "爱织毛衣的小跳蛛\n四只眼睛，总有一只瞄得准",     nothing_special},
}};
// clang-format on

constexpr bool change_hero() { return release_channel != 0 && release_channel != 1; }

// Negative ids and those from `hero_count` on become `hero_cube`.
constexpr int known(int hero_id) { return within(hero_id, 0, hero_count - 1) ? hero_id : hero_cube; }
// Covers the ids from `hero_brute` to `hero_masked`, which have to stay three consecutive numbers
// to match `understudies`.
constexpr bool has_understudy(int hero_id) { return change_hero() && within(hero_id, hero_brute, hero_masked); }

const Hero& hero_numbered(int hero_id) {
    // The understudy test comes first and holds only for ids in its range, so the subtraction
    // gives 0 to 2: `hero_elder` is one past `hero_brute` and takes the second row.
    return has_understudy(hero_id) ? understudies[hero_id - hero_brute] : heroes[known(hero_id)];
}

}  // namespace

HeroLook get_hero_spr(int hero_id) {
    // The pictures switch under the same condition as the texts, so name and look agree. `tinted`
    // keeps its default of false.
    if (has_understudy(hero_id))
        return {picture(Family::hero_alt_body, hero_id), picture(Family::hero_alt_head, hero_id)};
    const int id = known(hero_id);
    // An id out of range has become `hero_cube` by now, so it gets the tint as well.
    return {picture(Family::hero_body, id), picture(Family::hero_head, id), id == hero_cube};
}

// The signature items follow `ability_essence` in hero order, so hero 2 has the item two past it.
// An understudy shares the item of the hero it replaces.
int signature_item(int hero_id) { return item::ability_essence + known(hero_id); }

std::string_view get_hero_name(int hero_id) { return hero_numbered(hero_id).name; }
double get_hero_cost(int hero_id) { return hero_numbered(hero_id).cost; }
std::string_view get_hero_detail(int hero_id) { return hero_numbered(hero_id).story; }
std::string_view get_hero_sp(int hero_id) { return hero_numbered(hero_id).special; }

}  // namespace td
