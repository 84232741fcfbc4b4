#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace lumi::server {

/// The server's workers, each serving one whole request at a time. A worker is made when a request finds none free,
/// up to a most, and kept for later requests, so that a quiet server holds no more threads than it once needed. One is
/// made with the pool; when another cannot be started, the request waits for one of those there are.
class WorkerPool {
public:
    /// Throws when not even the first worker can be started.
    explicit WorkerPool(std::size_t most);
    ~WorkerPool() { Shutdown(); }

    void Enqueue(std::function<void()> job);
    /// Lets the workers finish what is queued, and joins them.
    void Shutdown();

private:
    void Work();

    const std::size_t m_Most;
    std::mutex m_Mutex;
    std::condition_variable m_Woken;
    std::deque<std::function<void()>> m_Jobs;
    std::vector<std::thread> m_Workers;
    std::size_t m_Idle = 0;
    bool m_IsShutDown = false;
};

}  // namespace lumi::server
