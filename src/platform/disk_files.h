#pragma once

#include <filesystem>

#include "runtime/devices.h"

namespace td {

/// Where the player's saves live: `$XDG_DATA_HOME/towerduel`. It need not exist yet.
std::filesystem::path user_data_folder();
/// Where the files shipped with the game are: `../share/towerduel` from the running program.
std::filesystem::path asset_folder();

/// The player's files and the game's assets on a real disk. A file is written beside its place, flushed and then
/// renamed, so that a crash or a full disk leaves either the old one or the new, never a part. What a write that was
/// killed left beside its file is cleared away as the disk is opened.
class DiskFiles final : public Files {
public:
    DiskFiles(std::filesystem::path data, std::filesystem::path assets);

    std::optional<std::string> read(std::string_view name) override;
    bool write(std::string_view name, std::string_view contents) override;
    std::optional<std::string> read_asset(std::string_view name) override;

private:
    std::filesystem::path data_;
    std::filesystem::path assets_;
};

}  // namespace td
