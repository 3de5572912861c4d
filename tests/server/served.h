#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "server/service.h"

namespace td::server {

using Json = nlohmann::json;
using namespace std::chrono_literals;

/// A folder for one test's files.
class ScratchFolder {
public:
    ScratchFolder() : path_(testing::TempDir() + "towerduel-server-XXXXXX") {
        if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a scratch folder");
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

/// A service whose clock stands still until a test moves it, and the game's requests to it.
class Served : public testing::Test {
protected:
    explicit Served(const std::string& database = ":memory:") : service(database, {.clock = [this] { return now; }}) {}

    Json get(const std::string& target) { return accepted(service.handle("GET", target)); }

    template <class... Values>
    Json post(const std::string& path, fmt::format_string<Values...> body, Values&&... values) {
        return accepted(service.handle("POST", path, fmt::format(body, std::forward<Values>(values)...)));
    }

    /// Registers a player and gives their id.
    std::string enrol(const std::string& name) { return get("/register/?name=" + name + "&mac=").at("uuid"); }

    Json mail_of(const std::string& id) { return get("/item/?uuid=" + id); }

    void wait(std::chrono::seconds span) { now.utc += span; }

    /// One of the arrays that travel inside a text.
    static std::vector<int> table(const Json& text) { return Json::parse(text.get<std::string>()); }

    static Json row(const std::string& name, double score) { return {{"name", name}, {"score", score}, {"uuid", ""}}; }

    Moment now{std::chrono::sys_days{2030y / 1 / 31} + 2h, 8h};  // Ten in the morning, local time.
    Service service;

private:
    static Json accepted(const Answer& answer) {
        EXPECT_EQ(answer.status, 200) << answer.body;
        return Json::parse(answer.body);
    }
};

}  // namespace td::server
