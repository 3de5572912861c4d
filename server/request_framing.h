#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace td::server {

/// Finds where a request ends in what a connection has sent so far, so that the server hands its workers only whole
/// requests. It reads no more of the head than that takes (the length or the chunked coding of the body, and whether
/// the client waits to be told to send it); the HTTP library reads the rest once the request is whole. Where a head
/// could be read in two ways, so that a proxy in front might take the body to end elsewhere, it refuses the request.
class RequestFraming {
public:
    static constexpr std::size_t max_head_size = 64 * 1024;
    /// A chunked body may spend this much on its chunks' sizes, beyond what it holds.
    static constexpr std::size_t max_chunking_size = 64 * 1024;

    enum class Verdict { partial, whole, refused };

    explicit RequestFraming(std::size_t max_body_size) : max_body_size_(max_body_size) {}

    /// Looks at the bytes received so far, which must begin with those it was given before.
    Verdict take(std::string_view received);

    /// Once the request is whole: how many of the bytes it takes. Any after them are not read.
    [[nodiscard]] std::size_t size() const { return size_; }
    /// Once refused: the answer's status, and why, in words that quote nothing from the request.
    [[nodiscard]] int status() const { return status_; }
    [[nodiscard]] std::string_view reason() const { return reason_; }
    /// The head is whole and asks for "100 Continue" before the client sends the body.
    [[nodiscard]] bool expects_continue() const { return expects_continue_; }

private:
    enum class Stage { head, counted_body, chunk_size, chunk_data, chunk_end, trailer };

    Verdict read_head(std::string_view received);
    Verdict read_chunks(std::string_view received);
    Verdict refuse(int status, std::string_view reason);

    std::size_t max_body_size_;
    Stage stage_ = Stage::head;
    std::size_t at_ = 0;  ///< How far the bytes have been read.
    std::size_t body_start_ = 0;
    std::uint64_t body_size_ = 0;  ///< Counted: the whole body. Chunked: what the chunks so far hold.
    std::uint64_t chunk_left_ = 0;
    std::size_t size_ = 0;
    int status_ = 0;
    std::string_view reason_;
    bool expects_continue_ = false;
};

}  // namespace td::server
