#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "server/gift.h"

namespace td::server {

inline constexpr std::string_view usage = R"(usage: towerduel-server [--listen HOST:PORT] [--db FILE]
       towerduel-server [--db FILE] gift NAME stars AMOUNT [MESSAGE]
       towerduel-server [--db FILE] gift NAME gun|outfit ID LEVELS [MESSAGE]
       towerduel-server [--db FILE] transfer-code NAME
)";

struct Serve {
    std::string host = "127.0.0.1";
    int port = 47820;
};

struct SendGift {
    std::string player_name;
    Gift gift;
    std::string message;
};

struct IssueTransferCode {
    std::string player_name;
};

struct ShowUsage {};

/// What the operator asked the program to do, and to which database.
struct CommandLine {
    using Command = std::variant<Serve, SendGift, IssueTransferCode, ShowUsage>;

    Command command;
    std::filesystem::path database;
};

/// Takes the words after the program's name. Throws `std::invalid_argument` saying what is wrong with them.
CommandLine parse_command_line(std::span<const char* const> arguments);

}  // namespace td::server
