#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace lumi {

/// Runs tasks one after the other, in the order given, on a thread of its own. What a task throws stays in its future.
/// Destroying the queue waits for the tasks already given.
class TaskQueue {
public:
    TaskQueue();

    std::future<void> RunAsync(std::function<void()> action);
    /// Returns once the action has run. Called from a task of this queue, it runs the action at once.
    std::future<void> RunSync(std::function<void()> action);

private:
    void Work(const std::stop_token& stop);

    std::mutex m_Mutex;
    std::condition_variable_any m_Changed;
    std::deque<std::packaged_task<void()>> m_Tasks;
    /// Last, so that it ends before what it uses.
    std::jthread m_Worker;
};

}  // namespace lumi
