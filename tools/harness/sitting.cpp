/*
 * Plays the game by writing gestures into `next_input` and ticking: `tick` hands that input over,
 * drops its events and moves the fake clock on. Touches stay in `next_input` between calls, which
 * lets `drag` and `release` go on from an earlier `press`. `launch` has to come before anything
 * that ticks or draws, since until then `game_` is empty.
 */
#include "harness/sitting.h"

#include <fmt/core.h>

#include "frame/dialog.h"
#include "run/controller.h"

namespace td {

void Sitting::launch() {
    // The old game goes before the devices are cleared, so no request or loop it leaves behind
    // reaches the new one. Stored files and the clock carry over.
    game_.reset();
    fake.http.pending.clear();
    fake.mixer.loops.clear();
    next_input = {};
    game_.emplace(fake.ports());
}

void Sitting::skip_splash() {
    tap(screen_centre);
    tap(screen_centre);
}

void Sitting::launch_to_title() {
    launch();
    skip_splash();
    close_boxes();
    tick_until([] {
        const system* const run = find<system>();
        return run == nullptr || exists<par_ui>() || at_most(run->veil(), 0);
    });
}

void Sitting::close_boxes() {
    constexpr int ticks_for_answers = 5;
    for (int patience = 100; patience > 0; --patience) {
        tick(ticks_for_answers);
        const ui_info* newest = nullptr;
        for (const ui_info& box : all<ui_info>()) newest = &box;
        if (!newest) return;

        // Comes before the types, since this question gets a no whatever its type. A box of type
        // `info_wait` gets no tap, only another round.
        if (newest->my_back_id == back_register) {
            answer_box(box_no);
        } else if (newest->type == info_message || newest->type == info_level_up) {
            answer_box(box_ok);
        } else if (newest->type != info_wait) {
            return;
        }
    }
}

void Sitting::store(std::string_view key, double value) {
    // Only the first call writes the section header; later ones add their lines below it.
    std::string& file = fake.files.stored.try_emplace("savedata.ini", "[game_db]\n").first->second;
    file += fmt::format("{}={}\n", key, value);
}

void Sitting::tick(int ticks) {
    for (; ticks > 0; --ticks) {
        const auto start = std::chrono::steady_clock::now();
        game_->tick(next_input);
        if (show_frames) show_frames(game_->draw_list());
        if (timed != nullptr) timed->record(std::chrono::steady_clock::now() - start);
        next_input.forget_events();
        fake.clock.now += 1.0 / ticks_per_second;
        ++ticks_played;
    }
}

void Sitting::press(Vec2 at, int finger) {
    next_input.touches[finger] = {.at = at, .held = true, .pressed = true};
    tick();
}

void Sitting::drag(Vec2 to, int finger) {
    next_input.touches[finger].at = to;
    tick();
}

void Sitting::release(int finger) {
    next_input.touches[finger].held = false;
    next_input.touches[finger].released = true;
    tick();
}

void Sitting::tap(Vec2 at) {
    press(at);
    release();
}

void Sitting::press_back() {
    next_input.back_pressed = true;
    tick();
}

void Sitting::press_space() {
    next_input.space_pressed = true;
    tick();
}

void Sitting::right_click() {
    next_input.right_button_pressed = true;
    tick();
}

void Sitting::answer_box(Vec2 button) {
    constexpr int fade_ticks = 30;
    tick(fade_ticks);
    tap(button);
    tick(fade_ticks);
}

bool Sitting::shows(std::string_view words) const {
    const auto unbroken = [](std::string_view text) { return replace_all(std::string(text), "\n", ""); };
    // Line breaks are cut, not turned into spaces: a drawn "New\nGame" is found by "NewGame" but
    // not by "New Game".
    return unbroken(game_->draw_list().characters).find(unbroken(words)) != std::string::npos;
}

}  // namespace td
