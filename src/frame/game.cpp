#include "frame/game.h"

namespace td {

Game::Game(const Devices& ports) : World(ports), settings(ports.files, ports.host) {}

}  // namespace td
