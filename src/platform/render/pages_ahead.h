#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/sdl.h"

namespace td {

/// A page's pixels as read from its file, in `SDL_PIXELFORMAT_RGBA32`; none if it can't be read, and then why.
Owned<SDL_Surface> decode_page(const std::filesystem::path& file, std::string& failure);

/// Gets pages ready before a frame draws from them. Reading a page from its file takes longer than a frame, and a
/// screen that opens or a view that zooms needs many pages at once; so their files are read by threads of their own,
/// while the game plays on, and a frame finds them waiting. Only reading is done here, and what the device can do to
/// pixels off its thread: textures are made on the game's thread, which owns the device.
///
/// Nothing that the game decides depends on this: a page that is not ready when it is drawn is read there and then.
class PagesAhead {
public:
    /// What is done to a page's pixels once they are read, on the thread that read them.
    using MakeReady = std::function<void(SDL_Surface&)>;

    /// Starts `readers` threads, which sleep while there is nothing to read.
    explicit PagesAhead(MakeReady make_ready = {}, int readers = default_readers());
    ~PagesAhead();
    PagesAhead(const PagesAhead&) = delete;
    PagesAhead& operator=(const PagesAhead&) = delete;

    static int default_readers();

    /// Has a page read by another thread, unless it is being read or has been already. Pages that are wanted `now`
    /// go before those wanted later.
    void ask(std::size_t page, const std::filesystem::path& file, bool now = false);
    /// How a page came to be taken.
    enum class Taken : std::uint8_t {
        ready,      ///< Read already.
        waited,     ///< Under way, and waited for: pages being read side by side are waited for together.
        read_here,  ///< Read by the thread that took it.
    };
    /// A page's pixels. Those that were asked for are taken as they are, or waited for if they are under way, and any
    /// other page is read here. While it waits, it reads here the pages wanted now that no reader has started. None if
    /// the file can't be read, and then why.
    Owned<SDL_Surface> take(std::size_t page, const std::filesystem::path& file, Taken& taken, std::string& failure);
    /// A page that has been read and is waiting to be taken, if there is one.
    std::optional<std::size_t> finished();
    /// Whether a page was asked for and has not been taken.
    bool asked(std::size_t page);
    /// The pixels of pages that have been read and are waiting to be taken.
    std::size_t bytes_waiting();

    /// Pages wanted later are read only while less than this is waiting. The game's thread takes in 2 MiB of them a
    /// frame, and a reader reads as much in a few milliseconds, so reading further ahead buys nothing but memory: a
    /// zoom asks for 30 MiB at once. Pages wanted now are read however much is waiting.
    static constexpr std::size_t most_bytes_waiting = 8 << 20;

private:
    struct Job {
        std::filesystem::path file;
        bool started = false;
        bool done = false;
        Owned<SDL_Surface> pixels;
        std::string failure;
    };
    void read_pages(const std::stop_token& stop);
    /// The first page waiting to be read, wanted now before later, with `lock` held but while reading.
    void read_one_here(std::unique_lock<std::mutex>& lock);
    Owned<SDL_Surface> read(const std::filesystem::path& file, std::string& failure) const;
    bool has_work() const;

    MakeReady make_ready_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::unordered_map<std::size_t, Job> jobs_;
    // Asked for and not yet started, oldest first: those wanted now, and then the others.
    std::deque<std::size_t> wanted_now_;
    std::deque<std::size_t> wanted_later_;
    std::size_t bytes_waiting_ = 0;
    std::vector<std::jthread> readers_;  ///< Last, so that they stop before anything they use goes.
};

}  // namespace td
