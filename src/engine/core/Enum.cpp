/*
 * Cuts an enum's stringized member list into names.
 */
#include "engine/core/Enum.h"

namespace lumi {

std::vector<std::string> SplitMemberNames(std::string_view list) {
    constexpr std::string_view kSeparators = ", ";
    std::vector<std::string> names;
    for (auto begin = list.find_first_not_of(kSeparators); begin != list.npos;) {
        const auto end = list.find_first_of(kSeparators, begin);
        names.emplace_back(list.substr(begin, end - begin));
        // After the last name `end` is npos, the search from there finds nothing, and the loop
        // ends.
        begin = list.find_first_not_of(kSeparators, end);
    }
    return names;
}

}  // namespace lumi
