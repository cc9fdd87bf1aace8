/*
 * Runs blocking work on one worker thread and hands its result back through the dispatcher. Submit
 * shares a Slot between the queued job and a polling task; Loop fills the slot, and Poll re-posts
 * itself until it finds it filled. mutex_ guards the queue, the counter and the stop flag, while a
 * slot has its own mutex.
 */
#include "platform/OrderedCalls.h"

#include "engine/base/Log.h"
#include "platform/PostAfterDrains.h"

namespace platform {

OrderedCalls::OrderedCalls(engine::Dispatcher& dispatcher)
    : dispatcher_(dispatcher), worker_([this] { Loop(); }) {}

OrderedCalls::~OrderedCalls() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss it between testing its condition and
        // starting to wait.
        stopping_ = true;
        queue_.clear();
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void OrderedCalls::Submit(Work work, int delay) {
    auto slot = std::make_shared<Slot>();
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({std::move(work), slot});
        ++outstanding_;
    }
    changed_.notify_all();
    Poll(std::move(slot), delay);
}

void OrderedCalls::Poll(std::shared_ptr<Slot> slot, int delay) {
    std::weak_ptr<int> alive = alive_;
    PostAfterDrains(dispatcher_, delay, [this, alive, slot] {
        // Tested before any member is used: alive_ dies with the object, while tasks already
        // posted stay in the dispatcher.
        if (alive.expired()) return;
        std::function<void()> deliver;
        {
            std::lock_guard lock(slot->mutex);
            if (!slot->done) {
                Poll(slot, 0);  // not in yet: look again at the next drain
                return;
            }
            deliver = std::move(slot->deliver);
        }
        if (deliver) deliver();
    });
}

bool OrderedCalls::AwaitAnswered(std::chrono::steady_clock::time_point deadline) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_until(lock, deadline, [this] { return outstanding_ == 0; });
}

void OrderedCalls::Loop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        std::function<void()> deliver;
        try {
            deliver = job.work();
        } catch (const std::exception& e) {
            engine::Log::Error("a call to an outside service failed: {}", e.what());
        }
        {
            // After a caught exception deliver is empty, yet the slot is still marked done;
            // otherwise Poll would re-post for ever.
            std::lock_guard lock(job.slot->mutex);
            job.slot->deliver = std::move(deliver);
            job.slot->done = true;
        }
        {
            // Counted down after the slot is filled, so when AwaitAnswered sees 0 the next poll of
            // a slot finds its answer.
            std::lock_guard lock(mutex_);
            --outstanding_;
        }
        changed_.notify_all();
    }
}

}  // namespace platform
