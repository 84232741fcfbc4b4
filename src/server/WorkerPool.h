#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace lumi::server {

/// The server's workers, each serving one whole request at a time. A worker is made when a request finds none free,
/// up to a most, and ends after a while without work, so that a quiet server holds only the one made with the pool.
/// When another cannot be started, the request waits for one of those there are.
class WorkerPool {
public:
    /// Throws when not even the first worker can be started.
    explicit WorkerPool(std::size_t most);
    ~WorkerPool() { Shutdown(); }

    void Enqueue(std::function<void()> job);
    /// Lets the workers finish what is queued, and joins them.
    void Shutdown();

private:
    using Workers = std::list<std::thread>;

    void Start();
    void Work(Workers::iterator self);
    /// Joins the workers that have ended.
    void JoinEnded();

    const std::size_t m_Most;
    std::mutex m_Mutex;
    std::condition_variable m_Woken;
    std::deque<std::function<void()>> m_Jobs;
    Workers m_Workers;
    std::vector<std::thread> m_Ended;
    std::size_t m_Idle = 0;
    bool m_IsShutDown = false;
};

}  // namespace lumi::server
