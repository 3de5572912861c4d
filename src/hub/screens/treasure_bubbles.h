#pragma once

#include <span>
#include <string>
#include <vector>

#include "run/catalogue.h"
#include "runtime/geometry.h"

namespace td {

class Canvas;

/// One carried treasure, afloat in the bag.
struct ui_item {
    int type = 0;  ///< The treasure's id.
    Vec2 at;
    double tilt = 0;
    double str_alpha = 0;  ///< The opacity of its tooltip.
    double atime = 0;      ///< Runs while it is selected, and makes it sway and glow.
};

/// The bag's treasures, a bubble for each copy. They jostle apart as they appear; a tap on one shows what it does, and
/// a long press opens its card.
class TreasureBubbles {
public:
    /// Copies of one treasure start on one point.
    void blow(const ItemCounts& carried);
    /// A bag that is covered or not yet shown isn't `listening`.
    void step(bool listening);
    void draw(Canvas& canvas, double alpha) const;

    std::span<const ui_item> all() const { return bubbles_; }

private:
    static constexpr int nobody = -1;

    bool push_apart();
    void listen();
    void keep_holding(Vec2 pointer);

    std::vector<ui_item> bubbles_;
    int jostling_ticks_ = 0;
    int selected_ = nobody;
    int info_n = 0;  ///< For how many ticks the selected bubble has been held.
};

}  // namespace td
