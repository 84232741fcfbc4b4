/*
 * Splits a query text into pairs in their original order: "a=1&b&a=2&c=3" gives a=1 and c=3, the
 * set of seen keys refusing the second "a".
 */
#include "services/analytics/QueryString.h"

#include <set>

#include "engine/core/Strings.h"

namespace lumi {

ReportParameters ParseQueryString(std::string_view query) {
    ReportParameters pairs;
    std::set<std::string> keys;
    for (const std::string& piece : Split(query, '&')) {
        const auto parts = Split(piece, '=');
        if (parts.size() == 2 && keys.insert(parts[0]).second) pairs.emplace_back(parts[0], parts[1]);
    }
    return pairs;
}

}  // namespace lumi
