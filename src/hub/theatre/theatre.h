#pragma once

#include "runtime/instance.h"

namespace td {

/// The star theatre, where stars are spent and the collection is admired. Creating it furnishes its whole room.
class sys_level final : public Instance {
public:
    /// Puts on a show of a random kind at no cost, as soon as the stage is idle.
    void grant_free_show();
    /// Ends the fight on the stage, if there is one, as the skip button does but at no cost.
    void grant_free_skip();
    /// Takes the training boost off the board: the server could not be asked about it.
    void forget_boost();
    /// Puts the view on the notice board at once, for a screen that has moved it.
    void snap_to_board();
};

}  // namespace td
