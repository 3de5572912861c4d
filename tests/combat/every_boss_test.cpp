#include <cmath>
#include <numeric>

#include "combat/companions/companion.h"
#include "combat/opponent.h"
#include "run/snapshot/snapshot.h"
#include "runtime/fields.h"
#include "shop/event_wheel.h"

namespace td {
namespace {

/// Every affix, fought for a while on a late nightmare floor beside a second one drawn at random, saved and loaded in
/// the middle of the fight. Whatever it does, the game goes on and every number stays finite.
class EveryBoss : public Opponent {
protected:
    static constexpr int floor = 255;
    static constexpr int unknown_boss = 99;  ///< Only a served line-up could name it.

    /// Fights the enemy as it stands, saves, fights on, loads and fights again. The loaded enemy is the saved one.
    void endure() {
        ASSERT_TRUE(standing_ready());
        fight(400);
        save_now();
        const auto affixes = foe().affixes();
        fight(200);
        ASSERT_TRUE(continue_game());
        ASSERT_EQ(foe().affixes(), affixes);
        ASSERT_TRUE(standing_ready());
        fight(400);
    }

    /// Waits for both to stand ready, and says whether they came to.
    bool standing_ready() {
        await_fight();
        return living_enemy() != nullptr && foe().pp == enemy::fighting && hero().pp == player::phase_fight;
    }

    /// The hero fires whenever it can and now and then jumps, while its life and the reaper's marks are kept in check.
    void fight(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            set_v2s(slot_hp, heros_life);
            hero().death_time = 0;
            if (i % 45 == 0) {
                jump();
            } else if (hero().nofire <= 0) {
                fire();
            } else {
                tick();
            }
            if (i % 15 == 0) {
                ASSERT_EQ(first_unsound_number(), "");
            }
        }
    }

    /// The first place that holds a number that isn't finite, or "" when there is none.
    static std::string first_unsound_number() {
        for (const Instance& one : world().everyone()) {
            for (const double number : {one.x, one.y, one.velocity.x, one.velocity.y, one.direction, one.depth,
                                        one.frame, one.xscale, one.yscale, one.rotation, one.alpha}) {
                if (!std::isfinite(number)) return typeid(one).name();
            }
        }
        for (const Slot slot : {slot_combo, slot_floor, slot_hp, slot_atk, slot_ammo, slot_gold, slot_score}) {
            if (!std::isfinite(get_v2s(slot))) return "slot " + std::to_string(slot);
        }
        std::string unsound;
        for (enemy& foe : all<enemy>()) unsound += unsound_field(foe);
        for (player& hero : all<player>()) unsound += unsound_field(hero);
        for (o_jj& companion : all<o_jj>()) unsound += unsound_field(companion);
        return unsound;
    }

    static std::string unsound_field(auto& instance) {
        Record record;
        Fields saver = Fields::saving_to(record);
        instance.fields(saver);
        for (std::size_t i = 0; i < record.names.size(); ++i) {
            if (!finite(record.values[i])) return typeid(instance).name() + (" " + record.names[i]);
        }
        return "";
    }

    static bool finite(const Value& value) {
        if (const auto* number = std::get_if<double>(&value)) return std::isfinite(*number);
        if (const auto* elements = std::get_if<Values>(&value)) return std::ranges::all_of(*elements, finite);
        return true;
    }
};

TEST_F(EveryBoss, FightsOnThroughASaveAndALoadAndFallsWhenBeaten) {
    std::vector<int> affixes(affix::reaper);
    std::iota(affixes.begin(), affixes.end(), 1);
    affixes.insert(affixes.end(), {affix::giant_awakened, affix::giant_rampaging, unknown_boss});

    set_v2s(slot_diff, diff_nightmare);
    give_gun(gun::rifle);
    for (const int affix_id : affixes) {
        SCOPED_TRACE(std::to_string(affix_id) + " & " + std::to_string(meet(floor, affix_id).boss2));
        endure();
        ASSERT_EQ(foe().boss, affix_id);

        foe().hp = 0;
        ASSERT_TRUE(tick_until_no<enemy>());
        ASSERT_TRUE(exists<sys_event>());
        destroy_all<sys_event>();
        ASSERT_TRUE(standing_ready());
        ASSERT_EQ(current_floor(), floor + 1);
    }

    // The final boss, in its arena, beaten at last, ends the run.
    meet(499).hp = 0;
    ASSERT_TRUE(tick_until_no<enemy>());
    endure();
    ASSERT_TRUE(foe().big_boss);
    foe().hp = 0;
    ASSERT_TRUE(tick_until_no<enemy>());
    EXPECT_EQ(first_unsound_number(), "");
    EXPECT_EQ(run().pp, system::phase_result);
}

TEST_F(EveryBoss, NothingBreaksWhileTheHeroIsAway) {
    // The bosses that reach for the hero every tick, each among the hero's own turrets, shield balls and companions.
    wear(outfit::orbit_guard, outfit::assault_armour);
    for (const int affix_id : {affix::turrets, affix::super_defence, affix::ball_on_hit, affix::giant_awakened,
                               affix::giant_rampaging, affix::chaos}) {
        SCOPED_TRACE(affix_id);
        enemy& boss = meet(floor, affix_id);
        if (affix_id == affix::chaos) boss.big_boss_set(affix::chaos);
        ASSERT_TRUE(standing_ready());
        launch_ball(jj_ball, hero().body_point(), 0, 5, ball_lifetime);
        launch_ball(jj_spirit, hero().body_point(), 90, 5, ball_lifetime).pnum = 20;
        launch_ball(jj_foe_ball, foe().body_point(), 180, 5, ball_lifetime);
        fight(300);

        hero().switch_off();
        for (int i = 0; i < 600; ++i) {
            tick();
            if (i % 15 == 0) {
                ASSERT_EQ(first_unsound_number(), "");
            }
        }
        world().switch_all_on();
        fight(100);
        ASSERT_EQ(first_unsound_number(), "");
    }
}

}  // namespace
}  // namespace td
