#pragma once

#include <string>
#include <string_view>

#include "frame/ini.h"
#include "runtime/devices.h"

namespace td {

/// Everything that lasts from one launch to the next, but for the run in progress: "savedata.ini". Reads come from a
/// parsed copy; a write is on disk when it returns. When the disk refuses, the old file stays whole, the game plays on
/// with the new value, and the next write tries again.
class Settings {
public:
    Settings(Files& files, Host& host);

    double number(std::string_view key, double fallback) const;
    std::string text(std::string_view key, std::string_view fallback) const;
    void set(std::string_view key, Ini::Entry entry);

    /// The whole file, for the cloud save.
    std::string whole_text() const { return ini_.to_text(); }
    /// Puts another settings file in this one's place, all or nothing. It refuses a text that is not wholly a
    /// settings file, and says whether the new one is on disk.
    [[nodiscard]] bool replace_whole_text(std::string_view text);

private:
    bool save(const Ini& ini);

    Files& files_;
    Host& host_;
    Ini ini_;
    bool saved_ = true;  ///< The disk holds what `ini_` does.
};

// The file has one section, "game_db". An absent or unreadable key reads as `fallback`. A date is a number, counted
// as `Clock::local_seconds` does.

double SC_INI_R(std::string_view key, double fallback);
void SC_INI_W(std::string_view key, double value);
std::string SC_INI_STR_R(std::string_view key, std::string_view fallback);
void SC_INI_STR_W(std::string_view key, std::string_view text);

/// A stored id, level or choice, brought into the range that the game can cope with.
int stored_int(std::string_view key, int fallback, int lowest, int highest);

/// A key formed with a number, such as "db_gun12".
std::string numbered_key(std::string_view prefix, int number);

}  // namespace td
