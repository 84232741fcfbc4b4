#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <stdexcept>

namespace lumi::content {

/// Where a maker reads its hand-written sources and where it puts the game's data.
struct Folders {
    std::filesystem::path assets;
    std::filesystem::path data;
};

/// The whole of a maker's `main`: reads the two folders from the command line, runs `make`, and turns a failure into
/// a message and an exit code that stop the build.
int RunMaker(int argc, char** argv, const std::function<void(const Folders&)>& make);

/// Stops the maker with a message.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Calls `work` for 0 to `count` - 1 on all cores. Of several failures, that of the lowest index is passed on.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace lumi::content
