#pragma once

#include <optional>

#include "runtime/colour.h"
#include "runtime/picture.h"

// Who the bosses are, and which of them waits on which floor. Any id and any floor is safe to ask about.

namespace td {

class Canvas;
class system;

/// An unknown boss has stand-in pictures.
Pic boss_head(int boss_id);
Pic boss_body(int boss_id);
/// The scale at which a boss is drawn.
double s_get_boss_size(int boss_id);
/// The treasure that a boss may drop.
int get_boss_item(int boss_id);
/// A colour for a boss's blood and bar, at random.
Colour s_getBossColor();

// There are three resistance kinds. A shot of kind k does double against kind k + 1 and half against k + 2.
int s_get_boss_res(int boss_id);
int s_get_gunres(int gun_id);

/// Draws up a new run's bosses and their resistances.
void s_get_boss_id_ini(system& run);
/// 0 where an ordinary enemy waits.
int boss_on_floor(int floor);
/// The gun that a served line-up gives that floor's enemy, if any does.
std::optional<int> gun_on_floor(int floor);

/// The strip of the next ten bosses, around `y` on the design screen.
void s_draw_bossline(Canvas& canvas, double y, double alpha);
/// Reports a boss's life to the boss bar.
void boss_event(double hp, Colour colour);

}  // namespace td
