/*
 * Sorts the words after a command into a map from name to value, with an empty value for a bare
 * flag. Each getter takes its entry out of the map, so what is left when finish is called was
 * asked for by nobody and is an error. A command therefore has to call its getters first and
 * finish last.
 */
#include "playtest/options.h"

#include <charconv>
#include <stdexcept>

namespace td {
namespace {

bool is_name(std::string_view word) { return word.starts_with("--"); }

}  // namespace

Options::Options(std::span<char* const> words) {
    while (!words.empty()) {
        if (!is_name(words[0])) throw std::runtime_error(std::string("unexpected ") + words[0]);
        // Only a leading "--" marks a name, so "-3" is taken as a value. A name given twice keeps
        // its last value.
        const bool has_value = words.size() >= 2 && !is_name(words[1]);
        values_[words[0]] = has_value ? words[1] : "";
        words = words.subspan(has_value ? 2 : 1);
    }
}

std::string Options::required(const std::string& name) {
    if (!values_.contains(name)) throw std::runtime_error(name + " is missing");
    return optional(name);
}

std::string Options::optional(const std::string& name, const std::string& otherwise) {
    const auto taken = values_.extract(name);
    if (taken && taken.mapped().empty()) throw std::runtime_error(name + " needs a value");
    return taken ? taken.mapped() : otherwise;
}

int Options::number(const std::string& name, int otherwise, int lowest, int highest) {
    const std::string text = optional(name, std::to_string(otherwise));
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end is compared too, because from_chars stops quietly at the first character that
    // doesn't fit: "12x" gives 12 without an error.
    if (error != std::errc{} || end != text.data() + text.size() || value < lowest || value > highest) {
        throw std::runtime_error(name + " takes a whole number from " + std::to_string(lowest) + " to " +
                                 std::to_string(highest));
    }
    return value;
}

bool Options::flag(const std::string& name) {
    const auto taken = values_.extract(name);
    if (taken && !taken.mapped().empty()) throw std::runtime_error(name + " takes no value");
    return static_cast<bool>(taken);
}

void Options::finish() const {
    if (!values_.empty()) throw std::runtime_error("unknown option " + values_.begin()->first);
}

}  // namespace td
