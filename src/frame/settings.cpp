#include "frame/settings.h"

#include <fmt/core.h>

#include <algorithm>

#include "frame/app.h"
#include "frame/game.h"
#include "frame/ids.h"
#include "hub/collection.h"
#include "hub/heroes/abilities.h"
#include "online/ads.h"
#include "run/run_end.h"
#include "run/snapshot/snapshot.h"
#include "run/tutorial.h"
#include "runtime/fields.h"

namespace td {
namespace {

constexpr std::string_view file_name = "savedata.ini";
constexpr std::string_view section = "game_db";

/// A key, or with a trailing '#' the keys formed with a number, and what a number under it may be.
struct KeyRange {
    std::string_view key;
    StoredRange range;
};

constexpr double most = largest_saved_number;
constexpr bool choice = true;

// Every stored number that the game reads, but for dates and version marks, and all it may be. The upper ends of
// levels and counts matter most: they size work, and a gun's level of a billion makes a billion twinkles in one tick.
// clang-format off
constexpr auto stored_ranges = std::to_array<KeyRange>({
    // The settings screen
    {"control_mode",       {0, 1}},
    {"hit_ef",             {flash_high, flash_off}},
    {"off_fps",            {0, 1}},
    {"config_alpha",       {0, 1}},
    {"music_gain",         {0, 1}},
    {"sound_gain",         {0, 1}},
    {"window_size",        {window_large, window_small, choice}},
    {"bg_c",               {0, 1}},
    {"show_type",          {shown_outfit, show_type_count - 1, choice}},
    // Progress and the collection
    {"d_star",             {0, most}},
    {"g_hard",             {diff_easy, diff_nightmare}},
    {"g_guide",            {tut_fire, tut_done}},
    {"g_hero",             {0, hero_count - 1, choice}},
    {"first",              {0, 1}},
    {"s_db_initial",       {0, 1}},
    {"db_gun#",            {not_owned, top_collection_level}},
    {"db_outfits#",        {not_owned, top_collection_level}},
    {"db_magic#",          {not_owned, top_collection_level}},
    {"a_atk",              {0, top_ability_level}},
    {"a_num",              {0, top_ability_level}},
    {"a_coin",             {0, top_ability_level}},
    {"a_hp",               {0, top_ability_level}},
    {"abi_#",              {0, top_ability_level}},
    {"hero_islock#",       {0, 1}},
    {"canbe_use#",         {-1, 1}},
    {"change_wepon_time",  {0, 59}},
    {"change_wepon",       {1, gun_count, choice}},
    {"change_wepon2",      {1, gun_count, choice}},
    // The day; its dates may be any moment
    {"d_day",              {-1, 31}},
    {"creward",            {-1, milestone_count}},
    {"dayReward_new",      {0, return_reward_days}},
    {"sss",                {0, 100}},
    {"free_ad_gift_num",   {0, ad_offers_per_day}},
    {"free_ad_gift_num_1", {0, ad_offers_per_day}},
    {"msg_up",             {0, 1}},
    {"msg_tips_up",        {0, 1}},
    {"ad_is_see",          {0, 1}},
    // The player online
    {"isNewUser",          {0, 1}},
    {"name_first",         {0, 1}},
    {"d_score1",           {0, most}},
    {"d_score2",           {-1, most}},
    {"d_score3",           {0, most}},
    {"kav_num",            {0, most}},
    {"battle_id_#",        {0, 1e9, choice}},
    // The saved run and advertisements
    {"d_continue",         {0, continues_per_run}},
    {"free_ad_gift_num_2", {0, 1}},
    {"iap_noad",           {0, 1}},
});
// clang-format on

bool matches(std::string_view pattern, std::string_view key) {
    if (!pattern.ends_with('#')) return pattern == key;
    pattern.remove_suffix(1);
    if (!key.starts_with(pattern) || key.size() == pattern.size()) return false;
    return std::ranges::all_of(key.substr(pattern.size()), [](char c) { return c >= '0' && c <= '9'; });
}

/// A key that the game doesn't know may hold any number that a saved run can.
StoredRange range_of(std::string_view key) {
    const auto found = std::ranges::find_if(stored_ranges, [&](const KeyRange& row) { return matches(row.key, key); });
    return found != stored_ranges.end() ? found->range : StoredRange{-most, most};
}

/// Empty for a choice that names nothing.
std::optional<double> held_to_range(std::string_view key, double number) {
    const StoredRange range = range_of(key);
    if (range.names_one && !range.holds(number)) return std::nullopt;
    return std::clamp(number, range.lowest, range.highest);
}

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

Settings::Together::~Together() {
    if (--settings_.holding_ == 0 && !settings_.saved_) settings_.saved_ = settings_.save(settings_.ini_);
}

double Settings::number(std::string_view key, double fallback) const {
    const auto stored = ini_.number(section, key);
    return stored ? held_to_range(key, *stored).value_or(fallback) : fallback;
}

std::string Settings::text(std::string_view key, std::string_view fallback) const {
    return std::string(ini_.text(section, key).value_or(fallback));
}

void Settings::set(std::string_view key, Ini::Entry entry) {
    if (auto* value = std::get_if<double>(&entry)) {
        if (!std::isfinite(*value)) {
            return host_.log(fmt::format("Kept the old {}: the new value is not a finite number", key));
        }
        // A choice that names nothing is kept as it is, and reads as absent.
        *value = held_to_range(key, *value).value_or(*value);
    }
    // Waiting for the disk can cost a frame, so don't for nothing.
    if (const Ini::Entry* old = ini_.find(section, key); saved_ && old != nullptr && *old == entry) return;

    ini_.set(section, key, std::move(entry));
    saved_ = holding_ > 0 ? false : save(ini_);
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

int stored_int(std::string_view key, int fallback) { return whole(SC_INI_R(key, fallback)); }

std::string numbered_key(std::string_view prefix, int number) { return fmt::format("{}{}", prefix, number); }

}  // namespace td
