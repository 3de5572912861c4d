#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace td {

/// An empty folder that goes, with all in it, when the test ends.
struct ScratchFolder {
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "towerduel-XXXXXX";
        path = mkdtemp(name.data());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

}  // namespace td
