#include "server/WorkerPool.h"

#include <system_error>

#include "engine/core/Log.h"

namespace lumi::server {

WorkerPool::WorkerPool(std::size_t most) : m_Most(std::max<std::size_t>(most, 1)) {
    m_Workers.emplace_back(&WorkerPool::Work, this);
}

void WorkerPool::Enqueue(std::function<void()> job) {
    const std::lock_guard lock(m_Mutex);
    m_Jobs.push_back(std::move(job));
    m_Woken.notify_one();
    if (m_Jobs.size() <= m_Idle || m_Workers.size() >= m_Most) return;
    try {
        m_Workers.emplace_back(&WorkerPool::Work, this);
    } catch (const std::system_error& error) {
        LogWarning("The server has {} workers and cannot start another: {}", m_Workers.size(), error.what());
    }
}

void WorkerPool::Shutdown() {
    {
        const std::lock_guard lock(m_Mutex);
        if (m_IsShutDown) return;
        m_IsShutDown = true;
    }
    m_Woken.notify_all();
    for (std::thread& worker : m_Workers) worker.join();
}

void WorkerPool::Work() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        ++m_Idle;
        m_Woken.wait(lock, [this] { return !m_Jobs.empty() || m_IsShutDown; });
        --m_Idle;
        if (m_Jobs.empty()) return;
        std::function<void()> job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace lumi::server
