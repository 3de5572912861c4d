/*
 * Checks that a run written to the snapshot file comes back as it stood at the start of its floor,
 * and that a damaged file ends at the title instead. The first test exercises the list text alone.
 * Most of the others play or edit a run and then call kill_and_continue(), which launches again
 * over the same fake storage, so what the test changed in memory counts only if it was saved. The
 * setting d_continue holds the continues left, and a refused file brings it to 0.
 */
#include "run/snapshot/snapshot.h"

#include <regex>

#include "combat/companions/companion.h"
#include "frame/dialog.h"
#include "harness/local_server.h"
#include "online/net.h"
#include "run/scenery/arena.h"
#include "run/scenery/ledge.h"
#include "run/snapshot/list_text.h"
#include "run/sparring.h"
#include "runtime/fields.h"

namespace td {
namespace {

struct SavedRun : Sparring {
    // Maps each ledge's floor index to its height. emplace() reports false for an index that is
    // already there, so the call also fails the test when two ledges share a floor.
    static std::map<int, double> ledge_lines() {
        std::map<int, double> lines;
        for (const bg& ledge : all<bg>()) EXPECT_TRUE(lines.emplace(ledge.index, ledge.y).second);
        return lines;
    }

    std::string& file() { return fake.files.stored[std::string(snapshot_file)]; }
};

TEST(ListText, ReadsBackWhatItWroteAndRefusesDamage) {
    // A number is r, its digits and a semicolon. Text is t, its length in bytes and the bytes in
    // hex, so "ab" becomes t2:6162. A list is a, its count and then its elements one after
    // another.
    EXPECT_EQ(to_list_text({1.0, "ab", Values{2.0, 0.5}}), "r1;t2:6162a2:r2;r0.5;");
    const Values odd{-0.1, 1e300, "", "两行\n\"引号\"", Values{}, Values{Values{1.0}, Value()}};
    EXPECT_EQ(from_list_text(to_list_text(odd)), odd);

    // Among these, "r1" lacks its semicolon, "t2:61" promises two bytes and holds one, "6G" is not
    // hex, and "a2:r1;" is one element short.
    for (const char* damaged : {"r1", "r;", "rnan;", "t2:61", "t1:6G", "a2:r1;", "a99999999999999:", "x", "t-1:"}) {
        EXPECT_FALSE(from_list_text(damaged)) << damaged;
    }
    std::string deep;
    // Each "a1:" opens a list within the last one, 100,000 deep. The reader has to refuse this by
    // its depth, since recursion without a limit would exhaust the stack.
    for (int i = 0; i < 100'000; ++i) deep += "a1:";
    EXPECT_FALSE(from_list_text(deep + "u"));
}

TEST_F(SavedRun, AKilledGameContinuesAtTheStartOfItsFloor) {
    give_gun(gun::rifle);
    wear(outfit::hunter, outfit::pilot);
    give_item(item::horn);
    // The balls get a life of 9000 so that they outlast two floors, and different guns so that
    // they differ in more than place.
    launch_ball(jj_ball, {300, 500}, 0, 0, 9000).gunid = gun::silencer;
    launch_ball(jj_ball, {400, 500}, 0, 0, 9000).gunid = gun::rifle;
    win_floor();
    win_floor();
    const auto lines = ledge_lines();
    const double enemy_life = foe().hpmax;
    // This wound comes after the floor was saved, so the continued run must show 100 life again.
    take_hit(30);

    kill_and_continue();
    ASSERT_TRUE(exists<player>());
    EXPECT_EQ(current_floor(), 3);
    EXPECT_EQ(get_v2s(slot_hp), 100);
    EXPECT_EQ(game().g_gunid, gun::rifle);
    EXPECT_EQ(std::pair(hero().head_id, hero().db_item[item::horn]), std::pair(int{outfit::hunter}, 1));
    EXPECT_EQ(foe().hpmax, enemy_life);
    EXPECT_EQ(count<o_jj>(), 2);
    EXPECT_NE(file().find("[o_jj1]"), std::string::npos);
    EXPECT_EQ(ledge_lines(), lines);
    EXPECT_EQ(SC_INI_R("d_continue", 0), 4);
}

TEST_F(SavedRun, EveryKindOfFloorContinuesAtItsStartOffline) {
    const auto floor_start = [&] {
        return std::tuple(game().g_mode, current_floor(), get_v2s(slot_gold), get_v2s(slot_score), get_v2s(slot_atk),
                          get_v2s(slot_hp), foe().boss, foe().hpmax, run().bosstxt, game().gy, hero().hero_id);
    };
    for (const Mode mode : {mode_normal, mode_arcade}) {
        // With no continues left the title has no saved run to offer, and the new run can start.
        store("d_continue", 0);
        start_run(mode);
        // The first, a boss's, the last before a change of scene, the change itself, and a boss's far up.
        for (const int floor : {1, 5, 50, 51, 205}) {
            skip_to_floor(floor);
            const auto as_it_began = floor_start();
            // Score, gold and both fighters' life now differ from the save, so the comparison
            // below can pass only if the load brings back the start of the floor.
            add_v2s(slot_score, 700);
            add_v2s(slot_gold, 90);
            foe().hp /= 2;
            take_hit(3);

            kill_and_continue();
            ASSERT_TRUE(exists<player>() && exists<enemy>()) << floor;
            EXPECT_FALSE(online().netisok);
            EXPECT_EQ(floor_start(), as_it_began) << "floor " << floor << " of mode " << mode;
            EXPECT_EQ(foe().hp, foe().hpmax);
        }
    }
}

TEST_F(SavedRun, ASpeedRunContinuesOfflineWithItsClock) {
    {
        const LocalServer server(fake);
        store("d_continue", 0);
        start_run(mode_speed);
        win_floor();
    }
    // The speed mode can be chosen only with a server, but continuing it must work without one.
    fake.http.server = nullptr;
    const double time_then = get_v2s(slot_time);
    kill_and_continue();
    EXPECT_EQ(std::pair(game().g_mode, current_floor()), std::pair(mode_speed, 2));
    const double time_saved = get_v2s(slot_time);
    // The clock was saved as floor 2 began, so it has run for a floor but can't be ahead of the
    // moment of the kill.
    EXPECT_TRUE(time_saved > 0 && time_saved <= time_then) << time_saved;
    await_fight();
    EXPECT_GT(get_v2s(slot_time), time_saved);
}

TEST_F(SavedRun, LoadingKeepsTheStarsOfTodayAndRebuildsLedgesLostToAClimb) {
    const auto lines = ledge_lines();
    foe().hp = 0;
    tick_until([&] { return hero().x > 500; });
    change_stars(100);
    // This loads into the running game without a launch, so the half-finished climb is still in
    // place when the load begins.
    ASSERT_TRUE(continue_game());
    tick();
    EXPECT_EQ(get_v2s(slot_star), 340);
    EXPECT_EQ(ledge_lines(), lines);
}

TEST_F(SavedRun, ASavedFullChargeDoesNotJamTheDevilFish) {
    give_gun(gun::devil_fish);
    hero().max_xuli = Shooter::full_charge;
    save_now();
    kill_and_continue();
    fire();
    EXPECT_TRUE(hero().burst.running());
}

TEST_F(SavedRun, TheArenaIsBuiltOnFloor499AndNeverEarlyByALoad) {
    skip_to_floor(498);
    kill_and_continue();
    EXPECT_FALSE(exists<sys_boss>());

    win_floor();
    const double line = find<sys_boss>()->line();
    kill_and_continue();
    // The load must neither lose the arena nor build a second one.
    ASSERT_EQ(count<sys_boss>(), 1);
    EXPECT_EQ(find<sys_boss>()->line(), line);

    win_floor();
    EXPECT_EQ(foe().boss, affix::chaos);
    EXPECT_EQ(current_floor(), 500);
    // The last entry is the highest floor. Heights grow downwards, so even that ledge lies below
    // the hero.
    EXPECT_GT(ledge_lines().rbegin()->second, player::location_y);
}

TEST_F(SavedRun, ADamagedFileLeadsToTheTitleWithAMessage) {
    const std::string sound = file();
    const auto edited = [&](const char* pattern, const char* with) {
        return std::regex_replace(sound, std::regex(pattern), with, std::regex_constants::format_first_only);
    };
    for (const std::string& damaged :
         {std::string(), sound.substr(0, sound.size() / 2), edited("global", "globe"), edited("player0", "player1"),
          edited("a100:r0;", "a99:"), edited("a2:r1;r1;", "a2:r1;r999;"), edited("3=\"r", "3=\"t0:r")}) {
        // regex_replace() returns the text unchanged when nothing matches, and the case would then
        // test an undamaged file.
        ASSERT_NE(damaged, sound);
        file() = damaged;
        // The refusal in the round before has set this to 0, and without continues there would be
        // no offer to accept.
        SC_INI_W("d_continue", 3);
        kill_and_continue();
        EXPECT_FALSE(exists<player>() || exists<enemy>());
        EXPECT_TRUE(shows("无法继续"));
        EXPECT_EQ(run().pp, system::phase_title);
        EXPECT_EQ(SC_INI_R("d_continue", -1), 0);
    }
}

TEST_F(SavedRun, ABalanceBeyondAnyRunsIsHeldSoThatTheRunStillContinues) {
    fake.files.stored["savedata.ini"] += "d_star=1e308\n";
    // The first launch takes in the huge balance and the second has to read back what was saved of
    // it.
    kill_and_continue();
    tick(3);
    kill_and_continue();
    EXPECT_TRUE(exists<player>() && exists<enemy>());
    EXPECT_EQ(get_v2s(slot_star), largest_saved_number);
}

TEST_F(SavedRun, ALevelBeyondTheTopIsRefused) {
    hero().db_gun[gun::starter] = 1'000'000'000;
    save_now();
    kill_and_continue();
    EXPECT_FALSE(exists<player>());
    EXPECT_TRUE(shows("无法继续"));
}

TEST_F(SavedRun, WithoutTheSlotsSectionTheRunsOwnRecordStillCarriesIt) {
    set_v2s(slot_gold, 77);
    save_now();
    // The pattern takes the section's header and all that follows up to the next opening bracket.
    file() = std::regex_replace(file(), std::regex(R"(\[sys_ban0\][^\[]*)"), "");
    ASSERT_EQ(file().find("sys_ban"), std::string::npos);
    kill_and_continue();
    ASSERT_TRUE(exists<player>() && exists<enemy>());
    EXPECT_EQ(get_v2s(slot_gold), 77);
    EXPECT_EQ(current_floor(), 1);
}

TEST_F(SavedRun, EveryFiftiethFloorTopsUpWhicheverOfAttackAndLifeLags) {
    skip_to_floor(51);
    EXPECT_EQ(get_v2s(slot_atk), 30);
    set_v2s(slot_hp, 5);
    // Floor 101 is the second top-up, worth 10 life each time over: 5 + 2 * 10 = 25.
    skip_to_floor(101);
    EXPECT_EQ(get_v2s(slot_hp), 25);
}

}  // namespace
}  // namespace td
