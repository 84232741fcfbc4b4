/*
 * Callers append tasks under the mutex, and one worker thread takes them from the front.
 */
#include "data/database/TaskQueue.h"

namespace lumi {

TaskQueue::TaskQueue() : m_Worker([this](const std::stop_token& stop) { Work(stop); }) {}

std::future<void> TaskQueue::RunAsync(std::function<void()> action) {
    std::unique_lock lock(m_Mutex);
    auto result = m_Tasks.emplace_back(std::move(action)).get_future();
    lock.unlock();
    m_Changed.notify_one();
    return result;
}

std::future<void> TaskQueue::RunSync(std::function<void()> action) {
    // Waiting on the worker itself would never end, because the worker is the thread that has to
    // run the task.
    if (std::this_thread::get_id() == m_Worker.get_id()) {
        std::packaged_task<void()> task(std::move(action));
        task();
        return task.get_future();
    }
    auto result = RunAsync(std::move(action));
    result.wait();
    return result;
}

void TaskQueue::Work(const std::stop_token& stop) {
    std::unique_lock lock(m_Mutex);
    // After a stop request this still returns true while tasks remain, so the queue is emptied
    // before the thread ends.
    while (m_Changed.wait(lock, stop, [this] { return !m_Tasks.empty(); })) {
        auto task = std::move(m_Tasks.front());
        m_Tasks.pop_front();
        // Unlocked during the task, so that others, and the task itself, can add more.
        lock.unlock();
        task();
        lock.lock();
    }
}

}  // namespace lumi
