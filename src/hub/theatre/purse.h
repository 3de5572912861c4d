#pragma once

#include "runtime/geometry.h"

namespace td {

class Canvas;
struct Look;

/// Whether the balance covers a price. If not, the player is told so.
bool can_afford(double price);
/// Takes a price off the balance, to the sound of the till.
void pay(double price);
/// Sends stars flying from the counter to the pointer.
void show_spending();

/// A turning star and "X" with a price, centred on a point.
void draw_price(Canvas& canvas, Vec2 at, double price, const Look& look);

/// The balance in the view's top left corner. It rolls to each new value, ticking as it goes.
class StarCounter {
public:
    /// How much is left of a button on the left of the room, which fades rather than peep out from under the counter.
    static double clearance(Vec2 in_room);

    void show_balance_at_once();
    void tick();
    void draw(Canvas& canvas, const Look& look) const;

private:
    double now_star = 0;  ///< The number shown.
};

}  // namespace td
