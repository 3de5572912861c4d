#include "frame/settings.h"

#include <fmt/core.h>

#include "frame/game.h"

namespace td {
namespace {

constexpr std::string_view file_name = "savedata.ini";
constexpr std::string_view section = "game_db";

bool is_settings_file(const Ini& ini) {
    const auto keys = ini.sections.find(section);
    return ini.unreadable_lines == 0 && keys != ini.sections.end() && !keys->second.empty();
}

}  // namespace

Settings::Settings(Files& files, Host& host)
    : files_(files), host_(host), ini_(Ini::parse(files.read(file_name).value_or(""))) {
    if (ini_.unreadable_lines > 0) {
        host_.log(fmt::format("Skipped {} unreadable line(s) of {}", ini_.unreadable_lines, file_name));
    }
}

double Settings::number(std::string_view key, double fallback) const {
    return ini_.number(section, key).value_or(fallback);
}

std::string Settings::text(std::string_view key, std::string_view fallback) const {
    return std::string(ini_.text(section, key).value_or(fallback));
}

void Settings::set(std::string_view key, Ini::Entry entry) {
    if (const auto* value = std::get_if<double>(&entry); value != nullptr && !std::isfinite(*value)) {
        return host_.log(fmt::format("Kept the old {}: the new value is not a finite number", key));
    }
    // Waiting for the disk can cost a frame, so don't for nothing.
    if (const Ini::Entry* old = ini_.find(section, key); saved_ && old != nullptr && *old == entry) return;

    ini_.set(section, key, std::move(entry));
    saved_ = save(ini_);
}

bool Settings::replace_whole_text(std::string_view text) {
    Ini replacement = Ini::parse(text);
    if (!is_settings_file(replacement) || !save(replacement)) return false;
    ini_ = std::move(replacement);
    saved_ = true;
    return true;
}

bool Settings::save(const Ini& ini) {
    const bool written = files_.write(file_name, ini.to_text());
    if (!written) host_.log(fmt::format("Could not write {}", file_name));
    return written;
}

double SC_INI_R(std::string_view key, double fallback) { return settings().number(key, fallback); }
void SC_INI_W(std::string_view key, double value) { settings().set(key, value); }
std::string SC_INI_STR_R(std::string_view key, std::string_view fallback) { return settings().text(key, fallback); }
void SC_INI_STR_W(std::string_view key, std::string_view text) { settings().set(key, std::string(text)); }

int stored_int(std::string_view key, int fallback, int lowest, int highest) {
    return std::clamp(whole(SC_INI_R(key, fallback)), lowest, highest);
}

std::string numbered_key(std::string_view prefix, int number) { return fmt::format("{}{}", prefix, number); }

}  // namespace td
