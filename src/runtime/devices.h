#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/text.h"

// Everything the game asks of the machine. platform/ implements these; tests hand in fakes.

namespace td {

enum class Sound : std::uint16_t;  ///< The build names every sound in "assets/sounds.h".

/// The base of every port: used through a reference, never copied.
class Port {
public:
    Port() = default;
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;
    virtual ~Port() = default;
};

class Files : public Port {
public:
    /// A file of the player's data folder, or nothing when it can't be read.
    virtual std::optional<std::string> read(std::string_view name) = 0;
    /// Replaces a file of the data folder, all or nothing. On success it is on disk when the call returns.
    virtual bool write(std::string_view name, std::string_view contents) = 0;
    /// A file shipped with the game.
    virtual std::optional<std::string> read_asset(std::string_view name) = 0;
};

class Mixer : public Port {
public:
    /// Plays an effect once. When voices run out an older effect gives way, never a loop.
    virtual void play(Sound sound, double pitch) = 0;
    /// Starts a sound looping. Loops started in the same tick begin on the same sample.
    virtual void loop(Sound sound) = 0;
    virtual bool is_playing(Sound sound) = 0;

    /// Moves the gain of a sound, playing or yet to be played, to `gain` over that many seconds.
    virtual void fade(Sound sound, double gain, double seconds) = 0;
    virtual double gain(Sound sound) = 0;

    /// How many seconds a loop is into its track.
    virtual double position(Sound loop) = 0;
    /// Moves a loop to a position. One that is as good as there is left alone, so aligning loops makes no click.
    virtual void seek(Sound loop, double seconds) = 0;
};

/// Names a request, so that its answer can be told from others.
using RequestId = int;
inline constexpr RequestId no_request = -1;

struct HttpRequest {
    enum class Method { get, post };
    Method method = Method::get;
    std::string url;
    std::vector<std::string> headers;  ///< Each as "Name: value".
    std::string body;
};

struct HttpAnswer {
    RequestId id = no_request;
    bool complete = false;  ///< False when no whole answer came: refused, timed out, cut short or too large.
    int status = 0;
    std::string body;
};

class Http : public Port {
public:
    /// Never blocks. Every request gets exactly one answer, from a later `poll`.
    virtual RequestId send(const HttpRequest& request) = 0;
    virtual std::vector<HttpAnswer> poll() = 0;
};

struct PromptAnswer {
    RequestId id = no_request;
    bool accepted = false;
    std::string text;
};

/// The platform's own dialogs. The game runs on beneath them, without input.
class Prompts : public Port {
public:
    virtual RequestId ask_text(std::string_view caption, std::string_view suggestion) = 0;
    virtual void show_message(std::string_view text) = 0;
    virtual std::vector<PromptAnswer> poll() = 0;
};

struct AdResult {
    std::string type;  ///< "AD" for the result of an advertisement.
    std::string code;  ///< Its digits are the reward code.
};

class Advertisements : public Port {
public:
    /// Shows the named advertisement of a kind. "get_openad" instead asks whether the service is closed (0), open (1)
    /// or ad-free (2).
    virtual int g_ad(std::string_view name, int kind) = 0;
    virtual std::vector<AdResult> poll() = 0;
};

class Clock : public Port {
public:
    /// Seconds since 1970 began, as the clock on the player's wall reads.
    virtual double local_seconds() = 0;
    /// Seeds the generator.
    virtual std::uint64_t milliseconds() = 0;
};

class Glyphs : public Port {
public:
    /// How far a character moves the pen, in pixels at scale 1.
    virtual double advance(Font font, char32_t character) = 0;
};

/// The window and the desktop around it.
class Host : public Port {
public:
    struct FrameRates {
        double shown = 0;     ///< Frames a second on the display.
        double possible = 0;  ///< What the machine could do if it never slept.
    };

    virtual void set_window_size(int width, int height) = 0;
    virtual FrameRates frame_rates() = 0;
    /// Opens an http or https address in the player's browser, and ignores any other.
    virtual void open_link(std::string_view url) = 0;
    /// Leaves the app: kind 0 after the player chose to, kind 1 at once.
    virtual void g_exit(std::string_view text, int kind) = 0;
    virtual void log(std::string_view line) = 0;
};

struct Devices {
    Files& files;
    Mixer& mixer;
    Http& http;
    Prompts& prompts;
    Advertisements& ads;
    Clock& clock;
    Glyphs& glyphs;
    Host& host;
};

}  // namespace td
