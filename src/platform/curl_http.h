#pragma once

#include <chrono>
#include <memory>

#include "runtime/devices.h"

namespace td {

/// How much a server is allowed before its answer counts as failed.
struct HttpLimits {
    std::chrono::milliseconds to_connect{5'000};
    std::chrono::milliseconds to_answer{20'000};  ///< Less than a waiting box waits, so that it learns the outcome.
    std::size_t answer_bytes = 1 << 20;
};

/// HTTP and HTTPS through libcurl. Transfers advance only inside `poll`, which never waits, so no server can stall a
/// frame. Certificates are verified, redirections are not followed, and loopback never goes through a proxy.
class CurlHttp final : public Http {
public:
    explicit CurlHttp(HttpLimits limits = {});
    ~CurlHttp() override;

    RequestId send(const HttpRequest& request) override;
    std::vector<HttpAnswer> poll() override;

private:
    class Transfer;

    HttpLimits limits_;
    void* multi_;  ///< libcurl's set of running transfers.
    std::vector<std::unique_ptr<Transfer>> transfers_;
    RequestId next_id_ = 1;
};

}  // namespace td
