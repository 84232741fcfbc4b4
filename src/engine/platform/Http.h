#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/motion/Routine.h"

namespace lumi {

/// Names and values, sent in this order.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpLimits {
    float seconds = 20;
    std::size_t bytes = 4 << 20;
};

struct HttpResponse {
    int status = 0;
    std::string body;
    /// Why no whole answer came; empty when one did, whatever its status.
    std::string error;
    /// The answer was longer than the request's limit allows, and was dropped.
    bool isTooLarge = false;

    bool Ok() const { return error.empty() && status < 400; }
};

/// Whether the address leads to this machine.
bool IsLoopback(const std::string& url);

struct HttpTransfer;

/// A request in flight, which is aborted when its last handle goes:
///
///     const HttpRequest request = HttpRequest::Get(url);
///     co_await request.Finished();
///     if (request.Response().Ok()) ...
///
/// Only http and https are spoken, also after a redirect, and certificates are checked.
class HttpRequest {
public:
    static HttpRequest Get(const std::string& url, HttpLimits limits = {});
    static HttpRequest Post(const std::string& url, const HttpForm& form, HttpLimits limits = {});

    /// Never before the next `Http::Poll`.
    bool IsDone() const;
    Wait Finished() const;
    const HttpResponse& Response() const;

private:
    explicit HttpRequest(std::shared_ptr<HttpTransfer> transfer);

    std::shared_ptr<HttpTransfer> m_Transfer;
};

/// Moves the run's requests along without ever blocking a frame.
class Http {
public:
    /// Once a frame.
    void Poll();
    /// Blocks until the requests to this machine are done, so that a scripted game is the same each time.
    void FinishPending();

private:
    friend class HttpRequest;

    void Start(const std::shared_ptr<HttpTransfer>& transfer);

    /// Made with the first request, and shared with the transfers because they may outlive this.
    std::shared_ptr<void> m_Multi;
    std::vector<std::weak_ptr<HttpTransfer>> m_Transfers;
};

}  // namespace lumi
