// Changes that belong together, with the game killed after each of their writes in turn. Started again from what
// reached the disk, each change is found wholly made or not made at all.

#include <gtest/gtest.h>

#include <functional>

#include "harness/duel.h"
#include "harness/places.h"
#include "harness/shopping.h"
#include "harness/theatre_visit.h"
#include "online/requests.h"
#include "online/revive.h"
#include "run/snapshot/snapshot.h"
#include "shop/purchase.h"

namespace td {
namespace {

/// The disk of a game that dies after a given number of writes: none of the later ones arrives.
struct DyingDisk final : Files {
    FakeFiles& files;
    int writes_left = -1;  ///< -1 while the game lives on.
    int writes = 0;

    explicit DyingDisk(FakeFiles& kept) : files(kept) {}

    std::optional<std::string> read(std::string_view name) override { return files.read(name); }
    std::optional<std::string> read_asset(std::string_view name) override { return files.read_asset(name); }
    bool write(std::string_view name, std::string_view contents) override {
        if (writes_left == 0) return false;
        if (writes_left > 0) --writes_left;
        ++writes;
        return files.write(name, contents);
    }
};

using Facts = std::vector<double>;

struct Change {
    std::string_view name;
    std::function<void(Duel&)> prepare;  ///< Brings the game to the moment before.
    std::function<void(Duel&)> make;
    std::function<Facts(Duel&)> facts;  ///< What a game started again from the disk finds.
};

Facts settings_facts(Duel& duel, std::initializer_list<std::string_view> keys) {
    duel.launch();
    Facts facts;
    for (const std::string_view key : keys) facts.push_back(SC_INI_R(key, -7));
    return facts;
}

void end_a_run(Duel& duel) {
    set_v2s(slot_score, 5000);
    duel.run().settle();
    duel.tick_until([&] { return duel.run().pp == system::phase_result; });
    duel.tick(3);
}

/// What the saved run holds, if it can be continued.
Facts continued_run(Duel& duel) {
    duel.launch();
    duel.skip_splash();
    const auto continues = static_cast<double>(continues_left());
    if (continues == 0 || !continue_game()) return {continues};
    Facts facts{continues, get_v2s(slot_floor), get_v2s(slot_gold)};
    facts.insert(facts.end(), duel.hero().shop.begin(), duel.hero().shop.end());
    return facts;
}

const Change changes[] = {
    {"a run's start",
     [](Duel& duel) {
         // The last run was saved at floor 7 and paid for.
         duel.start_run();
         duel.skip_to_floor(7);
         duel.tick(3);
         end_a_run(duel);
         duel.launch_to_title();
     },
     [](Duel& duel) {
         duel.tap(Duel::start_band);
         duel.await_fight();
         duel.tick(3);
     },
     continued_run},
    {"a run's end", [](Duel& duel) { duel.start_run(); }, end_a_run,
     [](Duel& duel) {
         return settings_facts(duel, {"d_star", "d_continue", "kav_num"});
     }},
    {"a revive",
     [](Duel& duel) {
         duel.store("d_star", 100);
         duel.start_run();
         end_a_run(duel);
     },
     [](Duel& duel) {
         revive_for_stars();
         duel.tick(3);
     },
     [](Duel& duel) {
         return settings_facts(duel, {"d_star", "d_continue", "creward"});
     }},
    {"a purchase in the shop",
     [](Duel& duel) {
         duel.start_run();
         visit_shop(duel);
         set_v2s(slot_gold, 500);
     },
     [](Duel& duel) {
         click(duel, sys_choose::btn_new);
         leave_shop(duel);
         duel.tick(3);
     },
     continued_run},
    {"a paid rename",
     [](Duel& duel) {
         duel.store("d_star", 800);
         duel.store("name_first", 1);  // The free one is spent.
         duel.launch_to_title();
         duel.fake.http.server = [](const HttpRequest&) {
             return HttpAnswer{.complete = true, .status = 200, .body = R"({"code":"ok"})"};
         };
     },
     [](Duel& duel) {
         net_put_name("小明");
         duel.tick(3);
     },
     [](Duel& duel) {
         Facts facts = settings_facts(duel, {"d_star"});
         facts.push_back(SC_INI_STR_R("d_name", "") == "小明");
         return facts;
     }},
    {"a purchase in the theatre",
     [](Duel& duel) {
         TheatreVisit theatre(duel);
         theatre.enter(800);
         theatre.click(HubButton::next_hero);
         theatre.click(HubButton::choose_hero);
     },
     [](Duel& duel) { duel.answer_box(Sitting::box_ok); },
     [](Duel& duel) {
         return settings_facts(duel, {"d_star", "hero_islock1"});
     }},
};

TEST(KilledBetweenWrites, FindsEachChangeWhollyMadeOrNotAtAll) {
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const auto played = [&](int writes_before_the_kill) {
            Duel duel;
            DyingDisk disk(duel.fake.files);
            duel.fake.disk = &disk;
            change.prepare(duel);
            const int before = disk.writes;
            disk.writes_left = writes_before_the_kill;
            change.make(duel);
            const int made = disk.writes - before;
            disk.writes_left = -1;
            return std::pair(change.facts(duel), made);
        };
        const Facts before = played(0).first;
        const auto [after, writes] = played(-1);
        ASSERT_NE(before, after) << "the change changes nothing on disk";
        for (int kill = 1; kill < writes; ++kill) {
            const Facts found = played(kill).first;
            EXPECT_TRUE(found == before || found == after) << "killed after write " << kill << " of " << writes;
        }
    }
}

}  // namespace
}  // namespace td
