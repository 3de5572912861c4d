#include "playtest/window_screen.h"

namespace td {

// Waiting for the display would hold the run to real time: ten minutes for a hundred floors.
WindowScreen::WindowScreen() { SDL_RenderSetVSync(window_.renderer(), 0); }

void WindowScreen::show(const DrawList& list) {
    // Unread events pile up in the queue, and the desktop takes a window that reads none for a hung one.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
    }
    renderer_.draw(list);
    SDL_RenderFlush(window_.renderer());
    window_.present();
}

}  // namespace td
