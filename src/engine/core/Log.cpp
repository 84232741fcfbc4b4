/*
 * Sends log lines to one shared spdlog logger and keeps copies of errors until TakeLoggedErrors
 * collects them under the same mutex.
 */
#include "engine/core/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <utility>

namespace lumi {
namespace {

constexpr std::size_t kMostKeptErrors = 200;

std::mutex errorsMutex;
std::vector<std::string> errors;

spdlog::logger& Logger() {
    static const auto logger = [] {
        spdlog::cfg::load_env_levels();
        auto made = spdlog::stderr_logger_mt("lumivane");
        made->set_pattern("%T %l: %v");
        return made;
    }();
    return *logger;
}

}  // namespace

void WriteLog(LogLevel level, std::string text) {
    // Indexed by LogLevel, so the order must match that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::warn, spdlog::level::err};
    // Passed as an argument, so braces in the text are not read as a format.
    Logger().log(kLevels[static_cast<int>(level)], "{}", text);
    if (level != LogLevel::Error) return;
    const std::scoped_lock lock(errorsMutex);
    // Once full, later errors are still written but not kept.
    if (errors.size() < kMostKeptErrors) errors.push_back(std::move(text));
}

std::vector<std::string> TakeLoggedErrors() {
    const std::scoped_lock lock(errorsMutex);
    return std::exchange(errors, {});
}

}  // namespace lumi
