#include <gmock/gmock.h>

#include <set>

#include "harness/duel.h"
#include "hub/heroes/abilities.h"

namespace td {
namespace {

using testing::ElementsAre;

struct Heroes : testing::Test, Duel {
    /// Starts a new save's first run as a hero whose four abilities stand at `level`. Hero 0's have keys of their own.
    void play_as(int hero_id, int level) {
        fake.files.stored.clear();
        store("g_hero", hero_id);
        for (int slot = 0; slot < abilities_per_hero; ++slot) {
            store(numbered_key("abi_", abilities_per_hero * hero_id + slot), level);
        }
        start_run();
    }
};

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
    EXPECT_EQ(trained - get_v2s(slot_hp), 120);
}

TEST_F(Heroes, TheBabyBringsGold) {
    play_as(hero_baby, 0);
    const double untrained = get_v2s(slot_gold);
    play_as(hero_baby, top_ability_level);
    EXPECT_EQ(get_v2s(slot_gold) - untrained, 200);
    EXPECT_EQ(hero().p_getgold, 40);
}

TEST_F(Heroes, TheEldersGunIsDrawnFromItsBandOncePerMinute) {
    play_as(hero_elder, 4);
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
    EXPECT_THAT(drawn, ElementsAre(2, 3, 4, 5, 6, 7, 8));
}

}  // namespace
}  // namespace td
