// The input is tried as a cloud-save text, and as a file to make one from. A restore either leaves the settings file
// as it was, or leaves one that can make the same journey again unchanged.

#include <cstdint>
#include <cstdlib>

#include "frame/settings.h"
#include "harness/fake_devices.h"
#include "online/wire/save_text.h"

namespace td {
namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

void restore(const std::string& file) {
    FakeDevices fake;
    const auto before = fake.files.stored = {{"savedata.ini", "[game_db]\nd_star=1\n"}};
    Settings settings(fake.files, fake.host);
    if (!settings.replace_whole_text(file)) return require(fake.files.stored == before);

    const std::string restored = settings.whole_text();
    require(settings.replace_whole_text(url_64decode(url_64encode(restored)).value()));
    require(settings.whole_text() == restored);
}

}  // namespace
}  // namespace td

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(data, data + size);
    if (const auto file = td::url_64decode(input)) td::restore(*file);
    td::restore(td::url_64decode(td::url_64encode("[game_db]\n" + input)).value());
    return 0;
}
