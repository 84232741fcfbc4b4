#include "frame/util/JsonUtil.h"

#include <fstream>

namespace lumi::JsonUtil {
namespace {

constexpr int kMaxDepth = 64;

}  // namespace

Json ParseBounded(std::string_view text) {
    const auto refuseDeep = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) throw std::length_error("nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, refuseDeep);
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool WriteJsonStrToFile(const std::filesystem::path& path, std::string_view json) {
    return static_cast<bool>(std::ofstream(path, std::ios::binary) << json << std::flush);
}

}  // namespace lumi::JsonUtil
