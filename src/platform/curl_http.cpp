/*
 * Runs HTTP requests side by side on one libcurl multi handle. `send` wraps each request in a
 * `Transfer`, which sets up an easy handle and adds it to the multi handle. `poll` drives them all
 * a step, lets each finished one record its result, then hands out the answers and drops their
 * transfers. libcurl finds its way back to a `Transfer` by the pointer stored in the easy handle.
 */
#include "platform/curl_http.h"

#include <curl/curl.h>

#include <cstdlib>
#include <utility>

namespace td {
namespace {

/// Loopback, and whatever the player's own settings keep from their proxy.
std::string hosts_without_proxy() {
    const char* own = std::getenv("no_proxy");
    if (own == nullptr) own = std::getenv("NO_PROXY");
    const std::string listed = own != nullptr ? own : "";
    return listed == "*" ? listed : "localhost,127.0.0.0/8,::1," + listed;
}

}  // namespace

/// One request, from its sending until its answer is taken.
class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, RequestId id, const HttpRequest& request, const HttpLimits& limits)
        : multi_(multi), byte_limit_(limits.answer_bytes) {
        answer_.id = id;
        describe(request);
        restrain(limits);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_PRIVATE, this);
        // A handle that can't be added will never be reported as done, so it counts as ended at
        // once and the next `poll` takes it away.
        ended_ = curl_multi_add_handle(multi_, easy_) != CURLM_OK;
    }
    // libcurl keeps this object's address for `receive` and `of`, so it must stay where it is; the
    // owner holds it by pointer for that reason.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The order matters: the handle leaves the set before it is freed, and the header list,
        // which libcurl uses without copying, goes last.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    static Transfer& of(CURL* easy) {
        void* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        return *static_cast<Transfer*>(transfer);
    }

    void end(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        answer_.status = static_cast<int>(status);
        // This tells whether the transfer went through, not whether the server agreed: a 404 is
        // complete too. What arrived before a failure is dropped.
        answer_.complete = result == CURLE_OK;
        if (!answer_.complete) answer_.body.clear();
        ended_ = true;
    }

    bool ended() const { return ended_; }
    HttpAnswer take_answer() { return std::move(answer_); }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_, option, value);
    }

    void describe(const HttpRequest& request) {
        set(CURLOPT_URL, request.url.c_str());
        for (const std::string& header : request.headers) headers_ = curl_slist_append(headers_, header.c_str());
        set(CURLOPT_HTTPHEADER, headers_);
        // The size goes first, because libcurl copies that many bytes when it is given the body.
        // The copy lets the caller's request go once `send` returns.
        if (request.method == HttpRequest::Method::post) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
    }

    void restrain(const HttpLimits& limits) {
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOPROXY, hosts_without_proxy().c_str());
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.to_connect.count()));
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.to_answer.count()));
        // Otherwise a time-out waits for a name look-up that hangs, and the frame with it.
        set(CURLOPT_QUICK_EXIT, 1L);
        // libcurl repeats a request when a reused connection dies, and a league's fee must not be paid twice.
        set(CURLOPT_FORBID_REUSE, 1L);
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Checked before appending, so the body never outgrows the limit. The error makes libcurl
        // abort the transfer, which then ends as incomplete.
        if (transfer.answer_.body.size() + count > transfer.byte_limit_) return CURL_WRITEFUNC_ERROR;
        transfer.answer_.body.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::size_t byte_limit_;
    HttpAnswer answer_;
    bool ended_ = false;
};

CurlHttp::CurlHttp(HttpLimits limits) : limits_(limits) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    // Transfers take themselves out of the set as they go, so they must go while it still exists.
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

RequestId CurlHttp::send(const HttpRequest& request) {
    transfers_.push_back(std::make_unique<Transfer>(multi_, next_id_, request, limits_));
    return next_id_++;
}

std::vector<HttpAnswer> CurlHttp::poll() {
    if (transfers_.empty()) return {};

    int remaining = 0;
    curl_multi_perform(multi_, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
        if (message->msg == CURLMSG_DONE) Transfer::of(message->easy_handle).end(message->data.result);
    }

    std::vector<HttpAnswer> answers;
    for (const auto& transfer : transfers_) {
        if (transfer->ended()) answers.push_back(transfer->take_answer());
    }
    // Taking an answer leaves `ended` true, so this drops just the transfers answered above, and
    // each answer is given once, in the order of sending.
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->ended(); });
    return answers;
}

}  // namespace td
