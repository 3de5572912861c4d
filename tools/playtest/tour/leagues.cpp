/*
 * Follows one league from invitation through joining, waiting and running to its end, and then
 * shows a start without a server. The steps of the league scene build on each other: rivals are
 * added before the launch, the player joins before posting a score, and the clock moves last.
 */
#include "harness/local_server.h"
#include "online/league_screen.h"
#include "online/requests.h"
#include "playtest/tour.h"

namespace td {
namespace {

constexpr Vec2 speed_tab{288, 170};
constexpr Vec2 arcade_tab{432, 170};
constexpr Vec2 join_button{360, 950};
constexpr Vec2 rewards_button{360, 1130};
constexpr int opening_ticks = 45;

void open_leagues(Tour& tour, Mode mode) {
    create<ui_high>({}, mode, /*may_join=*/true);
    tour.tick(opening_ticks);
}

void tap_and_snap(Tour& tour, Vec2 button, std::string_view name) {
    tour.tap(button);
    tour.tick(opening_ticks);
    tour.snap(name);
}

void add_rivals(LocalServer& server) {
    constexpr std::array names = {"塔顶的风", "一枪一个小朋友", "Momo", "名字足足有十个字那么",
                                  "晚睡的猫", "爆头专家",       "小满"};
    double score = 236'400;
    for (const char* name : names) {
        server.add_rival(name, league_normal, score);
        // Each rival has 62% of the score before: 236,400, then about 146,570, 90,870, 56,340 and
        // 34,930. The 48,250 posted later falls between the fourth and the fifth.
        score = round_down(score * 0.62);
    }
}

const Scene leagues("leagues", [](Tour& tour) {
    LocalServer server(tour.fake);
    add_rivals(server);
    tour.skip_tutorial();
    tour.launch_to_title();

    open_leagues(tour, mode_normal);
    tour.snap("league_invitation");
    tap_and_snap(tour, speed_tab, "league_invitation_speed");
    tap_and_snap(tour, arcade_tab, "league_invitation_arcade");
    // Removed so that the screen opened next is the only one.
    destroy_all<ui_high>();

    open_leagues(tour, mode_normal);
    tour.tap(join_button);
    tour.close_boxes();
    tour.snap("league_waiting");

    net_post_score(48'250);
    tour.close_boxes();
    // Waits for the first rank to be on the screen, since the table depends on an answer from the
    // server and not on a fixed number of ticks.
    tour.tick_until([&] { return tour.shows("第1."); });
    tour.tick(opening_ticks);
    tour.snap("league_running");
    tap_and_snap(tour, rewards_button, "league_rewards");

    // Moves the fake clock on by 25 hours, past the end of the league, before the title is
    // launched again.
    tour.fake.clock.now += 25 * 60 * 60;
    tour.launch_to_title();
    open_leagues(tour, mode_normal);
    tour.close_boxes();
    tour.snap("league_ended");
});

const Scene offline("offline", [](Tour& tour) {
    // Unlike the scene above, this one sets up no LocalServer before launching.
    tour.launch();
    tour.skip_splash();
    tour.tick(opening_ticks);
    tour.snap("offline_question");
    tour.answer_box(Tour::box_no);
    tour.tick(193);  // The title has faded in, and the banner is at its brightest.
    tour.snap("offline_banner");
});

}  // namespace
}  // namespace td
