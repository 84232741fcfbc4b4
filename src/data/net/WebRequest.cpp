/*
 * Sends a request as a routine, repeats it after failures and hands the final answer to one of two
 * callbacks. Start moves the request into Send, whose frame then owns the address, form and
 * callbacks until Deliver is done.
 */
#include "data/net/WebRequest.h"

#include "data/net/Replies.h"
#include "data/net/ServerAddress.h"
#include "engine/core/Log.h"
#include "frame/game/GameManager.h"

namespace lumi {
namespace {

/// Many times the longest rank list, and little enough to read within a frame.
constexpr HttpLimits kLimits{.bytes = 1 << 20};

}  // namespace

WebRequest::WebRequest(std::string url, HttpForm form, ReplyCallback onSuccess, ReplyCallback onError)
    : WebRequest(std::move(url), std::move(onSuccess), std::move(onError)) {
    m_WwwForm = std::move(form);
}

// Leaves m_WwwForm empty, which is what makes Send choose a GET.
WebRequest::WebRequest(std::string url, ReplyCallback onSuccess, ReplyCallback onError)
    : m_Url(std::move(url)), m_SucCallBack(std::move(onSuccess)), m_ErrCallBack(std::move(onError)) {}

RoutineHandle WebRequest::Start() && {
    if (!IsSafeServerUrl(m_Url)) {
        LogWarning("Not sent, since it is neither encrypted nor local: {}", m_Url);
        return {};
    }
    if (!GameManager::Instance()) return {};
    return GameManager::Instance()->StartRoutine(Send(std::move(*this)));
}

Routine WebRequest::Send(WebRequest request) {
    // With the default count of 1, a first failure (0 >= 1 is false) leads to a second try, and a
    // second failure (1 >= 1) is delivered. A count of 0 sends once.
    for (int failures = 0;; ++failures) {
        const HttpRequest sent = request.m_WwwForm ? HttpRequest::Post(request.m_Url, *request.m_WwwForm, kLimits)
                                                   : HttpRequest::Get(request.m_Url, kLimits);
        co_await sent.Finished();
        if (sent.Response().Ok() || failures >= request.m_MaxErrorNum) co_return request.Deliver(sent.Response());
    }
}

void WebRequest::Deliver(const HttpResponse& response) const {
    if (response.isTooLarge) LogError("Refused the answer of {}, since it is over {} bytes", m_Url, kLimits.bytes);
    if (response.body.empty() || (response.Ok() && !m_SucCallBack)) return;
    // A transfer that went well can still carry the error status in its body, and then goes to the
    // error callback.
    const bool isGood = response.Ok() && !HasErrorStatus(response.body);
    (isGood ? m_SucCallBack : m_ErrCallBack)(response.body);
}

}  // namespace lumi
