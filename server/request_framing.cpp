#include "server/request_framing.h"

#include <algorithm>
#include <optional>

namespace td::server {
namespace {

using Verdict = RequestFraming::Verdict;

constexpr std::string_view line_end = "\r\n";
constexpr std::string_view head_end = "\r\n\r\n";
constexpr std::uint64_t too_many = UINT64_MAX;  ///< A length past any limit.

bool is_blank(char letter) { return letter == ' ' || letter == '\t'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

/// A line feed without a carriage return before it, from `from` on. The HTTP library ends a line at one, and this
/// reading doesn't, so a head that holds one could be read in two ways.
bool has_bare_line_feed(std::string_view head, std::size_t from) {
    for (std::size_t at = head.find('\n', from); at != std::string_view::npos; at = head.find('\n', at + 1)) {
        if (at == 0 || head[at - 1] != '\r') return true;
    }
    return false;
}

bool is_named(std::string_view text, std::string_view name) {
    return std::ranges::equal(text, name, [](char a, char b) { return (a | 0x20) == (b | 0x20); });
}

/// The number that a run of digits in the base spells, `too_many` past 2^56, or nothing if it is not such a run.
std::optional<std::uint64_t> digits_in(std::string_view text, int base) {
    constexpr std::uint64_t ceiling = std::uint64_t{1} << 56;
    if (text.empty()) return std::nullopt;
    std::uint64_t number = 0;
    for (const char letter : text) {
        const int lower = letter | 0x20;
        const int digit = letter >= '0' && letter <= '9'               ? letter - '0'
                          : base == 16 && lower >= 'a' && lower <= 'f' ? lower - 'a' + 10
                                                                       : -1;
        if (digit < 0) return std::nullopt;
        number = std::min(number * base + digit, ceiling);
    }
    return number == ceiling ? too_many : number;
}

/// What a head says of the body that follows it.
struct BodyTerms {
    std::optional<std::uint64_t> length;
    bool has_conflicting_lengths = false;
    int transfer_coding_lines = 0;
    std::string_view transfer_coding;
    bool expects_continue = false;
    bool is_ambiguous = false;  ///< A name with a space before its colon, or a line folded onto the one before.
};

/// Every field's lines count: "Content-Length: 5, 5" and two lines of 5 are one length, 5 and 6 are none.
void read_length(std::string_view value, BodyTerms& terms) {
    while (!terms.has_conflicting_lengths) {
        const std::size_t comma = value.find(',');
        const auto length = digits_in(trimmed(value.substr(0, comma)), 10);
        terms.has_conflicting_lengths = !length || (terms.length && *terms.length != *length);
        terms.length = length;
        if (comma == std::string_view::npos) return;
        value.remove_prefix(comma + 1);
    }
}

BodyTerms read_terms(std::string_view fields) {
    BodyTerms terms;
    // Each line ends in a line end, the last one too.
    for (std::size_t end = 0; !fields.empty(); fields.remove_prefix(end + line_end.size())) {
        end = fields.find(line_end);
        const std::string_view line = fields.substr(0, end);
        if (line.empty()) continue;
        const std::size_t colon = line.find(':');
        if (is_blank(line.front()) || (colon != std::string_view::npos && colon > 0 && is_blank(line[colon - 1]))) {
            terms.is_ambiguous = true;
        }
        if (colon == std::string_view::npos) continue;
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = trimmed(line.substr(colon + 1));
        if (is_named(name, "Content-Length")) {
            read_length(value, terms);
        } else if (is_named(name, "Transfer-Encoding")) {
            ++terms.transfer_coding_lines;
            terms.transfer_coding = value;
        } else if (is_named(name, "Expect")) {
            terms.expects_continue = is_named(value, "100-continue");
        }
    }
    return terms;
}

}  // namespace

Verdict RequestFraming::take(std::string_view received) {
    switch (stage_) {
        case Stage::head: return read_head(received);
        case Stage::counted_body: break;
        default: return read_chunks(received);
    }
    if (received.size() - body_start_ < body_size_) return Verdict::partial;
    size_ = body_start_ + body_size_;
    return Verdict::whole;
}

Verdict RequestFraming::read_head(std::string_view received) {
    const std::size_t read_before = at_;
    const std::size_t end = received.find(head_end, at_ < head_end.size() ? 0 : at_ - head_end.size());
    at_ = received.size();
    const std::size_t head_size = end == std::string_view::npos ? received.size() : end + head_end.size();
    if (has_bare_line_feed(received.substr(0, std::min(head_size, max_head_size)), read_before)) {
        return refuse(400, "line without a carriage return");
    }
    if (end == std::string_view::npos && received.size() <= max_head_size) return Verdict::partial;
    if (end == std::string_view::npos || end + head_end.size() > max_head_size) {
        const bool has_whole_target = received.substr(0, max_head_size).find(line_end) != std::string_view::npos;
        return has_whole_target ? refuse(431, "head too large") : refuse(414, "target too long");
    }

    // The request line is the library's to read.
    const std::size_t fields_start = received.find(line_end) + line_end.size();
    body_start_ = end + head_end.size();
    const BodyTerms terms = read_terms(received.substr(fields_start, body_start_ - line_end.size() - fields_start));
    if (terms.is_ambiguous) return refuse(400, "ambiguous head");
    if (terms.has_conflicting_lengths) return refuse(400, "unreadable length");
    if (terms.length && terms.transfer_coding_lines > 0) return refuse(400, "both a length and a transfer coding");

    if (terms.transfer_coding_lines > 0) {
        if (terms.transfer_coding_lines > 1 || !is_named(terms.transfer_coding, "chunked")) {
            return refuse(501, "unknown transfer coding");
        }
        expects_continue_ = terms.expects_continue;
        stage_ = Stage::chunk_size;
        at_ = body_start_;
        return read_chunks(received);
    }
    body_size_ = terms.length.value_or(0);
    if (body_size_ > max_body_size_) return refuse(413, "request too large");
    expects_continue_ = terms.expects_continue && body_size_ > 0;
    stage_ = Stage::counted_body;
    return take(received);
}

/// Each chunk is its size in hexadecimal, perhaps with extensions after a ';', a line end, its bytes and another line
/// end. A chunk of size 0 ends them, and trailing fields and an empty line end the request.
Verdict RequestFraming::read_chunks(std::string_view received) {
    if (received.size() - body_start_ > max_body_size_ + max_chunking_size) return refuse(413, "request too large");
    for (;;) {
        if (stage_ == Stage::chunk_data) {
            const std::uint64_t taken = std::min<std::uint64_t>(chunk_left_, received.size() - at_);
            at_ += taken;
            chunk_left_ -= taken;
            if (chunk_left_ > 0) return Verdict::partial;
            stage_ = Stage::chunk_end;
            continue;
        }
        if (received.size() - at_ < line_end.size()) return Verdict::partial;
        if (stage_ == Stage::chunk_end) {
            if (received.substr(at_, line_end.size()) != line_end) return refuse(400, "unreadable chunk");
            at_ += line_end.size();
            stage_ = Stage::chunk_size;
            continue;
        }
        const std::size_t end = received.find(line_end, at_);
        if (end == std::string_view::npos) return Verdict::partial;
        const std::string_view line = received.substr(at_, end - at_);
        at_ = end + line_end.size();
        if (stage_ == Stage::trailer) {
            if (!line.empty()) continue;
            size_ = at_;
            return Verdict::whole;
        }
        const auto size = digits_in(trimmed(line.substr(0, line.find(';'))), 16);
        if (!size) return refuse(400, "unreadable chunk");
        if (*size > max_body_size_ - body_size_) return refuse(413, "request too large");
        body_size_ += *size;
        chunk_left_ = *size;
        stage_ = *size == 0 ? Stage::trailer : Stage::chunk_data;
    }
}

Verdict RequestFraming::refuse(int status, std::string_view reason) {
    status_ = status;
    reason_ = reason;
    return Verdict::refused;
}

}  // namespace td::server
