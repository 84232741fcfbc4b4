#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace lumi::server {

/// The server's workers, one for each connection being served. A worker is made when a connection finds none free, up
/// to a most, and kept for later connections: slow clients hold only the workers they take, while the others get
/// fresh ones, and a quiet server holds no more threads than it once needed.
class WorkerPool : public httplib::TaskQueue {
public:
    explicit WorkerPool(std::size_t most) : m_Most(most) {}

    void enqueue(std::function<void()> job) override;
    /// Lets the workers finish what is queued, and joins them.
    void shutdown() override;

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
