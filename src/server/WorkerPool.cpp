#include "server/WorkerPool.h"

#include <system_error>

#include "engine/core/Log.h"

namespace lumi::server {
namespace {

/// How long a worker beyond the first waits for work before it ends.
constexpr auto kIdleEnd = std::chrono::seconds(2);

}  // namespace

WorkerPool::WorkerPool(std::size_t most) : m_Most(std::max<std::size_t>(most, 1)) {
    const std::lock_guard lock(m_Mutex);
    Start();
}

// Under the lock, which the new worker waits for before it looks at its place.
void WorkerPool::Start() {
    const auto self = m_Workers.emplace(m_Workers.end());
    try {
        *self = std::thread(&WorkerPool::Work, this, self);
    } catch (...) {
        m_Workers.erase(self);
        throw;
    }
}

void WorkerPool::Enqueue(std::function<void()> job) {
    const std::lock_guard lock(m_Mutex);
    JoinEnded();
    m_Jobs.push_back(std::move(job));
    m_Woken.notify_one();
    if (m_Jobs.size() <= m_Idle || m_Workers.size() >= m_Most) return;
    try {
        Start();
    } catch (const std::system_error& error) {
        LogWarning("The server has {} workers and cannot start another: {}", m_Workers.size(), error.what());
    }
}

void WorkerPool::Shutdown() {
    std::unique_lock lock(m_Mutex);
    if (m_IsShutDown) return;
    m_IsShutDown = true;
    m_Woken.notify_all();
    while (!m_Workers.empty()) {
        std::thread worker = std::move(m_Workers.front());
        m_Workers.pop_front();
        lock.unlock();
        worker.join();
        lock.lock();
    }
    JoinEnded();
}

void WorkerPool::JoinEnded() {
    // Each has left its work and needs the lock no more.
    for (std::thread& worker : m_Ended) worker.join();
    m_Ended.clear();
}

void WorkerPool::Work(Workers::iterator self) {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        ++m_Idle;
        const bool isWoken = m_Woken.wait_for(lock, kIdleEnd, [this] { return !m_Jobs.empty() || m_IsShutDown; });
        --m_Idle;
        if (m_IsShutDown && m_Jobs.empty()) return;
        if (!isWoken && m_Workers.size() > 1 && !m_IsShutDown) {
            m_Ended.push_back(std::move(*self));
            m_Workers.erase(self);
            return;
        }
        if (m_Jobs.empty()) continue;
        std::function<void()> job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace lumi::server
