#include "frame/util/JsonUtil.h"

#include <fstream>

namespace lumi::JsonUtil {

bool WriteJsonStrToFile(const std::filesystem::path& path, std::string_view json) {
    return static_cast<bool>(std::ofstream(path, std::ios::binary) << json << std::flush);
}

}  // namespace lumi::JsonUtil
