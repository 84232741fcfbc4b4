/*
 * Runs a maker's work behind a command-line shell and spreads indexed jobs over threads.
 * Exceptions are the one failure channel: ParallelFor carries them from its workers to the calling
 * thread, where RunMaker can turn them into an exit code.
 */
#include "common/Maker.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

namespace lumi::content {

int RunMaker(int argc, char** argv, const std::function<void(const Folders&)>& make) {
    if (argc != 3) {
        fmt::print(stderr, "usage: {} <assets folder> <data folder>\n", argv[0]);
        return EXIT_FAILURE;
    }
    try {
        make({argv[1], argv[2]});
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "error: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto takeWork = [&] {
        // The atomic step gives every index to exactly one thread.
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                // An exception leaving a thread would end the program. No two threads share a
                // slot, so no lock is needed.
                failures[index] = std::current_exception();
            }
        }
    };

    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    std::ranges::generate(workers, [&] { return std::jthread(takeWork); });
    // Destroying a jthread joins it, so all slots are final before they are read.
    workers.clear();

    for (const auto& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

}  // namespace lumi::content
