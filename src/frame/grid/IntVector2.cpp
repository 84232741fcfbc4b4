/*
 * Converts a cell to and from text, leaving the reading to `IntVector3::Parse`.
 */
#include "frame/grid/IntVector2.h"

#include <fmt/core.h>

#include "frame/grid/IntVector3.h"

namespace lumi {

std::optional<IntVector2> IntVector2::Parse(std::string_view shortString) {
    // "3,4,5" gives (3, 4), but a third piece must still be a number.
    const auto parsed = IntVector3::Parse(shortString);
    return parsed ? std::optional(parsed->GetIntVector2()) : std::nullopt;
}

std::string IntVector2::ToShortString() const {
    return fmt::format("{},{}", x, y);
}

std::string IntVector2::ToString() const {
    return fmt::format("({}, {})", x, y);
}

}  // namespace lumi
