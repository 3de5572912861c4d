#pragma once

#include <map>
#include <span>
#include <string>

namespace td {

/// The `--name value` pairs and the bare `--flag`s that follow a command. Whatever is wrong with them throws a line for
/// the user.
class Options {
public:
    explicit Options(std::span<char* const> words);

    /// Each takes its option off the list.
    std::string required(const std::string& name);
    std::string optional(const std::string& name, const std::string& otherwise = "");
    int number(const std::string& name, int otherwise, int lowest, int highest);
    bool flag(const std::string& name);
    /// Complains of any option that the command has not taken.
    void finish() const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace td
