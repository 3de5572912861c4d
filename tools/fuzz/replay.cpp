// Feeds a fuzzer's kept cases to it, one file at a time, without libFuzzer. Each argument is a file or a folder of
// them. This is how the cases that fuzzing once found stay fixed: the tests replay them in every build.

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> cases_in(const fs::path& place) {
    if (!fs::is_directory(place)) return {place};
    std::vector<fs::path> cases;
    for (const fs::directory_entry& entry : fs::directory_iterator(place)) {
        if (entry.is_regular_file()) cases.push_back(entry.path());
    }
    std::ranges::sort(cases);
    return cases;
}

}  // namespace

int main(int argc, char** argv) {
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        for (const fs::path& path : cases_in(argv[i])) {
            std::ifstream file(path, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++replayed;
        }
    }
    fmt::print("replayed {} cases\n", replayed);
    return replayed > 0 ? 0 : 1;
}
