#include "playtest/options.h"

#include <stdexcept>

namespace td {

Options::Options(std::span<char* const> words) {
    for (; words.size() >= 2; words = words.subspan(2)) values_[words[0]] = words[1];
    if (!words.empty()) throw std::runtime_error(std::string(words[0]) + " needs a value");
}

std::string Options::required(const std::string& name) {
    if (!values_.contains(name)) throw std::runtime_error(name + " is missing");
    return optional(name);
}

std::string Options::optional(const std::string& name, const std::string& otherwise) {
    const auto taken = values_.extract(name);
    return taken ? taken.mapped() : otherwise;
}

void Options::finish() const {
    if (!values_.empty()) throw std::runtime_error("unknown option " + values_.begin()->first);
}

}  // namespace td
