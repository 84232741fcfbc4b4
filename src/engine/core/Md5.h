#pragma once

#include <string>
#include <string_view>

namespace lumi {

/// 32 lower-case hexadecimal digits.
std::string Md5(std::string_view source);

}  // namespace lumi
