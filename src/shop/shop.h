#pragma once

#include "runtime/instance.h"

namespace td {

/// The shop between floors, seen through a view zoomed in on the hero.
class sys_choose final : public Instance {
public:
    enum Phase : int { waiting = -1, open = 0, closing = 9 };

    Phase pp = waiting;      ///< It waits until the climbing hero draws near.
    bool view_isok = false;  ///< The view has arrived at the hero.
    int pdir = 0;            ///< Which side it opens on.

    /// Pays the gold that the shop offered for an advertisement, and takes the offer away.
    void grant_ad_gold();

    void on_create() override;
};

/// Forgets the kept offers and the purchase levels, for a new run.
void reset_shop_state();

}  // namespace td
