#pragma once

#include "sdk/ShareSdk.h"
#include "sdk/local/LocalService.h"

namespace lumi {

/// Copies the text to the clipboard, and says so.
class LocalShare : public ShareSdk, public LocalService {
public:
    void Share(const std::string& title, const std::string& text) override;
};

}  // namespace lumi
