#include <fmt/core.h>

#include <cstdlib>

#include "frame/game.h"
#include "platform/window/desktop.h"

int main() try {
    td::Desktop desktop;
    td::Game game(desktop.devices());
    desktop.run(game);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "towerduel: {}\n", error.what());
    return EXIT_FAILURE;
}
