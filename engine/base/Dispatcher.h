#pragma once
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

// The one queue through which every asynchronous answer (backend, ads, clock, notifications)
// reaches the main thread. Post() may be called from any thread; Drain() runs on the main thread
// once per frame, before the components' updates, so handlers never run off the main thread.
class Dispatcher {
public:
    using Task = std::function<void()>;

    void Post(Task task);
    // Runs what was queued before the call; tasks posted while draining wait for the next drain,
    // so a handler that posts again cannot starve the frame.
    int Drain();
    bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::deque<Task> queue_;
};

}  // namespace engine
