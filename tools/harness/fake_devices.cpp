/*
 * Answers the game's device calls from plain containers and records what it asked for. Requests
 * and questions leave their answers in pending until the next poll, matched by id.
 */
#include "harness/fake_devices.h"

namespace td {
namespace {

std::optional<std::string> look_up(const auto& files, std::string_view name) {
    const auto found = files.find(name);
    return found != files.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace

std::optional<std::string> FakeFiles::read(std::string_view name) { return look_up(stored, name); }
std::optional<std::string> FakeFiles::read_asset(std::string_view name) { return look_up(assets, name); }

bool FakeFiles::write(std::string_view name, std::string_view contents) {
    if (!disk_full) stored[std::string(name)] = contents;
    return !disk_full;
}

void FakeMixer::play(Sound sound, double pitch) {
    constexpr std::ptrdiff_t remembered = 2000;
    // Trims in batches: at 4000 entries the oldest 2000 go, so the erase is rare and the latest
    // 2000 always remain.
    if (std::ssize(played) >= 2 * remembered) played.erase(played.begin(), played.end() - remembered);
    played.push_back({sound, pitch});
}

void FakeMixer::seek(Sound sound, double seconds) {
    // Indexing would insert a missing sound, and is_playing would then report it as playing.
    if (is_playing(sound)) loops[sound] = seconds;
}

RequestId FakeHttp::send(const HttpRequest& request) {
    sent.push_back(request);
    pending.push_back(server ? server(request) : HttpAnswer{});
    // Ids count from 1 in sending order, and replace whatever id the server's answer carried.
    return pending.back().id = static_cast<RequestId>(sent.size());
}

RequestId FakePrompts::ask_text(std::string_view caption, std::string_view) {
    captions.emplace_back(caption);
    // The count doubles as the id, which lets type() answer the latest question.
    return static_cast<RequestId>(captions.size());
}

int FakeAdvertisements::g_ad(std::string_view name, int kind) {
    if (name != "get_openad") shown.emplace_back(name, kind);
    return 1;
}

double FakeGlyphs::advance(Font font, char32_t character) {
    if (real != nullptr) return real->advance(font, character);
    // With an em of 40, "a" advances 20 and "嗨" 40.
    return font_size(font).em / (character < 128 ? 2 : 1);
}

}  // namespace td
