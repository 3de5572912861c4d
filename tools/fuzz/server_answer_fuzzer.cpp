// The input is the server's answer to every request: those of a first start, then a registered player's, on the league
// screen and in the theatre. Whatever it is, nothing may crash and the star balance must stay a sane number.

#include <cstdint>
#include <cstdlib>

#include "frame/rooms.h"
#include "harness/every_request.h"
#include "harness/sitting.h"
#include "online/league_screen.h"
#include "online/net.h"

namespace td {
namespace {

void play(const std::string& answer) {
    constexpr int ticks_for_answers = 4;
    Sitting sitting;
    sitting.fake.http.server = [&](const HttpRequest&) {
        return HttpAnswer{.complete = true, .status = 200, .body = answer};
    };
    sitting.launch();
    sitting.skip_splash();
    sitting.tick(ticks_for_answers);

    online().d_net_id = "id";
    create<ui_high>({}, mode_speed, /*may_join=*/true);
    send_every_request();
    sitting.tick(ticks_for_answers);
    go_to_game_room();
    sitting.tick(ticks_for_answers);

    const double stars = SC_INI_R("d_star", 0);
    if (!std::isfinite(stars) || stars < 0) std::abort();
}

}  // namespace
}  // namespace td

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    td::play(std::string(data, data + size));
    return 0;
}
