#include "playtest/window_screen.h"

namespace td {

WindowScreen::WindowScreen(std::optional<SDL_Point> size) {
    if (size) window_.set_window_size(size->x, size->y);
}

void WindowScreen::show(const DrawList& list) {
    // Unread events pile up in the queue, and the desktop takes a window that reads none for a hung one.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
    }
    mixer_.update();
    renderer_.draw(list);
    window_.device().flush();
    window_.present();
}

}  // namespace td
