/*
 * Starts the server's executable as a child process, talks to it over HTTP and reads what it
 * prints through a pipe. A server is started on a port of the system's choosing, and its first
 * line of output tells which, so a client must be made before anything else reads that output.
 * Operator commands run as further processes on the same database file, beside the server or
 * without one.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>
#include <utility>

#include <httplib.h>

#include "tests/server/served.h"

namespace td::server {
namespace {

using Arguments = std::vector<std::string>;

/// One run of the real program, with its output and its errors on a pipe.
class Process {
public:
    // Takes the arguments by value because argv points into their text: the program's path has to
    // be inserted before the pointers are gathered, and the strings must stay put until the spawn.
    // The null ends the list.
    explicit Process(Arguments arguments) {
        arguments.insert(arguments.begin(), SERVER_PROGRAM);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        int ends[2];
        // The flag closes both ends in the child when the program starts. The copies made onto its
        // output and error streams do not inherit the flag and stay open.
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        const int error = posix_spawn(&id_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // While the parent held a writing end too, the pipe would never report its end, and
        // read_line() would hang after the child's last output.
        close(ends[1]);
        output_ = ends[0];
        if (error != 0) throw std::runtime_error("cannot start the server");
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // An id of 0 means the child has been waited for already. The check matters, since kill() with
    // 0 would signal the test's own process group.
    ~Process() {
        if (id_ != 0) stop(SIGKILL);
        close(output_);
    }

    std::string read_line() {
        std::string line;
        for (char letter = 0; read(output_, &letter, 1) == 1 && letter != '\n';) line += letter;
        return line;
    }

    /// Waits for the end. -1 when a signal brought it.
    int exit_code() {
        int status = 0;
        // Forgets the id before waiting, so the destructor cannot signal a number that the system
        // may have given to another process. Call this once per process.
        waitpid(std::exchange(id_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int stop(int signal) {
        kill(id_, signal);
        return exit_code();
    }

private:
    pid_t id_ = 0;
    int output_ = -1;
};

class Program : public testing::Test {
protected:
    Process run(Arguments arguments) {
        arguments.insert(arguments.begin(), {"--db", database});
        return Process(arguments);
    }

    Process serve() { return run({"--listen", "127.0.0.1:0"}); }

    static httplib::Client client_of(Process& server) {
        const std::string line = server.read_line();
        return httplib::Client("127.0.0.1", std::stoi(line.substr(line.rfind(':') + 1)));
    }

    /// The answer's JSON; null when none came.
    static Json json_of(const httplib::Result& result) { return result ? Json::parse(result->body) : Json(); }

    static Json post(httplib::Client& client, const std::string& body) {
        return json_of(client.Post("/user/", body, "application/x-www-form-urlencoded"));
    }

    ScratchFolder folder;
    const std::string database = folder / "data/server.db";
};

TEST_F(Program, WhatItAcknowledgedSurvivesKill9) {
    Process doomed = serve();
    httplib::Client client = client_of(doomed);
    const std::string ann = json_of(client.Get("/register/?name=Ann&mac=")).at("uuid");

    std::atomic<int> acknowledged = 0;
    std::atomic<bool> answering = true;
    std::jthread player([&] {
        // Writing to a socket whose server was killed can raise SIGPIPE, which by default would
        // end the whole test program.
        std::signal(SIGPIPE, SIG_IGN);
        const auto submit = [&](int score) {
            return post(client, fmt::format("cmd=submit&type=1&score={0}&save={0}&uuid={1}", score, ann));
        };
        while (submit(acknowledged + 1) == Json{{"code", "ok"}}) ++acknowledged;
        answering = false;
    });
    while (answering && acknowledged < 30) std::this_thread::yield();
    doomed.stop(SIGKILL);
    player.join();
    ASSERT_GE(acknowledged, 30);

    Process revived = serve();
    httplib::Client again = client_of(revived);
    const int best = post(again, "cmd=score&uuid=" + ann).at("score");
    // The best may be one more than was acknowledged: with 57 answers received, request 58 may
    // have been stored just before the kill. Each request sends its score as its save too, so the
    // two must match afterwards.
    EXPECT_GE(best, acknowledged);
    // The request that the kill cut short stored both its score and its save, or neither.
    const std::string code = run({"transfer-code", "Ann"}).read_line();
    EXPECT_EQ(post(again, "cmd=download&uuid=0&sid=" + code).at("save"), std::to_string(best));
}

TEST_F(Program, TheOperatorSendsGiftsWhileItServes) {
    Process server = serve();
    httplib::Client client = client_of(server);
    const std::string ann = json_of(client.Get("/register/?name=Ann&mac=")).at("uuid");

    EXPECT_EQ(run({"gift", "Ann", "stars", "300"}).exit_code(), 0);
    EXPECT_EQ(run({"gift", "Ann", "outfit", "4", "2", "生日快乐"}).exit_code(), 0);
    const Json mail = json_of(client.Get("/item/?uuid=" + ann));
    EXPECT_EQ(mail.at(0).at("item"), "[1,300,-1]");
    EXPECT_EQ(mail.at(1).at("item"), "[3,4,2]");
    EXPECT_EQ(mail.at(1).at("details"), "生日快乐");

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(database).permissions(), perms::owner_read | perms::owner_write);
    EXPECT_EQ(server.stop(SIGTERM), 0);
    // Read after the stop, when the pipe has an end to report; on a silent running server this
    // would block.
    EXPECT_EQ(server.read_line(), "") << "requests carry ids, so none is logged";
}

TEST_F(Program, AMistakenCommandIsExplainedAndLeavesNoDatabase) {
    const std::pair<Arguments, std::string> mistakes[] = {
        {{"--listen"}, "needs a value"},
        {{"--listen", "47820"}, "HOST:PORT"},
        {{"--listen", "localhost:70000"}, "HOST:PORT"},
        {{"dance"}, "unknown command"},
        {{"gift", "Ann", "gun", "7"}, "LEVELS is missing"},
        {{"gift", "Ann", "stars", "many"}, "whole number"},
        {{"transfer-code", "Ann", "Bob"}, "unexpected"},
        {{"transfer-code", "Ann"}, "no database"},
    };
    for (const auto& [arguments, explanation] : mistakes) {
        Process process = run(arguments);
        EXPECT_THAT(process.read_line(), testing::HasSubstr(explanation));
        EXPECT_EQ(process.exit_code(), 1);
    }
    EXPECT_FALSE(std::filesystem::exists(database));
}

}  // namespace
}  // namespace td::server
