#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/motion/Routine.h"
#include "engine/platform/Http.h"

namespace lumi {

/// One request to a server, sent again when it fails. `Start` hands it to the game manager, so that the sending
/// outlives the caller: `Post(...).Start()`. The error callback gets the body of the last failure, or a reply that
/// carries the error status; an empty body calls neither callback.
class WebRequest {
public:
    using ReplyCallback = Callback<void(const std::string&)>;

    /// A POST.
    WebRequest(std::string url, HttpForm form, ReplyCallback onSuccess, ReplyCallback onError);
    /// A GET.
    WebRequest(std::string url, ReplyCallback onSuccess, ReplyCallback onError);

    /// Once, unless this says otherwise.
    void SetErrorReSendNum(int count) { m_MaxErrorNum = count; }

    /// Sends it, and again after each failure up to the count. Stopping the handle drops the request unanswered; the
    /// handle is empty when nothing was sent.
    RoutineHandle Start() &&;

private:
    static Routine Send(WebRequest request);
    void Deliver(const HttpResponse& response) const;

    std::string m_Url;
    std::optional<HttpForm> m_WwwForm;
    ReplyCallback m_SucCallBack;
    ReplyCallback m_ErrCallBack;
    int m_MaxErrorNum = 1;
};

}  // namespace lumi
