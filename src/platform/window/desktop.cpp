/*
 * Runs the game loop: sleep until a tick is due, read events, run the due ticks, then draw and
 * present a frame. Events come first because each tick takes one input from the reader, which the
 * prompts filter before the world sees it. Closing the window lets the current pass finish, then
 * ends the game.
 */
#include "platform/window/desktop.h"

#include <thread>

#include "platform/window/pacing.h"
#include "runtime/world.h"

namespace td {
namespace {

Moment now() { return Moment::clock::now(); }

}  // namespace

void Desktop::run(World& world) {
    TickSchedule schedule(now());
    FrameMeter meter(now());
    while (!window_.closed()) {
        std::this_thread::sleep_until(schedule.next_tick());
        const Moment begun = now();

        read_events();
        for (int due = schedule.take_due_ticks(begun); due > 0; --due) world.tick(prompts_.tick(input_.take()));
        mixer_.update();
        window_.set_text_field(prompts_.text_field());
        // Ticks and sound go on while minimised; only drawing stops, and the sleep above still
        // paces the loop.
        if (window_.minimised()) continue;

        draw(world);
        meter.count(begun, now());  // Before presenting, which waits for the display.
        window_.set_frame_rates(meter.rates());
        window_.present();
    }
    world.end_game();
}

void Desktop::read_events() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) window_.close();
        if (!prompts_.handle(event)) input_.read(event, window_.size());
        // SDL leaves this text to the receiver to free, which must wait until the handlers have
        // copied it.
        if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
    }
}

void Desktop::draw(const World& world) {
    renderer_.draw(world.draw_list());
    renderer_.draw_on_top(prompts_.draw());
    window_.device().flush();
}

}  // namespace td
