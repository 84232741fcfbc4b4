#pragma once

#include <cstdlib>
#include <string>

#include "engine/core/Strings.h"

namespace lumi {

/// How much a long-running test does: `LUMIVANE_SOAK_<NAME>` from the environment, or the short form's figure.
/// scripts/soak sets them for the long form.
inline int SoakSize(const char* name, int shortForm) {
    const char* text = std::getenv((std::string("LUMIVANE_SOAK_") + name).c_str());
    if (!text) return shortForm;
    return ParseInt(text).value_or(shortForm);
}

}  // namespace lumi
