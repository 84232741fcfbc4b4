/*
 * Parses text to JSON and reads single members out as text.
 */
#include "services/ForeignJson.h"

#include "frame/util/JsonUtil.h"

namespace lumi {

ForeignJson ParseForeignJson(std::string_view text) {
    return JsonUtil::ParseBounded(text);
}

std::optional<std::string> MemberText(const ForeignJson& object, const char* key) {
    const auto member = object.find(key);
    if (member == object.end() || member->is_null()) return std::nullopt;
    // dump() would put quotes round a string, so strings are taken as they are; the number 5 gives
    // "5".
    return member->is_string() ? member->get<std::string>() : member->dump();
}

}  // namespace lumi
