#pragma once

#include <gmock/gmock.h>

#include "frame/dialog.h"
#include "frame/rooms.h"
#include "harness/duel.h"
#include "harness/local_server.h"
#include "online/league_screen.h"
#include "online/net.h"
#include "online/requests.h"
#include "platform/loopback.h"
#include "server/http_front.h"

namespace td {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

inline constexpr double an_hour = 60 * 60;
inline constexpr double a_day = 24 * an_hour;

inline double stars() { return SC_INI_R("d_star", 240); }

/// The texts of the open boxes, oldest first.
inline std::vector<std::string> boxes() {
    std::vector<std::string> texts;
    for (const ui_info& box : all<ui_info>()) {
        if (!box.closing()) texts.push_back(box.text);
    }
    return texts;
}

/// The game, its HTTP client and the server, talking over loopback. Each answer is there by the next tick.
class Connected : public testing::Test, public Duel {
protected:
    Connected() {
        fake.http.server = [this](const HttpRequest& request) { return fetch(request); };
    }

    /// From now on, requests whose URL or body holds `words` get this answer instead of the server's.
    void tamper(const std::string& words, const std::string& body, int status = 200) {
        tampered_[words] = {.complete = true, .status = status, .body = body};
    }
    void stop_tampering() { tampered_.clear(); }

    /// The URLs and bodies of the requests that hold `words`.
    std::vector<std::string> requests(std::string_view words) const {
        std::vector<std::string> found;
        for (const HttpRequest& request : fake.http.sent) {
            if (text_of(request).find(words) != std::string::npos) found.push_back(text_of(request));
        }
        return found;
    }

    /// Lets an answer come, and the answers to what it sets off.
    void await_answers() { tick(5); }

    void launch_without_closing_boxes() {
        launch();
        skip_splash();
        await_answers();
    }

    void enter_theatre() {
        go_to_game_room();
        await_answers();
    }

    LocalServer local{fake};

private:
    static std::string text_of(const HttpRequest& request) { return request_target(request.url) + request.body; }

    HttpAnswer fetch(HttpRequest request) {
        for (const auto& [words, answer] : tampered_) {
            if (text_of(request).find(words) != std::string::npos) return answer;
        }
        request.url = front_.url() + request_target(request.url).substr(1);
        client_.send(request);
        return next_answer(client_);
    }

    server::HttpFront front_{local.service};
    CurlHttp client_;
    std::map<std::string, HttpAnswer> tampered_;
};

}  // namespace td
