#include "frame/rooms.h"

#include "runtime/world.h"

namespace td {
namespace {

void ui_room() {}

void game_room() {}

}  // namespace

void go_to_ui_room() { world().change_room(ui_room); }
void go_to_game_room() { world().change_room(game_room); }

}  // namespace td
