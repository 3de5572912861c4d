#include "online/revive.h"

#include "frame/slots.h"
#include "online/net.h"
#include "run/controller.h"
#include "run/run_end.h"
#include "run/snapshot/snapshot.h"

namespace td {
namespace {

double stars_of_finished_run() {
    const system* const run = find<system>();
    return run ? std::max(run->starget, 0.0) : 0;
}

/// Loading comes first, so that a snapshot that can't be used costs nothing. The payment and the continues it gives
/// back reach the disk together: a kill between them would leave the stars spent and no run to continue. The snapshot
/// is only read here, and is the floor that the revive goes back to, so it agrees with either.
void revive(double cost) {
    if (!continue_game()) return;
    const auto together = settings().together();
    change_stars(-cost);
    SC_INI_W("creward", online().temp_creward);
    SC_INI_W("d_continue", online().temp_d_continue);
}

}  // namespace

void revive_for_stars() {
    const double cost = get_reborn_num() + stars_of_finished_run();
    reload_stars();
    if (at_least(get_v2s(slot_star), cost)) revive(cost);
}

void revive_for_free() { revive(stars_of_finished_run()); }

void leave_run() {
    if (system* const run = find<system>()) run->RE = true;
}

}  // namespace td
