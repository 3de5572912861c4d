// Whatever bytes a client sends, the server's front must find one end to its request, however the bytes are split
// between reads. The input is read twice: all at once, and in pieces whose sizes its own first bytes choose. Both
// readings must give the same verdict, the same size and the same refusal, and a whole request never takes more bytes
// than were sent.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "server/request_framing.h"

namespace td::server {
namespace {

using Verdict = RequestFraming::Verdict;

constexpr std::size_t max_body = 4096;

struct Reading {
    Verdict verdict = Verdict::partial;
    std::size_t size = 0;
    int status = 0;
};

Reading read_at_once(std::string_view bytes) {
    RequestFraming framing(max_body);
    const Verdict verdict = framing.take(bytes);
    return {verdict, framing.size(), framing.status()};
}

/// Stops where the request is whole or refused, as the front does.
Reading read_in_pieces(std::string_view bytes, std::string_view piece_sizes) {
    RequestFraming framing(max_body);
    std::size_t received = 0;
    for (std::size_t turn = 0; received < bytes.size(); ++turn) {
        const std::size_t piece =
            piece_sizes.empty() ? 1 : 1 + static_cast<unsigned char>(piece_sizes[turn % piece_sizes.size()]);
        received = std::min(bytes.size(), received + piece);
        if (const Verdict verdict = framing.take(bytes.substr(0, received)); verdict != Verdict::partial) {
            return {verdict, framing.size(), framing.status()};
        }
    }
    return {Verdict::partial, framing.size(), framing.status()};
}

void check(std::string_view input) {
    if (input.empty()) return;
    const std::size_t sizes = static_cast<unsigned char>(input.front()) % 8;
    if (input.size() <= sizes) return;
    const std::string_view piece_sizes = input.substr(1, sizes);
    const std::string_view bytes = input.substr(1 + sizes);

    const Reading whole = read_at_once(bytes);
    const Reading pieces = read_in_pieces(bytes, piece_sizes);
    if (whole.verdict == Verdict::whole && whole.size > bytes.size()) std::abort();
    if (whole.verdict != pieces.verdict) std::abort();
    if (whole.verdict == Verdict::whole && whole.size != pieces.size) std::abort();
    if (whole.verdict == Verdict::refused && (whole.status != pieces.status || whole.status < 400)) std::abort();
}

}  // namespace
}  // namespace td::server

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    td::server::check({reinterpret_cast<const char*>(data), size});
    return 0;
}
