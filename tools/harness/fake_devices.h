#pragma once

#include <functional>
#include <map>
#include <utility>

#include "runtime/devices.h"

// Devices that live in memory, for playing the real game without a window. Their state is public so that a test can
// set a scene and look at what happened.

namespace td {

struct FakeFiles final : Files {
    std::map<std::string, std::string, std::less<>> stored;
    std::map<std::string, std::string, std::less<>> assets;
    bool disk_full = false;

    std::optional<std::string> read(std::string_view name) override;
    bool write(std::string_view name, std::string_view contents) override;
    std::optional<std::string> read_asset(std::string_view name) override;
};

/// Fades end at once, and loops stand still.
struct FakeMixer final : Mixer {
    struct Played {
        Sound sound;
        double pitch;
    };
    std::vector<Played> played;  ///< The latest effects; long runs forget the oldest.
    std::map<Sound, double> gains;
    std::map<Sound, double> loops;  ///< The position of each that plays.

    void play(Sound sound, double pitch) override;
    void loop(Sound sound) override { loops[sound] = 0; }
    bool is_playing(Sound sound) override { return loops.contains(sound); }
    void fade(Sound sound, double to, double) override { gains[sound] = to; }
    double gain(Sound sound) override { return gains.contains(sound) ? gains[sound] : 1; }
    double position(Sound sound) override { return is_playing(sound) ? loops[sound] : 0; }
    void seek(Sound sound, double seconds) override;
};

struct FakeHttp final : Http {
    /// Answers a request by the next tick. Without one there is no network, and every request fails.
    std::function<HttpAnswer(const HttpRequest&)> server;
    bool silent = false;  ///< Answers are held back meanwhile.
    std::vector<HttpRequest> sent;
    std::vector<HttpAnswer> pending;

    RequestId send(const HttpRequest& request) override;
    std::vector<HttpAnswer> poll() override { return silent ? std::vector<HttpAnswer>{} : std::exchange(pending, {}); }
};

struct FakePrompts final : Prompts {
    std::vector<std::string> captions;
    std::vector<std::string> messages;
    std::vector<PromptAnswer> pending;

    /// Answers the latest question.
    void type(std::string text) { pending.push_back({static_cast<RequestId>(captions.size()), true, std::move(text)}); }

    RequestId ask_text(std::string_view caption, std::string_view) override;
    void show_message(std::string_view text) override { messages.emplace_back(text); }
    std::vector<PromptAnswer> poll() override { return std::exchange(pending, {}); }
};

struct FakeAdvertisements final : Advertisements {
    std::vector<std::pair<std::string, int>> shown;
    std::vector<AdResult> pending;

    int g_ad(std::string_view name, int kind) override;
    std::vector<AdResult> poll() override { return std::exchange(pending, {}); }
};

struct FakeClock final : Clock {
    double now = 1'772'366'400;  ///< Noon on 1 March 2026.
    std::uint64_t seed = 1;

    double local_seconds() override { return now; }
    std::uint64_t milliseconds() override { return seed; }
};

/// Chinese characters are square, and Latin ones half as wide.
struct FakeGlyphs final : Glyphs {
    Glyphs* real = nullptr;  ///< Measures instead, when the picture is going to be shown.

    double advance(Font font, char32_t character) override;
};

struct FakeHost final : Host {
    std::pair<int, int> window_size;
    std::vector<std::string> links;
    std::vector<std::string> lines;
    bool exited = false;

    void set_window_size(int width, int height) override { window_size = {width, height}; }
    FrameRates frame_rates() override { return {60, 60}; }
    void open_link(std::string_view url) override { links.emplace_back(url); }
    void g_exit(std::string_view, int) override { exited = true; }
    void log(std::string_view line) override { lines.emplace_back(line); }
};

struct FakeDevices {
    FakeFiles files;
    FakeMixer mixer;
    FakeHttp http;
    FakePrompts prompts;
    FakeAdvertisements ads;
    FakeClock clock;
    FakeGlyphs glyphs;
    FakeHost host;
    Files* disk = nullptr;      ///< A real disk, used instead of `files` where saving itself is tested.
    Mixer* speakers = nullptr;  ///< A real mixer, heard instead of `mixer` where the sitting is shown in a window.

    Devices ports() {
        return {disk ? *disk : files, speakers ? *speakers : mixer, http, prompts, ads, clock, glyphs, host};
    }
};

}  // namespace td
