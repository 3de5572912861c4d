// `playtest monkey`: taps, drags and keys at random, on every screen, against the game with its server.

#include <random>
#include <set>

#include <fmt/ranges.h>

#include "frame/dialog.h"
#include "frame/notice.h"
#include "frame/slots.h"
#include "harness/duel.h"
#include "harness/local_server.h"
#include "harness/places.h"
#include "harness/theatre_visit.h"
#include "hub/screens/bag.h"
#include "hub/screens/dictionary.h"
#include "hub/screens/manual.h"
#include "hub/screens/settings_screen.h"
#include "online/league_screen.h"
#include "playtest/commands.h"
#include "playtest/stages.h"
#include "playtest/verdict.h"
#include "run/tutorial.h"
#include "shop/event_wheel.h"
#include "shop/shop.h"

namespace td {
namespace {

constexpr double longest_tick_us = 1e6;  ///< A tick as long as this is a stall that a player would see.

/// Where the screens that are open have their buttons, so that a share of the taps lands on something and the monkey
/// gets past the title.
std::vector<Vec2> buttons_in_view() {
    // These fixed places go in whether or not their screen is open, so a pick can also land where
    // nothing waits. They also keep the list from being empty, which on_a_button relies on when it
    // draws an index.
    std::vector<Vec2> spots{places::mode_button.begin(), places::mode_button.end()};
    spots.insert(spots.end(), {places::theatre,
                               places::leagues,
                               places::difficulty,
                               Duel::start_band,
                               places::pause_icon,
                               places::settle,
                               places::abandon,
                               places::resume,
                               places::bag,
                               places::revive,
                               places::home,
                               places::upload,
                               places::result_leagues,
                               Duel::fire_half,
                               Duel::jump_half,
                               {670, 1230}});
    if (const std::optional<Box> hint = guide_box()) spots.push_back(hint->centre());
    if (exists<ui_info>())
        spots.insert(spots.end(), {Sitting::box_ok, Sitting::box_yes, Sitting::box_no, Sitting::box_close});
    if (const sys_event* const wheel = find<sys_event>()) {
        for (int slot = 0; slot < std::ssize(wheel->shops()); ++slot) spots.push_back(wheel->slot_at(slot));
    }
    if (const sys_choose* const shop = find<sys_choose>()) {
        for (int button = 0; button <= sys_choose::btn_free_gold; ++button) {
            if (shop->has_button(button)) spots.push_back(shop->button_at(button));
        }
    }
    if (exists<sys_level>()) {
        for (int button = 0; button < hub_button_count; ++button) {
            spots.push_back(TheatreVisit::on_screen(centre_of(static_cast<HubButton>(button))));
        }
    }
    return spots;
}

/// The screens that a session has shown, by name.
class Sightings {
public:
    // Notes each state on its own, so one look can add several names, such as fight and pause
    // together. The run may not exist, so each question to it comes after a null check.
    void look() {
        const system* const run = find<system>();
        note(run != nullptr && run->pp == system::phase_title, "title");
        note(run != nullptr && run->playing(), "fight");
        note(run != nullptr && run->pp == system::phase_result, "result");
        note(game().GAME_STOP, "pause");
        note(guide_now(), "hint");
        note(exists<sys_event>(), "wheel");
        note(exists<sys_choose>(), "shop");
        note(exists<sys_level>(), "theatre");
        note(exists<ui_info>(), "box");
        note(exists<par_info>(), "card");
        note(exists<ui_bag>(), "bag");
        note(exists<ui_high>(), "leagues");
        note(exists<ui_setting>(), "settings");
        note(exists<sys_dic>(), "dictionary");
        note(exists<obj_ui_guide>(), "manual");
        note(exists<ui_notice>(), "notice");
    }
    // The set holds each name once and in sorted order, so the list is alphabetical and does not
    // tell what was seen first.
    std::string list() const { return fmt::format("{}", fmt::join(seen_, " ")); }

private:
    void note(bool shown, const char* name) {
        if (shown) seen_.insert(name);
    }

    std::set<std::string> seen_;
};

// Makes one random gesture for each call of play. All its choices come from one generator, so a
// seed repeats its session as long as the game shows the same screens in return.
class Monkey {
public:
    Monkey(Sitting& sitting, std::uint64_t seed) : sitting_(sitting), dice_(seed) {}

    void play() {
        // The bounds are running totals. Out of 100 rolls, 30 tap anywhere, 20 tap a button, 8
        // drag, 4 press back, 4 press space, 8 right-click, and the remaining 26 let 1 to 60 ticks
        // pass without input.
        const int roll = within(100);
        if (roll < 30) return sitting_.tap(anywhere());
        if (roll < 50) return sitting_.tap(on_a_button());
        if (roll < 58) return drag();
        if (roll < 62) return sitting_.press_back();
        if (roll < 66) return sitting_.press_space();
        if (roll < 74) return sitting_.right_click();
        sitting_.tick(1 + within(60));
    }

private:
    // Gives 0 to count - 1, so count must be at least 1.
    int within(int count) { return std::uniform_int_distribution(0, count - 1)(dice_); }
    // The braces fix the order of the two draws, x before y, which a repeatable seed needs.
    Vec2 anywhere() { return {static_cast<double>(within(screen_width)), static_cast<double>(within(screen_height))}; }
    Vec2 on_a_button() {
        const std::vector<Vec2> spots = buttons_in_view();
        return spots[within(static_cast<int>(spots.size()))];
    }

    void drag() {
        const Vec2 from = anywhere();
        const Vec2 to = anywhere();
        // Makes 2 to 21 moves between press and release. With 4 steps they end at 1/4, 1/2, 3/4
        // and the whole of the way; the cast to double below keeps the fractions from being cut to
        // 0.
        const int steps = 2 + within(20);
        sitting_.press(from);
        for (int step = 1; step <= steps; ++step) sitting_.drag(from + (to - from) * (step / double(steps)));
        sitting_.release();
    }

    Sitting& sitting_;
    std::mt19937_64 dice_;
};

/// Says yes to the question that a saved run brings up at start-up, as a player who comes back to it would.
void continue_run(Sitting& sitting) {
    sitting.skip_splash();
    sitting.close_boxes();
    sitting.answer_box(Sitting::box_yes);
}

}  // namespace

int monkey_command(Options& options) {
    const auto seed = static_cast<std::uint64_t>(options.number("--seed", 1, 0, std::numeric_limits<int>::max()));
    const long frames = options.number("--frames", 10'000, 1, std::numeric_limits<int>::max());
    const Stage stage = stage_named(options.optional("--from", "fresh"));
    // Refuses leftover options before any play, as prepare_save may play hundreds of floors.
    options.finish();

    Duel sitting;
    sitting.fake.clock.seed = seed;
    LocalServer server(sitting.fake);
    prepare_save(sitting, stage, seed);

    // The monkey's own session starts here, on whatever the save holds.
    TickTimes times;
    // Timing starts only after prepare_save, so a slow tick there can't end the session as a
    // stall. The launch and the play up to the wheel come after this point.
    sitting.timed = &times;
    sitting.ticks_played = 0;
    sitting.launch();
    if (holds_a_run(stage)) continue_run(sitting);
    if (stage == Stage::wheel) play_to_the_wheel(sitting, seed);

    Monkey monkey(sitting, seed);
    Sightings sightings;
    // Both limits are looked at between gestures only, so a session can run past the asked frames
    // by the rest of its last gesture, such as a wait of up to 60 ticks.
    while (sitting.ticks_played < frames && times.max_us() < longest_tick_us) {
        // Quitting is one of the things that a monkey does; then it starts the game again.
        if (std::exchange(sitting.fake.host.exited, false)) sitting.launch();
        monkey.play();
        sightings.look();
    }
    // The last gesture may have quit after the loop's own check, so the game is started again
    // before its floor is read for the report.
    if (std::exchange(sitting.fake.host.exited, false)) sitting.launch();
    fmt::print("saw {}\n", sightings.list());
    const bool stalled = times.max_us() >= longest_tick_us;
    return report(sitting, {.outcome = stalled ? "stuck" : "reached", .floor = current_floor()}, times);
}

}  // namespace td
