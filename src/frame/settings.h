#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/devices.h"

namespace td {

/// Everything that lasts from one launch to the next, but for the run in progress: "savedata.ini". Reads come from a
/// parsed copy; a write is on disk when it returns.
class Settings {
public:
    Settings(Files& files, Host& host) : files_(files), host_(host) {}

private:
    Files& files_;
    Host& host_;
};

// The file has one section, "game_db". An absent or unreadable key reads as `fallback`.

double SC_INI_R(std::string_view key, double fallback);
void SC_INI_W(std::string_view key, double value);
std::string SC_INI_STR_R(std::string_view key, std::string_view fallback);
void SC_INI_STR_W(std::string_view key, std::string_view text);

/// A key formed with a number, such as "db_gun12".
std::string numbered_key(std::string_view prefix, int number);

}  // namespace td
