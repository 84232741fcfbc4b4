#pragma once

#include <filesystem>
#include <string_view>

#include "sdk/Settings.h"

namespace lumi {

/// Throws a one-line `std::runtime_error` for broken JSON, and for an unknown key or a wrong type, which it names.
Settings ParseSettings(std::string_view text);
/// The same from a file, which must exist.
Settings ReadSettings(const std::filesystem::path& file);

}  // namespace lumi
