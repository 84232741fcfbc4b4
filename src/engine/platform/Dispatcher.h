#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace lumi {

/// Carries work from any thread to the main one. Get it from the run on the main thread, and hand it to the workers.
class Dispatcher {
public:
    bool OnMainThread() const { return std::this_thread::get_id() == m_MainThread; }

    /// Any thread may post. The work runs in a later `Poll`, once `delay` seconds of game time have passed.
    void Post(std::function<void()> work, float delay = 0);
    /// Once a frame.
    void Poll();

private:
    struct Job {
        std::function<void()> work;
        float delay;
    };

    const std::thread::id m_MainThread = std::this_thread::get_id();
    std::mutex m_Mutex;
    std::vector<Job> m_Jobs;
};

}  // namespace lumi
