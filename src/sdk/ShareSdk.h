#pragma once

#include <string>

namespace lumi {

/// The system's share sheet.
class ShareSdk {
public:
    virtual ~ShareSdk() = default;

    virtual void Share(const std::string& title, const std::string& text) = 0;
};

}  // namespace lumi
