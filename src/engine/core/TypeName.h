#pragma once

#include <string>
#include <typeinfo>

namespace lumi {

/// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace lumi
