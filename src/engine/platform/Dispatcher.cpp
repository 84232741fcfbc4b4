/*
 * Queues jobs under a mutex and runs the due ones on the thread that calls `Poll`.
 */
#include "engine/platform/Dispatcher.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace lumi {

void Dispatcher::Post(std::function<void()> work, float delay) {
    const std::scoped_lock lock(m_Mutex);
    m_Jobs.push_back({std::move(work), delay});
}

void Dispatcher::Poll() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(m_Mutex);
        for (Job& job : m_Jobs) {
            job.delay -= Time::Delta();
            if (job.delay <= 0) due.push_back(std::move(job.work));
        }
        std::erase_if(m_Jobs, [](const Job& job) { return job.delay <= 0; });
    }
    // Run after the lock is released, so that a job may call `Post` itself; what it posts waits
    // for a later `Poll`.
    for (const auto& work : due) Guarded(work);
}

}  // namespace lumi
