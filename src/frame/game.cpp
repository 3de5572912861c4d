#include "frame/game.h"

#include "frame/splash.h"

namespace td {

Game::Game(const Devices& ports) : World(ports), settings(ports.files, ports.host) { create<ui_logo>({}); }

}  // namespace td
