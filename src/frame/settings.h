#pragma once

#include <string>
#include <string_view>

#include "frame/ini.h"
#include "runtime/devices.h"

namespace td {

/// The numbers that a stored key may hold, both included. A level, count or amount beyond them is held to the nearer
/// end; an id or a choice beyond them names nothing, and reads as absent.
struct StoredRange {
    double lowest, highest;
    bool names_one = false;  ///< An id or a choice.

    bool holds(double number) const { return lowest <= number && number <= highest; }
};

/// Everything that lasts from one launch to the next, but for the run in progress: "savedata.ini". Reads come from a
/// parsed copy; a write is on disk when it returns, unless it is held back by a `Together`. When the disk refuses, the
/// old file stays whole, the game plays on with the new value, and the next write tries again.
///
/// A number is held to its key's range both ways, so that a file edited by hand, or by a game of another version,
/// can't give the game a level, a count or a balance that it can't cope with.
class Settings {
public:
    /// Holds every write back while it lives, and writes the file once when the last one ends. Whatever changes
    /// together (a payment and what it buys, a payout and the end of the run) reaches the disk in one write, so that
    /// no kill can leave half of it.
    class Together {
    public:
        explicit Together(Settings& settings) : settings_(settings) { ++settings_.holding_; }
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;
        ~Together();

    private:
        Settings& settings_;
    };

    Settings(Files& files, Host& host);

    double number(std::string_view key, double fallback) const;
    std::string text(std::string_view key, std::string_view fallback) const;
    void set(std::string_view key, Ini::Entry entry);
    [[nodiscard]] Together together() { return Together(*this); }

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
    int holding_ = 0;    ///< How many `Together` are alive.
};

// The file has one section, "game_db". An absent or unreadable key reads as `fallback`. A date is a number, counted
// as `Clock::local_seconds` does.

double SC_INI_R(std::string_view key, double fallback);
void SC_INI_W(std::string_view key, double value);
std::string SC_INI_STR_R(std::string_view key, std::string_view fallback);
void SC_INI_STR_W(std::string_view key, std::string_view text);

/// How many days of return rewards a returning player is given, which `dayReward_new` counts.
inline constexpr int return_reward_days = 7;

/// A stored id, level or choice, rounded down. It lies in the key's range, unless it is `fallback`.
int stored_int(std::string_view key, int fallback);

/// A key formed with a number, such as "db_gun12".
std::string numbered_key(std::string_view prefix, int number);

}  // namespace td
