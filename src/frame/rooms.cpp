/*
 * Switches rooms by handing the world a function that creates the instance each room starts with.
 */
#include "frame/rooms.h"

#include "hub/theatre/theatre.h"
#include "run/controller.h"

namespace td {
namespace {

void ui_room() { create<system>(); }

void game_room() { create<sys_level>(); }

}  // namespace

void go_to_ui_room() { world().change_room(ui_room); }
void go_to_game_room() { world().change_room(game_room); }

}  // namespace td
