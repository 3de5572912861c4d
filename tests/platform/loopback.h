/*
 * Gives tests a real HTTP peer: OneReplyServer answers one request from a thread of its own,
 * reply_of builds an answer with the right length, and next_answer polls a client until something
 * arrives. A test takes the address from url, sends its request and may then read what arrived
 * with request().
 */
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "platform/curl_http.h"

namespace td {

/// Listens on loopback for one request, says its piece and hangs up. With nothing to say, it never even picks up.
class OneReplyServer {
public:
    explicit OneReplyServer(std::string reply = "", std::string request_end = "\r\n\r\n") {
        // Port 0 lets the system pick a free one, and getsockname below reads which. Even without
        // an accept, the backlog lets a client connect and wait.
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener_, 1);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
        // Started last, when the listener and the url are ready.
        if (!reply.empty()) thread_ = std::thread(&OneReplyServer::serve, this, reply, request_end);
    }
    ~OneReplyServer() {
        // Wakes a thread still waiting in accept for a client that never came. Joining it comes
        // next, as destroying a joinable thread would terminate the program, and only then is the
        // socket closed.
        shutdown(listener_, SHUT_RDWR);
        request();
        close(listener_);
    }

    const std::string& request() {
        // The thread writes request_ until it ends, so the text may be read only after the join.
        if (thread_.joinable()) thread_.join();
        return request_;
    }

    std::string url;

private:
    void serve(const std::string& reply, const std::string& request_end) {
        const int client = accept(listener_, nullptr, nullptr);
        // Reading byte by byte stops exactly at the end mark, or earlier if the client hangs up.
        for (char byte = 0; !request_.ends_with(request_end) && recv(client, &byte, 1, 0) == 1;) request_ += byte;
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
    }

    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    std::string request_;
    std::thread thread_;
};

inline std::string reply_of(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Waits some 30 seconds at most, longer than the 20 that other tests set as a timeout. Only the
// first answer of a poll is returned, so callers expect one at a time.
inline HttpAnswer next_answer(CurlHttp& http) {
    for (int polls = 0; polls < 30'000; ++polls, std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
        if (const auto answers = http.poll(); !answers.empty()) return answers.front();
    }
    ADD_FAILURE() << "no answer came";
    return {};
}

}  // namespace td
