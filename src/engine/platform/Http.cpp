/*
 * Runs HTTP requests on libcurl's multi interface, driven by `Http::Poll`. A request builds an
 * `HttpTransfer`, whose constructor configures the curl handle, and hands it to the run's `Http`,
 * which keeps just a weak pointer. `Poll` advances the transfers and calls `Finish` on those that
 * ended, which fills the response and sets `done`. The request and any wait on it own the
 * transfer, so when the last of them goes, its destructor takes the handle out of curl.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/core/Run.h"
#include "engine/core/Strings.h"

namespace lumi {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr int kWaitMilliseconds = 50;

std::string Encode(const HttpForm& form) {
    std::vector<std::string> fields;
    for (const auto& [name, value] : form) fields.push_back(UrlEscape(name) + "=" + UrlEscape(value));
    return Join(fields, "&");
}

}  // namespace

bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* found = nullptr;
    // The result needs no check: an address that cannot be parsed leaves no host, and the next
    // call then fails.
    curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0);
    if (curl_url_get(parts.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK) return false;
    const std::string host = found;
    curl_free(found);
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

struct HttpTransfer {
    HttpTransfer(const std::string& url, HttpLimits limits) : mostBytes(limits.bytes), loopback(IsLoopback(url)) {
        if (!easy) throw std::bad_alloc();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        // What began encrypted stays so.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, ToLower(url).starts_with("https:") ? "https" : kProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.seconds * 1000));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Giving up on a request must not wait for its name lookup.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        if (loopback) {
            curl_easy_setopt(easy, CURLOPT_PROXY, "");
            // An idle connection would hold up a server in this process when it stops.
            curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        }
    }
    // Curl holds the address of this object for `Receive` and `Poll`, so it must neither be copied
    // nor move.
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    ~HttpTransfer() {
        // A handle must leave the multi handle before it is cleaned up. `multi` is empty if the
        // transfer was never added.
        if (multi) curl_multi_remove_handle(multi.get(), easy);
        curl_easy_cleanup(easy);
    }

    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<HttpTransfer*>(self);
        // Returning less than `count` makes curl stop with CURLE_WRITE_ERROR, which `Finish`
        // reports as too large. With a limit of 10 and 8 bytes held, a piece of 2 still fits, and
        // a piece of 3 ends the transfer.
        if (transfer.response.body.size() + count > transfer.mostBytes) return 0;
        transfer.response.body.append(bytes, count);
        return count;
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (result != CURLE_OK) {
            response.isTooLarge = result == CURLE_WRITE_ERROR;
            response.error = response.isTooLarge ? "The answer is too large" : curl_easy_strerror(result);
            // Drops the part that did arrive, so that a failed request never shows half an answer.
            // The status stays, if one was received.
            response.body.clear();
        }
        done = true;
    }

    CURL* const easy = curl_easy_init();
    std::shared_ptr<void> multi;
    const std::size_t mostBytes;
    const bool loopback;
    HttpResponse response;
    bool done = false;
};

HttpRequest::HttpRequest(std::shared_ptr<HttpTransfer> transfer) : m_Transfer(std::move(transfer)) {
    Run::Get<Http>().Start(m_Transfer);
}

HttpRequest HttpRequest::Get(const std::string& url, HttpLimits limits) {
    return HttpRequest(std::make_shared<HttpTransfer>(url, limits));
}

HttpRequest HttpRequest::Post(const std::string& url, const HttpForm& form, HttpLimits limits) {
    auto transfer = std::make_shared<HttpTransfer>(url, limits);
    // Curl copies the fields here, which it must, as the encoded string is gone after this
    // statement. The option also turns the request into a POST.
    curl_easy_setopt(transfer->easy, CURLOPT_COPYPOSTFIELDS, Encode(form).c_str());
    return HttpRequest(std::move(transfer));
}

bool HttpRequest::IsDone() const {
    return m_Transfer->done;
}

Wait HttpRequest::Finished() const {
    // The condition holds the transfer itself, so the wait goes on even if the `HttpRequest` it
    // came from is destroyed.
    return Until([transfer = m_Transfer] { return transfer->done; });
}

const HttpResponse& HttpRequest::Response() const {
    return m_Transfer->response;
}

void Http::Start(const std::shared_ptr<HttpTransfer>& transfer) {
    if (!m_Multi) m_Multi.reset(curl_multi_init(), curl_multi_cleanup);
    if (curl_multi_add_handle(m_Multi.get(), transfer->easy) != CURLM_OK) return transfer->Finish(CURLE_FAILED_INIT);
    // Set only once the handle is added, because the destructor takes it as the sign that there is
    // something to remove.
    transfer->multi = m_Multi;
    m_Transfers.push_back(transfer);
}

void Http::Poll() {
    if (m_Transfers.empty()) return;
    int count = 0;
    curl_multi_perform(m_Multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(m_Multi.get(), &count)) {
        char* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The pointer is still good: a transfer that is destroyed removes its handle from curl
        // first, so messages come only from living ones.
        reinterpret_cast<HttpTransfer*>(transfer)->Finish(message->data.result);
    }
    // `expired` is tested first, so `lock` is not null here. What stays in the list is alive and
    // unfinished.
    std::erase_if(m_Transfers, [](const auto& transfer) { return transfer.expired() || transfer.lock()->done; });
}

void Http::FinishPending() {
    const auto isLocal = [](const auto& transfer) { return transfer.lock()->loopback; };
    // `Poll` comes before each test because it prunes the list, and `isLocal` follows the weak
    // pointers unchecked. Requests to other hosts are moved along too, but not waited for.
    for (Poll(); std::ranges::any_of(m_Transfers, isLocal); Poll()) {
        curl_multi_poll(m_Multi.get(), nullptr, 0, kWaitMilliseconds, nullptr);
    }
}

}  // namespace lumi
