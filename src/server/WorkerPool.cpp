#include "server/WorkerPool.h"

namespace lumi::server {

void WorkerPool::enqueue(std::function<void()> job) {
    const std::lock_guard lock(m_Mutex);
    m_Jobs.push_back(std::move(job));
    if (m_Jobs.size() > m_Idle && m_Workers.size() < m_Most) {
        m_Workers.emplace_back(&WorkerPool::Work, this);
    } else {
        m_Woken.notify_one();
    }
}

void WorkerPool::shutdown() {
    {
        const std::lock_guard lock(m_Mutex);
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
