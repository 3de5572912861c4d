#include "platform/disk_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <utility>

namespace td {
namespace {

namespace fs = std::filesystem;

/// An open file or folder. If it failed to open, so does everything asked of it.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }

    std::optional<std::string> read_all() const {
        std::string contents;
        std::array<char, 16384> block;
        while (const ssize_t count = ::read(number_, block.data(), block.size())) {
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) contents.append(block.data(), count);
        }
        return contents;
    }

    bool write_all(std::string_view contents) const {
        while (!contents.empty()) {
            const ssize_t count = ::write(number_, contents.data(), contents.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) contents.remove_prefix(count);
        }
        return true;
    }

    bool flush() const { return fsync(number_) == 0; }

private:
    int number_;
};

Descriptor open_to_read(const fs::path& path) { return Descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC)); }

/// A relative path in the variable counts as none: it would move the saves with the working directory.
std::optional<fs::path> folder_named_by(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return value;
}

/// A write goes to the file's name and six letters of `mkostemp` first, as in "savedata.ini.Ab3xY9", and every file
/// of the game is an INI file.
bool is_left_aside(std::string_view name) {
    constexpr std::size_t letters = 6;
    if (name.size() <= letters + 1) return false;
    const std::string_view kept = name.substr(0, name.size() - letters - 1);
    const std::string_view end = name.substr(name.size() - letters);
    return kept.size() > 4 && kept.ends_with(".ini") && name[kept.size()] == '.' &&
           std::ranges::all_of(end, [](unsigned char c) { return std::isalnum(c) != 0; });
}

/// A kill during a write leaves its file aside. Another game writing at this moment loses that write, and its next one
/// writes the whole file again.
void clear_interrupted_writes(const fs::path& folder) {
    std::error_code unreadable;  // No folder yet, say: then there is nothing to clear.
    for (auto entry = fs::directory_iterator(folder, unreadable); !unreadable && entry != fs::directory_iterator();
         entry.increment(unreadable)) {
        std::error_code gone_already;
        if (entry->is_regular_file(gone_already) && is_left_aside(entry->path().filename().native())) {
            fs::remove(entry->path(), gone_already);
        }
    }
}

}  // namespace

fs::path user_data_folder() {
    const fs::path home = folder_named_by("HOME").value_or(".");
    return folder_named_by("XDG_DATA_HOME").value_or(home / ".local/share") / "towerduel";
}

fs::path asset_folder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/towerduel"; }

DiskFiles::DiskFiles(fs::path data, fs::path assets) : data_(std::move(data)), assets_(std::move(assets)) {
    clear_interrupted_writes(data_);
}

std::optional<std::string> DiskFiles::read(std::string_view name) { return open_to_read(data_ / name).read_all(); }

std::optional<std::string> DiskFiles::read_asset(std::string_view name) {
    return open_to_read(assets_ / name).read_all();
}

bool DiskFiles::write(std::string_view name, std::string_view contents) {
    std::error_code seen_by_the_next_step;
    fs::create_directories(data_, seen_by_the_next_step);

    // A name of its own keeps two running games apart, and only the owner may read it: saves hold the player's id.
    const fs::path place = data_ / name;
    std::string aside = place.string() + ".XXXXXX";
    const Descriptor file(mkostemp(aside.data(), O_CLOEXEC));
    if (!file.write_all(contents) || !file.flush() || rename(aside.c_str(), place.c_str()) != 0) {
        unlink(aside.c_str());
        return false;
    }
    open_to_read(data_).flush();  // The new name is the folder's to remember.
    return true;
}

}  // namespace td
