// The input is a settings file, as a player might have edited it. Whatever it holds, a run started from it must play
// on, in a time and memory that no stored number can make grow: levels, counts and balances size the game's work.

#include <cstdint>

#include "frame/dialog.h"
#include "harness/duel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int ticks = 600;
    td::Duel duel;
    duel.fake.files.stored["savedata.ini"] = std::string(data, data + size);
    duel.launch_to_title();
    // The title may first ask about a saved run, or have a box to close.
    for (int try_again = 0; try_again < 3 && !td::exists<td::player>(); ++try_again) {
        duel.tap(td::exists<td::ui_info>() ? td::Sitting::box_no : td::Duel::start_band);
        duel.tick(20);
    }
    for (int tick = 0; tick < ticks; ++tick) {
        if (tick % 9 == 0) duel.fire();
        if (tick % 97 == 0) duel.jump();
        duel.tick();
    }
    return 0;
}
