#include "services/ForeignJson.h"

namespace lumi {
namespace {

constexpr int kMaxDepth = 64;

}  // namespace

ForeignJson ParseForeignJson(std::string_view text) {
    const auto refuseDeep = [](int depth, ForeignJson::parse_event_t, ForeignJson&) {
        if (depth > kMaxDepth) throw std::length_error("nested too deeply");
        return true;
    };
    try {
        return ForeignJson::parse(text, refuseDeep);
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::optional<std::string> MemberText(const ForeignJson& object, const char* key) {
    const auto member = object.find(key);
    if (member == object.end() || member->is_null()) return std::nullopt;
    return member->is_string() ? member->get<std::string>() : member->dump();
}

}  // namespace lumi
