// The input is a settings file. Whatever it holds, reading it may not crash, and what was read must survive being
// written and read again. The same bytes, stored as a name, must come back unchanged and disturb no other key.

#include <cstdint>
#include <cstdlib>

#include "frame/ini.h"

namespace td {
namespace {

void check(std::string_view input) {
    Ini read = Ini::parse(input);
    read.set("game_db", "d_name", std::string(input));

    const Ini read_again = Ini::parse(read.to_text());
    if (read_again.unreadable_lines != 0 || read_again.sections != read.sections) std::abort();
}

}  // namespace
}  // namespace td

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    td::check(std::string(data, data + size));
    return 0;
}
