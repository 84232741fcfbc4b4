#pragma once

#include <string_view>

#include "sdk/Report.h"

namespace lumi {

/// The pairs of "a=1&b=2" as texts, not decoded. A piece without exactly one "=" is skipped, and so is a repeated key.
ReportParameters ParseQueryString(std::string_view query);

}  // namespace lumi
