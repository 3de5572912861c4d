/*
 * Turns the words after the program's name into one command and a database path. The words sit in
 * a queue: options are pulled out wherever they stand, then the rest are taken from the front in
 * order. A word that is missing, malformed or left over ends the parse with
 * `std::invalid_argument`.
 */
#include "server/command_line.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "server/form.h"

namespace td::server {
namespace {

namespace fs = std::filesystem;

using Words = std::deque<std::string>;

constexpr const char* default_gift_message = "送你一份礼物，请收下！";

std::string take(Words& words, std::string_view what) {
    if (words.empty()) throw std::invalid_argument(fmt::format("{} is missing", what));
    std::string word = std::move(words.front());
    words.pop_front();
    return word;
}

int take_number(Words& words, std::string_view what) {
    // The whole word has to be a number that fits an `int`: `12x` and `99999999999` are both
    // turned down.
    if (const auto number = parse_number<int>(take(words, what))) return *number;
    throw std::invalid_argument(fmt::format("{} must be a whole number", what));
}

/// Removes an option with its value, wherever it stands.
std::optional<std::string> take_option(Words& words, std::string_view name) {
    const auto option = std::ranges::find(words, name);
    if (option == words.end()) return std::nullopt;
    if (option + 1 == words.end()) throw std::invalid_argument(fmt::format("{} needs a value", name));
    // Copied out before the erase, which invalidates iterators into the queue.
    std::string value = option[1];
    words.erase(option, option + 2);
    return value;
}

// Splits at the last colon, because an IPv6 host has colons of its own: `[::1]:8080` gives the
// host `::1`, without its brackets, and the port 8080. With no colon there is no port, so the
// address is refused.
Serve parse_address(std::string_view address) {
    const std::size_t colon = address.rfind(':');
    std::string_view host = address.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);

    const auto port = colon == address.npos ? std::nullopt : parse_number<std::uint16_t>(address.substr(colon + 1));
    if (host.empty() || !port) throw std::invalid_argument("--listen takes HOST:PORT");
    return {std::string(host), *port};
}

Gift take_gift(Words& words) {
    const std::string kind = take(words, "the kind of gift");
    if (kind == "stars") return {Gift::Kind::stars, take_number(words, "AMOUNT")};
    if (kind != "gun" && kind != "outfit") throw std::invalid_argument("a gift is stars, a gun or an outfit");
    // Taken in a statement of its own because ID comes before LEVELS on the command line, while
    // `Gift` holds the amount before the id.
    const int id = take_number(words, "ID");
    return {kind == "gun" ? Gift::Kind::gun : Gift::Kind::outfit, take_number(words, "LEVELS"), id};
}

CommandLine::Command take_command(Words& words) {
    if (const auto address = take_option(words, "--listen")) return parse_address(*address);
    if (words.empty()) return Serve{};

    const std::string command = take(words, "the command");
    if (command == "--help") return ShowUsage{};
    if (command == "transfer-code") return IssueTransferCode{take(words, "NAME")};
    if (command != "gift") throw std::invalid_argument(fmt::format("unknown command: {}", command));

    // Braces evaluate from left to right, so NAME leaves the queue before the words of the gift
    // do.
    SendGift gift{take(words, "NAME"), take_gift(words), default_gift_message};
    if (!words.empty()) gift.message = take(words, "MESSAGE");
    return gift;
}

fs::path user_data_folder() {
    // A variable that is set but empty counts as unset.
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder) return folder;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share";
    throw std::invalid_argument("HOME is not set: name a database with --db");
}

}  // namespace

CommandLine parse_command_line(std::span<const char* const> arguments) {
    Words words(arguments.begin(), arguments.end());
    const auto database = take_option(words, "--db");
    auto command = take_command(words);
    if (!words.empty()) throw std::invalid_argument(fmt::format("unexpected: {}", words.front()));
    return {std::move(command), database ? fs::path(*database) : user_data_folder() / "towerduel/server.db"};
}

}  // namespace td::server
