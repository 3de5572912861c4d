/*
 * Runs the game on the desktop's devices, and turns an exception that escapes it into a message on
 * stderr and a failing exit code.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <new>

#include "frame/game.h"
#include "platform/window/desktop.h"

int main() try {
    td::Desktop desktop;
    td::Game game(desktop.devices());
    desktop.run(game);
    return EXIT_SUCCESS;
} catch (const std::bad_alloc&) {
    fmt::print(stderr, "towerduel: out of memory\n");
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "towerduel: {}\n", error.what());
    return EXIT_FAILURE;
}
