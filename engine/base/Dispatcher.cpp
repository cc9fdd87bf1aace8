/*
 * Swaps the queue out under the lock and runs the tasks unlocked, so a task may itself call Post
 * without deadlocking.
 */
#include "engine/base/Dispatcher.h"

namespace engine {

void Dispatcher::Post(Task task) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(task));
}

int Dispatcher::Drain() {
    std::deque<Task> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    int ran = 0;
    for (auto& task : batch) {
        if (task) task();
        // Empty tasks are counted too, though not called.
        ++ran;
    }
    return ran;
}

bool Dispatcher::Empty() const {
    std::lock_guard lock(mutex_);
    return queue_.empty();
}

}  // namespace engine
