#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/base/Dispatcher.h"

namespace platform {

// Work that waits on the network, run on one worker thread in the order it was asked for.
// Each piece of work returns what to do with its answer on the main thread; that runs through
// the dispatcher at the first drain, `delay` drains after the call at the earliest, where the
// work has finished. The place in the dispatcher's queue is taken when the call is made, so
// answers reach the game in the order a service in the same process would give them.
class OrderedCalls {
public:
    using Work = std::function<std::function<void()>()>;

    explicit OrderedCalls(engine::Dispatcher& dispatcher);
    // Work not started yet is dropped, work under way is finished first; answers not
    // delivered yet are dropped.
    ~OrderedCalls();
    OrderedCalls(const OrderedCalls&) = delete;
    OrderedCalls& operator=(const OrderedCalls&) = delete;

    void Submit(Work work, int delay = 0);
    // True once every piece of work asked for so far has finished (its answer waits in the
    // dispatcher, or was delivered); false when the deadline came first.
    bool AwaitAnswered(std::chrono::steady_clock::time_point deadline) const;

private:
    struct Slot {
        std::mutex mutex;
        bool done = false;
        std::function<void()> deliver;
    };
    struct Job {
        Work work;
        std::shared_ptr<Slot> slot;
    };
    void Poll(std::shared_ptr<Slot> slot, int delay);
    void Loop();

    engine::Dispatcher& dispatcher_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<Job> queue_;
    int outstanding_ = 0;
    bool stopping_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::thread worker_;
};

}  // namespace platform
