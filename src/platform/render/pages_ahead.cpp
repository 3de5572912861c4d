#include "platform/render/pages_ahead.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <utility>

namespace td {

namespace {

std::size_t bytes_of(const Owned<SDL_Surface>& pixels) {
    return pixels ? static_cast<std::size_t>(pixels->pitch) * pixels->h : 0;
}

}  // namespace

Owned<SDL_Surface> decode_page(const std::filesystem::path& file, std::string& failure) {
    Owned<SDL_Surface> pixels(IMG_Load(file.c_str()));
    if (pixels && pixels->format->format != SDL_PIXELFORMAT_RGBA32) {
        pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!pixels) failure = SDL_GetError();
    return pixels;
}

PagesAhead::PagesAhead(MakeReady make_ready, int readers) : make_ready_(std::move(make_ready)) {
    // The first PNG read sets the image library up, which is not safe to do from two threads at once.
    IMG_Init(IMG_INIT_PNG);
    for (int i = 0; i < readers; ++i) {
        readers_.emplace_back([this](const std::stop_token& stop) {
            read_pages(stop);
            // SDL keeps what went wrong, as with a damaged page, for each thread, and frees it only for its own.
            SDL_TLSCleanup();
        });
    }
}

PagesAhead::~PagesAhead() {
    for (std::jthread& reader : readers_) reader.request_stop();
    readers_.clear();
}

// A few pages read side by side are enough for any screen, and the game keeps a core of its own.
int PagesAhead::default_readers() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 3);
}

void PagesAhead::ask(std::size_t page, const std::filesystem::path& file, bool now) {
    {
        const std::scoped_lock lock(mutex_);
        if (jobs_.contains(page)) {
            // A page wanted later may be waiting for room, which one wanted now doesn't.
            if (!now || std::erase(wanted_later_, page) == 0) return;
            wanted_now_.push_back(page);
        } else {
            jobs_[page].file = file;
            (now ? wanted_now_ : wanted_later_).push_back(page);
        }
    }
    changed_.notify_one();
}

Owned<SDL_Surface> PagesAhead::take(std::size_t page, const std::filesystem::path& file, Taken& taken,
                                    std::string& failure) {
    std::unique_lock lock(mutex_);
    const auto job = jobs_.find(page);
    if (job != jobs_.end() && job->second.started) {
        taken = job->second.done ? Taken::ready : Taken::waited;
        // Those that this frame wants and no reader has come to yet are read here meanwhile: the waits overlap.
        while (!job->second.done && !wanted_now_.empty()) read_one_here(lock);
        changed_.wait(lock, [&] { return job->second.done; });
        Job done = std::move(job->second);
        jobs_.erase(job);
        bytes_waiting_ -= bytes_of(done.pixels);
        lock.unlock();
        changed_.notify_all();  // There may be room to read another.
        failure = std::move(done.failure);
        return std::move(done.pixels);
    }
    // Not started: it is quicker to read it here than to wait for a reader to come to it.
    taken = Taken::read_here;
    if (job != jobs_.end()) {
        jobs_.erase(job);
        std::erase(wanted_now_, page);
        std::erase(wanted_later_, page);
    }
    lock.unlock();
    return read(file, failure);
}

Owned<SDL_Surface> PagesAhead::read(const std::filesystem::path& file, std::string& failure) const {
    Owned<SDL_Surface> pixels = decode_page(file, failure);
    if (pixels && make_ready_) make_ready_(*pixels);
    return pixels;
}

std::optional<std::size_t> PagesAhead::finished() {
    const std::scoped_lock lock(mutex_);
    for (const auto& [page, job] : jobs_) {
        if (job.done) return page;
    }
    return std::nullopt;
}

bool PagesAhead::asked(std::size_t page) {
    const std::scoped_lock lock(mutex_);
    return jobs_.contains(page);
}

std::size_t PagesAhead::bytes_waiting() {
    const std::scoped_lock lock(mutex_);
    return bytes_waiting_;
}

bool PagesAhead::has_work() const {
    return !wanted_now_.empty() || (!wanted_later_.empty() && bytes_waiting_ < most_bytes_waiting);
}

void PagesAhead::read_pages(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(mutex_);
        if (!changed_.wait(lock, stop, [&] { return has_work(); })) return;
        read_one_here(lock);
    }
}

// A job is found by its page number, and nobody takes one that is under way but the thread that reads it.
void PagesAhead::read_one_here(std::unique_lock<std::mutex>& lock) {
    std::deque<std::size_t>& first = wanted_now_.empty() ? wanted_later_ : wanted_now_;
    const std::size_t page = first.front();
    first.pop_front();
    Job& job = jobs_.at(page);
    job.started = true;
    const std::filesystem::path file = job.file;
    lock.unlock();

    std::string failure;
    Owned<SDL_Surface> pixels = read(file, failure);

    lock.lock();
    Job& done = jobs_.at(page);
    bytes_waiting_ += bytes_of(pixels);
    done.pixels = std::move(pixels);
    done.failure = std::move(failure);
    done.done = true;
    changed_.notify_all();
}

}  // namespace td
