/*
 * Reads and writes a cell as text; `Parse` takes the form that `ToShortString` writes, without
 * brackets.
 */
#include "frame/grid/IntVector3.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace lumi {

std::optional<IntVector3> IntVector3::Parse(std::string_view shortString) {
    const auto pieces = SplitNonEmpty(shortString, ',');
    if (pieces.size() != 2 && pieces.size() != 3) return zero;
    const auto x = ParseInt(pieces[0]);
    const auto y = ParseInt(pieces[1]);
    // Two pieces are enough: "3,4" gives (3, 4, 0).
    const auto z = pieces.size() == 3 ? ParseInt(pieces[2]) : 0;
    if (!x || !y || !z) return std::nullopt;
    return IntVector3(*x, *y, *z);
}

std::string IntVector3::ToShortString() const {
    return fmt::format("{},{},{}", x, y, z);
}

std::string IntVector3::ToString() const {
    return fmt::format("({}, {}, {})", x, y, z);
}

}  // namespace lumi
