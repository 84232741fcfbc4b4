#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <vector>

namespace lumi {

enum class LogLevel { Debug, Warning, Error };

/// Writes one line to standard error. Debug lines show only when `SPDLOG_LEVEL=debug` is set. Any thread may log.
void WriteLog(LogLevel level, std::string text);

/// The errors logged since the last call, oldest first.
std::vector<std::string> TakeLoggedErrors();

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs game code on the engine's behalf: a failure is logged and ends that call alone, never the frame.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        WriteLog(LogLevel::Error, error.what());
    }
}

}  // namespace lumi
