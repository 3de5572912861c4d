/*
 * Checks the heroes from their roster entries to what they are at the start of a run. The plain
 * tests read names, prices, labels and ability values straight from the tables, by id. The Heroes
 * fixture writes a save, starts a run and gathers the outcome into a Start, which is compared with
 * an expected one. Gun draws depend on the clock's minute, so the fixture resets the clock for
 * each new run and moves it on when a test wants another draw.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "assets/pictures.h"
#include "build_settings.h"
#include "combat/companions/companion.h"
#include "combat/companions/rune.h"
#include "frame/palette.h"
#include "harness/duel.h"
#include "hub/heroes/abilities.h"
#include "hub/heroes/roster.h"
#include "hub/theatre/theatre_fixture.h"
#include "online/net.h"
#include "run/loadout/items.h"
#include "run/snapshot/snapshot.h"

namespace td {
namespace {

using testing::ElementsAre;

// Channels 0 and 1 show the heroes' own names; any other channel shows the understudies, and the
// roster tests choose their expectations by this.
constexpr bool understudies_on = release_channel != 0 && release_channel != 1;

// Takes the running number of an ability across all heroes, abilities_per_hero * hero + slot. The
// first hero's abilities have keys of their own; from the second hero on the number itself is part
// of the key.
std::string ability_key(int ability) {
    constexpr std::array first_hero_keys{"a_atk", "a_num", "a_coin", "a_hp"};
    return ability < abilities_per_hero ? first_hero_keys[ability] : numbered_key("abi_", ability);
}

/// What a hero's abilities have made of it at the start of a run.
struct Start {
    double life = 0, gold = 0, attack = 0, ammo = 0, reload = 0, perception = 0, jumps = 0;
    double subsidy = 0, block = 0, critical = 0, critical_damage = 0, luck = 0, shrink = 0;
    // A row of expectations that names no gun therefore expects the starter.
    int gun = gun::starter;
    bool rune = false, puppet = false;

    // Compares the doubles exactly, so expected values must be ones that the game's arithmetic
    // reaches without rounding differences.
    bool operator==(const Start&) const = default;
    // GoogleTest picks this up when a comparison fails, so the message lists the values by name.
    friend std::ostream& operator<<(std::ostream& out, const Start& s) {
        return out << fmt::format(
                   "life {} gold {} attack {} ammo {} reload {} perception {} jumps {} subsidy {} block {} "
                   "critical {} critical damage {} luck {} shrink {} gun {} rune {} puppet {}",
                   s.life, s.gold, s.attack, s.ammo, s.reload, s.perception, s.jumps, s.subsidy, s.block, s.critical,
                   s.critical_damage, s.luck, s.shrink, s.gun, s.rune, s.puppet);
    }
};

struct Heroes : testing::Test, Duel {
    /// Starts a new save's first run as a hero whose four abilities stand at `level`, at minute 0 of the hour.
    void play_as(int hero_id, int level) {
        // Several tests call this more than once; clearing the save keeps levels and items of the
        // previous hero out of the new run.
        fake.files.stored.clear();
        // Moves the clock back to its initial time, since earlier draws may have advanced it and
        // the minute decides the gun.
        fake.clock.now = FakeClock{}.now;
        // The id is stored unchecked, so a test can also pass one that is no hero.
        store("g_hero", hero_id);
        for (int slot = 0; slot < abilities_per_hero; ++slot)
            store(ability_key(abilities_per_hero * hero_id + slot), level);
        start_run();
    }

    // Gathers the values from where the run keeps them: the run's slots, the hero's own fields,
    // the special abilities and the companions in the scene.
    Start start() {
        const player& h = hero();
        // May be null, which the flag below turns into false. Merely finding a rune is not enough:
        // it must be of type 3, show an element face and have a depth one less than the hero's.
        const o_rune* const rune = find<o_rune>();
        return {
            .life = get_v2s(slot_hp),
            .gold = get_v2s(slot_gold),
            .attack = h.p_patk[src_hero],
            .ammo = h.p_num[src_hero],
            .reload = h.p_asp[src_hero],
            .perception = h.p_gunlen[src_hero],
            .jumps = h.p_jumpnum[src_hero],
            .subsidy = h.p_getgold,
            .block = get_sp_ability(RunAbility::block),
            .critical = get_sp_ability(RunAbility::critical),
            .critical_damage = get_sp_ability(RunAbility::critical_damage),
            .luck = get_sp_ability(RunAbility::luck),
            .shrink = h.p_scale,
            .gun = game().g_gunid,
            .rune = rune != nullptr && rune->type == 3 && rune->face >= rune_elem_wind && rune->depth == h.depth - 1,
            .puppet = h.wawa.get() != nullptr};
    }

    /// Draws the random gun again, as a run's start in a later minute would.
    int draw_in_a_new_minute() {
        // Sixty seconds always land in another minute; without them the draw would repeat the same
        // gun.
        fake.clock.now += 60;
        hero().change_wepon_flag = false;
        player_ability_skill(hero(), hero_elder);
        return game().g_gunid;
    }
};

// Integer division makes the steps: level 4 still gives band 1, level 5 gives band 2, and level 20
// gives band 5 and four jumps.
TEST(Abilities, TheGunBandAndTheJumpsRiseWithEveryFifthLevel) {
    constexpr int gun_band = 14;
    constexpr int jumps = 19;
    for (int level = 0; level <= top_ability_level; ++level) {
        EXPECT_EQ(s_getAbilityValue(gun_band, level), level / 5 + 1);
        EXPECT_EQ(s_getAbilityValue(jumps, level), level / 5);
    }
}

TEST_F(Heroes, TheBruteStartsWithAllThreeLifeAbilitiesAndBlocks) {
    play_as(hero_brute, top_ability_level);
    const double trained = get_v2s(slot_hp);
    EXPECT_EQ(get_sp_ability(RunAbility::block), 20);
    give_item(item::block_essence);
    EXPECT_EQ(get_sp_ability(RunAbility::block), 25);

    play_as(hero_brute, 0);
    // Three life abilities at 40 each make the 120. Taking the difference cancels whatever life an
    // untrained run starts with.
    EXPECT_EQ(trained - get_v2s(slot_hp), 120);

    // Level 99 must give the same life as level 20, so the stored number is limited when it is
    // used.
    play_as(hero_brute, 99);
    EXPECT_EQ(get_v2s(slot_hp), trained) << "a stored level past the top trains no further";
}

TEST_F(Heroes, TheBabyBringsGold) {
    play_as(hero_baby, 0);
    const double untrained = get_v2s(slot_gold);
    play_as(hero_baby, top_ability_level);
    EXPECT_EQ(get_v2s(slot_gold) - untrained, 200);
    // Two of the baby's abilities pay a subsidy, 20 each at the top.
    EXPECT_EQ(hero().p_getgold, 40);
    EXPECT_DOUBLE_EQ(hero().yscale, 0.5) << "and smaller";
}

TEST_F(Heroes, TheEldersGunIsDrawnFromItsBandOncePerMinute) {
    // Level 4 is the last level of the first band, 4 / 5 + 1 = 1.
    play_as(hero_elder, 4);
    // Unlike draw_in_a_new_minute, this leaves the clock alone, so calling it twice shows that a
    // second draw in the same minute gives the same gun.
    const auto draw = [&] {
        hero().change_wepon_flag = false;
        player_ability_skill(hero(), hero_elder);
        return game().g_gunid;
    };
    std::set<int> drawn;
    for (int minute = 0; minute < 100; ++minute) {
        fake.clock.now += 60;
        const int gun = draw();
        EXPECT_EQ(draw(), gun);
        drawn.insert(gun);
    }
    // A hundred minutes are enough to meet all seven guns of the band; gun 1 is not among them.
    EXPECT_THAT(drawn, ElementsAre(2, 3, 4, 5, 6, 7, 8));
}

TEST(Roster, EachHeroHasItsNamePriceClassAndSignatureItem) {
    struct Row {
        // An empty `understudy` means that the hero keeps its name on every channel.
        std::string_view name, understudy;
        double price;
        int price_class;
    };
    // clang-format off
    constexpr auto rows = std::to_array<Row>({
        {"-方块人-",   "",             0, 0}, {"-墨镜-",     "",           800, 0},
        {"-猛男-",     "-绿色巨人-", 6000, 1}, {"-真大哥-",   "-蝙蝠英雄-", 6000, 1},
        {"-蒙面侠-",   "-蜘蛛英雄-", 15000, 1}, {"-贝贝-",     "",         15000, 1},
        {"-元素少女-", "",         30000, 2}, {"-傀儡师-",   "",         30000, 2},
        {"-摄魂者-",   "",         30000, 2}, {"-召唤师-",   "",         30000, 2},
        {"-诅咒魔人-", "",         30000, 2}, {"-炼金师-",   "",         30000, 2},
        {"-887-",      "",         30000, 2}, {"-双子-",     "",         30000, 0},
    });
    // clang-format on
    for (int id = 0; id < hero_count; ++id) {
        // The rows are found by position, so they must stay in the order of the hero ids, with one
        // for each hero.
        const Row& row = rows[id];
        SCOPED_TRACE(id);
        EXPECT_EQ(get_hero_name(id), understudies_on && !row.understudy.empty() ? row.understudy : row.name);
        EXPECT_EQ(get_hero_cost(id), row.price);
        EXPECT_EQ(get_hero_ability_type(id), row.price_class);
        // Signature items follow one another from 51 in hero order, so hero 13 has item 64.
        EXPECT_EQ(signature_item(id), 51 + id);
    }
}

TEST(Roster, AnIdThatIsNoHeroIsTheCube) {
    // One id below the range, the first one past it and one far beyond.
    for (const int id : {-1, hero_count, 99}) {
        EXPECT_EQ(get_hero_name(id), "-方块人-");
        EXPECT_EQ(get_hero_cost(id), 0);
        EXPECT_EQ(signature_item(id), item::ability_essence);
        EXPECT_EQ(get_hero_spr(id).body, get_hero_spr(hero_cube).body);
    }
}

TEST(Roster, UnderstudiesHaveTheirOwnStoryAndPicturesButTheSameAbilities) {
    // GTEST_SKIP leaves the test here, so nothing below runs on channels 0 and 1.
    if (!understudies_on) GTEST_SKIP() << "this build shows the heroes' own names";
    for (const int id : {hero_brute, hero_elder, hero_masked}) {
        const HeroLook look = get_hero_spr(id);
        EXPECT_EQ(look.body, picture(Family::hero_alt_body, id));
        EXPECT_EQ(look.head, picture(Family::hero_alt_head, id));
        EXPECT_FALSE(look.tinted);
    }
    EXPECT_THAT(get_hero_detail(hero_elder), testing::HasSubstr("果蝠"));
    // Numbers 12 to 15 are the elder's four abilities, 4 * 3 + slot, and their labels match those
    // expected on every channel.
    EXPECT_THAT((std::array{get_hero_ability_name(12), get_hero_ability_name(13), get_hero_ability_name(14),
                            get_hero_ability_name(15)}),
                ElementsAre("-初始攻击-", "-初始攻击-", "-初始武器-", "-初始弹药-"));
}

TEST(Roster, OnlyThePlayableHeroesHaveStoriesAndOnlyThreeHavePowers) {
    for (int id = 0; id < hero_count; ++id) {
        SCOPED_TRACE(id);
        const std::string_view story = get_hero_detail(id);
        const std::string_view power = get_hero_sp(id);
        // The checks rest on the order of the ids: heroes up to the soultaker have a story, and
        // those from hero_element up to it have a power as well.
        if (id <= hero_soultaker) {
            // A story may have one line break at most, which makes two lines.
            EXPECT_TRUE(within(std::ranges::count(story, '\n'), 0, 1)) << story;
            EXPECT_FALSE(story.empty() || story == "--");
            EXPECT_TRUE(power.starts_with("-特殊能力-\n"));
            if (id < hero_element) {
                EXPECT_EQ(power, "-特殊能力-\n无");
            } else {
                EXPECT_TRUE(within(std::ranges::count(power, '\n'), 3, 6)) << power;
            }
        } else {
            EXPECT_EQ(story, id == hero_twins ? "" : "--");
            // The later heroes have placeholders instead: the twins' texts are empty, the
            // alchemist has a power text of its own and the others show two dashes.
            EXPECT_EQ(power, id == hero_twins ? "" : id == hero_alchemist ? "-87-" : "--");
        }
    }
    EXPECT_TRUE(get_hero_spr(hero_cube).tinted);
}

TEST(Abilities, EachHasItsLabelAndItsValueAtTheTop) {
    struct Row {
        std::string_view label;
        double top;
    };
    // clang-format off
    constexpr auto rows = std::to_array<Row>({
        {"-初始攻击-",  40}, {"-初始弹药-",  40}, {"-补贴金币-", 20}, {"-初始生命-", 20},
        {"-初始攻击-",  40}, {"-初始生命-",  20}, {"-装弹速度-", 20}, {"-初始感知-", 120},
        {"-初始生命-",  40}, {"-初始生命-",  40}, {"-初始生命-", 40}, {"-初始格挡-", 20},
        {"-初始攻击-",  60}, {"-初始攻击-",  60}, {"-初始武器-",  5}, {"-初始弹药-", 60},
        {"-初始攻击-",  40}, {"-初始暴击-",  20}, {"-装弹速度-", 20}, {"-跳跃次数-",  4},
        {"-初始金币-", 200}, {"-补贴金币-",  20}, {"-补贴金币-", 20}, {"-人物变小-", 40},
        {"-风属性-",    20}, {"-地属性-",    20}, {"-水属性-",   20}, {"-火属性-",   20},
        {"-攻击模式-",  60}, {"-防御模式-",  40}, {"-合体模式-", 80}, {"-初始生命-", 60},
        {"-初始暴击-",  20}, {"-暴击伤害-",  40}, {"-补贴金币-", 20}, {"-事件概率-", 20},
    });
    // clang-format on
    constexpr int weapon_band = 14;
    // Rows stand in ability order, four to a hero, so row n belongs to hero n / 4 and slot n % 4.
    for (int n = 0; n < std::ssize(rows); ++n) {
        SCOPED_TRACE(n);
        const std::string_view label = get_hero_ability_name(n);
        EXPECT_EQ(label, rows[n].label);
        EXPECT_EQ(s_getAbilityValue(n, top_ability_level), rows[n].top);
        // The weapon band counts from 1 because it selects a range of guns even when untrained;
        // the others add nothing at level 0.
        EXPECT_EQ(s_getAbilityValue(n, 0), n == weapon_band ? 1 : 0);

        // Its description names it, without the dashes, and it has a colour of its own.
        const std::string_view description = get_hero_ability_de(label);
        // Cutting one byte from each end is enough, because the dashes are single bytes even
        // though the characters between them take several.
        EXPECT_TRUE(description.starts_with(fmt::format("{}:", label.substr(1, label.size() - 2)))) << description;
        EXPECT_NE(get_hero_ability_color(label), colours::white);
    }
    // 36 is the first number past the last ability, so both ends of the range are covered.
    for (const int n : {-1, 36, 99}) {
        EXPECT_EQ(get_hero_ability_name(n), "");
        EXPECT_EQ(s_getAbilityValue(n, top_ability_level), 0);
    }
}

TEST(Abilities, LabelsThatShareAColourAndTheOnesThatAreEasilyConfused) {
    EXPECT_EQ(get_hero_ability_color("-水属性-"), col_sky);
    EXPECT_EQ(get_hero_ability_color("-风属性-"), get_hero_ability_color("-装弹速度-"));
    EXPECT_EQ(get_hero_ability_color("-初始金币-"), col_yellow);
    EXPECT_EQ(get_hero_ability_color("-事件概率-"), col_purple);
    EXPECT_EQ(get_hero_ability_color("-初始格挡-"), colours::grey);
    EXPECT_EQ(get_hero_ability_color("-初始暴击-"), colours::silver);
    EXPECT_EQ(get_hero_ability_color("-暴击伤害-"), col_magenta);
    // The dashes are part of the label: without them it is not recognised, and gets white and an
    // empty description.
    EXPECT_EQ(get_hero_ability_color("初始攻击"), colours::white);
    EXPECT_EQ(get_hero_ability_de("初始攻击"), "");
    // The description is built slot by slot, so the brute's three life abilities repeat the same
    // text, each ending in a line break.
    EXPECT_EQ(
        get_hero_ablity_info(hero_brute),
        "初始生命:增加初始的生命值\n初始生命:增加初始的生命值\n初始生命:增加初始的生命值\n初始格挡:增加初始格挡率\n");
}

TEST(Abilities, EachClassPricesItsTwentyLevels) {
    // The price at a level is that of the step up from it, so the loop stops before the top level,
    // from which nothing can be bought.
    const auto prices = [](int price_class) {
        std::vector<double> all;
        for (int level = 0; level < top_ability_level; ++level) all.push_back(s_getAbilityCost(price_class, level));
        return all;
    };
    // Spells out a table as runs of five prices, each with a first price and a step: {120, 20}
    // becomes 120, 140, 160, 180, 200. Four runs make the twenty levels.
    const auto steps = [](std::initializer_list<std::pair<double, double>> runs) {
        std::vector<double> all;
        for (const auto& [first, step] : runs) {
            for (int i = 0; i < 5; ++i) all.push_back(first + i * step);
        }
        return all;
    };
    EXPECT_EQ(prices(price_flat), steps({{15, 5}, {40, 5}, {65, 5}, {90, 5}}));
    EXPECT_EQ(prices(price_low), steps({{10, 10}, {120, 20}, {250, 50}, {500, 50}}));
    EXPECT_EQ(prices(price_high), steps({{20, 20}, {250, 50}, {600, 100}, {1100, 100}}));
    // A class that does not exist is priced like the high one.
    EXPECT_EQ(prices(7), prices(price_high));
}

TEST_F(Heroes, EachAbilityIsStoredUnderItsOwnKeyAndNoOthersExist) {
    launch_to_title();
    // The remainder keeps each level within 0 to 20 and gives neighbouring abilities different
    // values, so a write under the wrong key shows up.
    for (int n = 0; n <= 35; ++n) s_set_ability(n, n % 21);
    for (int n = 0; n <= 35; ++n) {
        // Read through the raw key as well as the getter. The default of -1 tells a missing key
        // from a stored level 0.
        EXPECT_EQ(SC_INI_R(ability_key(n), -1), n % 21) << ability_key(n);
        EXPECT_EQ(s_get_ability(n), n % 21);
    }
    // Number 36 is refused in both directions: the setter writes no key, and the getter answers 0
    // even when the key is in the save.
    s_set_ability(36, 5);
    EXPECT_EQ(SC_INI_R("abi_36", -1), -1);
    SC_INI_W("abi_36", 5);
    EXPECT_EQ(s_get_ability(36), 0);
    // Written around the setter, to show that reading also limits a level to the top.
    SC_INI_W("a_atk", 99);
    EXPECT_EQ(s_get_ability(0), top_ability_level);
}

TEST_F(Heroes, EachTurnsItsAbilitiesIntoItsStatsAndSkill) {
    // At the top of every ability, compared with none. A fresh save at minute 0 of the hour draws no gun, so the
    // elder takes the stored one.
    // clang-format off
    const auto rows = std::to_array<Start>({
        {.life = 20, .attack = 40, .ammo = 40, .subsidy = 20},
        {.life = 20, .attack = 40, .reload = 0.2, .perception = 120},
        {.life = 120, .block = 20},
        {.attack = 120, .ammo = 60, .gun = gun::shotgun},
        {.attack = 40, .reload = 0.2, .jumps = 4, .critical = 20},
        {.gold = 200, .subsidy = 40, .shrink = 40},
        {.rune = true},
        {.life = 60, .puppet = true},
        {.subsidy = 20, .critical = 20, .critical_damage = 40, .luck = 20},
        {}, {}, {}, {}, {},
    });
    // clang-format on
    for (int id = 0; id < hero_count; ++id) {
        SCOPED_TRACE(id);
        play_as(id, 0);
        const Start untrained = start();
        EXPECT_EQ(hero().hero_id, id);
        play_as(id, top_ability_level);
        Start trained = start();
        // Life and gold are compared as gains over the untrained run, while the other fields must
        // match outright. The brute gains 3 * 40 = 120 life, and the elder's attack is 60 + 60 =
        // 120.
        trained.life -= untrained.life;
        trained.gold -= untrained.gold;
        EXPECT_EQ(trained, rows[id]);
    }
}

TEST_F(Heroes, AnIdThatIsNoHeroPlaysTheCubeAndAnArcadeRunPlaysTheLeaguesAtTheTop) {
    play_as(99, 0);
    EXPECT_EQ(hero().hero_id, hero_cube);

    for (const auto& [served, played] : {std::pair{99, int{hero_cube}}, {hero_brute, hero_brute}}) {
        fake.files.stored.clear();
        // Switches on the shades' item in the save, so its absence at the end shows that an arcade
        // run does not bring it along.
        store("canbe_use1", 1);
        skip_tutorial();
        launch_to_title();
        // Set after the launch and before the mode is chosen, so that the run starts with the
        // served hero.
        online().r_hero = served;
        choose_mode(mode_arcade);
        tap(start_band);
        await_fight();
        EXPECT_EQ(hero().hero_id, played);
        // No ability level was stored, so these top values come from the arcade run itself.
        EXPECT_THAT(hero().ability, played == hero_brute ? ElementsAre(40, 40, 40, 20) : ElementsAre(40, 40, 20, 20));
        EXPECT_EQ(s_item_num(signature_item(played)), 1);
        EXPECT_EQ(s_item_num(signature_item(hero_shades)), 0);
    }
}

TEST_F(Theatre, TheHeroFloorOpensOnTheChosenHeroOrOnTheCubeForAnIdThatIsNoChoice) {
    for (const auto& [stored, shown] : {std::pair{int{hero_baby}, int{hero_baby}}, {99, hero_cube}, {-2, hero_cube}}) {
        fake.files.stored.clear();
        store("g_hero", stored);
        enter(0);
        EXPECT_EQ(hub().hero_floor.hero.hero_id, shown) << stored;
        // The stored choice is corrected as well as the picture, so a run started from here would
        // not get the bad id.
        EXPECT_EQ(game().g_hero, shown) << stored;
    }
}

TEST_F(Heroes, EveryPlayableHerosSwitchedOnItemComesAlong) {
    fake.files.stored.clear();
    // State 1 switches an item on: the cube's 0 brings nothing, and the soultaker's item is not
    // carried even at 1.
    for (const auto& [hero_id, state] :
         {std::pair{hero_cube, 0}, {hero_shades, 1}, {hero_baby, 1}, {hero_soultaker, 1}})
        store(numbered_key("canbe_use", hero_id), state);
    start_run();
    std::vector<int> carried;
    for (int id = 0; id < hero_count; ++id) {
        if (s_item_num(signature_item(id)) > 0) carried.push_back(signature_item(id));
    }
    // The list is built in ascending hero order, which ElementsAre depends on.
    EXPECT_THAT(carried, ElementsAre(signature_item(hero_shades), signature_item(hero_baby)));
}

TEST_F(Heroes, TheEldersBandOfGunsWidensEveryFiveLevels) {
    play_as(hero_elder, 0);
    // clang-format off
    for (const auto& [level, lowest_top, top] : std::initializer_list<std::tuple<int, int, int>>{
             {0, 2, 8}, {4, 2, 8}, {5, 9, 16}, {10, 17, 24}, {15, 25, 40}, {20, 41, 48}}) {
        // clang-format on
        hero().ability[2] = s_getAbilityValue(14, level);
        std::set<int> drawn;
        // Enough draws that the widest band shows both its ends whatever came before.
        for (int i = 0; i < 1000; ++i) drawn.insert(draw_in_a_new_minute());
        EXPECT_EQ(*drawn.begin(), gun::wasp) << "level " << level;
        // The lower limit is the first id beyond the previous band, so the highest draw at level 5
        // must reach 9 to 16 and not stop at 8.
        EXPECT_TRUE(within(*drawn.rbegin(), lowest_top, top)) << "level " << level;
    }
}

TEST_F(Heroes, AnyOtherHeroWithTheKeyTakesOneGunFromTheWholeArmoury) {
    play_as(hero_cube, 0);
    give_item(item::gold_key);
    EXPECT_EQ(hero().gun_no, 0);
    EXPECT_EQ(game().g_gunid, gun::shotgun) << "a fresh save at minute 0 draws nothing";
    // The gun must also sit in the hero's first slot, the one that gun_no points to.
    EXPECT_EQ(hero().com_gun[0], game().g_gunid);

    std::set<int> drawn;
    // The helper asks for the elder's skill, but with the key held the draws go from the wasp to
    // beyond id 40, although this hero has no trained band.
    for (int i = 0; i < 100; ++i) drawn.insert(draw_in_a_new_minute());
    EXPECT_EQ(*drawn.begin(), gun::wasp);
    EXPECT_GT(*drawn.rbegin(), 40);
}

TEST_F(Heroes, ThePuppeteerNeverHasTwoPuppets) {
    play_as(hero_puppeteer, 0);
    ASSERT_TRUE(hero().wawa);
    // Using the skill again leaves one puppet but an empty link, which returns with the next tick.
    // Code that reads `wawa` right after the skill has to allow for null.
    player_ability_skill(hero(), hero_puppeteer);
    EXPECT_EQ(count<o_jj>(), 1);
    EXPECT_FALSE(hero().wawa);
    tick();
    EXPECT_TRUE(hero().wawa) << "the puppet points the hero back at itself";
}

TEST_F(Heroes, TheChosenViewOfOutfitsShowsTheirPiecesOrTheHerosOwn) {
    launch_to_title();
    // Type 1 hides the outfit's head, 2 its body and 3 both. Values outside 0 to 3 fall back to
    // showing both.
    for (const auto& [show_type, head, body] :
         std::initializer_list<std::tuple<double, bool, bool>>{{0, true, true},
                                                               {1, false, true},
                                                               {2, true, false},
                                                               {3, false, false},
                                                               {4, true, true},
                                                               {-1, true, true}}) {
        SC_INI_W("show_type", show_type);
        const ShownPieces shown = set_show_type();
        EXPECT_EQ(shown.show_head, head) << show_type;
        EXPECT_EQ(shown.show_body, body) << show_type;
    }
}

TEST_F(Heroes, AContinuedRunKeepsOneElementRuneAndOnePuppet) {
    // Counts faces from rune_elem_wind upwards; each comparison adds 1 or 0.
    const auto element_runes = [] {
        int runes = 0;
        for (const o_rune& rune : all<o_rune>()) runes += rune.face >= rune_elem_wind;
        return runes;
    };
    for (const int id : {hero_element, hero_puppeteer}) {
        play_as(id, 0);
        save_now();
        // Continuing could produce the companion twice, once from the save and once from the
        // hero's start, so the counts must still be one.
        ASSERT_TRUE(continue_game());
        tick(5);
        EXPECT_EQ(element_runes(), id == hero_element ? 1 : 0);
        EXPECT_EQ(count<o_jj>(), id == hero_puppeteer ? 1 : 0);
    }
}

TEST_F(Heroes, EachCriticalEssenceAddsTenToTheCriticalChance) {
    play_as(hero_masked, top_ability_level);
    give_item(item::critical_essence);
    // The masked hero's trained 20 and the essence's 10 add up to 30.
    EXPECT_EQ(get_sp_ability(RunAbility::critical), 30);
}

}  // namespace
}  // namespace td
