#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/database.h"
#include "server/form.h"
#include "server/surroundings.h"

namespace td::server {

using Json = nlohmann::json;

/// What one request or operator command works with: the database inside its transaction, and a single "now".
struct Context {
    Database& db;
    Moment now;
    const Random& random;

    [[nodiscard]] std::string random_text(std::string_view alphabet, std::size_t length) const {
        std::string text(length, ' ');
        for (char& letter : text) letter = alphabet[random() % alphabet.size()];
        return text;
    }
};

}  // namespace td::server
