// The input is a saved run. The game must either refuse it or continue it, and play on for a moment in both cases.

#include <cstdint>

#include "harness/duel.h"
#include "run/snapshot/snapshot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    td::Duel duel;
    duel.skip_tutorial();
    duel.launch();
    duel.skip_splash();
    duel.fake.files.write(td::snapshot_file, std::string(data, data + size));
    td::continue_game();
    duel.tick(5);
    duel.fire();
    duel.jump();
    duel.tick(10);
    return 0;
}
