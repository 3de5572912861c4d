/*
 * Builds the world, then the settings, then sets up the first scene.
 */
#include "frame/game.h"

#include "frame/depths.h"
#include "frame/splash.h"

namespace td {

Game::Game(const Devices& ports) : World(ports), settings(ports.files, ports.host) {
    scenery_depth = depths::scenery;
    create<ui_logo>({});
}

}  // namespace td
