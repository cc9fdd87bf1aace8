#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

namespace engine {

// A clock that moves only when told: tests and the headless runner hand Source() to the clock
// service and then Set or Advance it. Copies share the same time, and the source stays valid
// after this object is gone.
class FakeClockSource {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    explicit FakeClockSource(TimePoint start = TimePoint{});

    void Set(TimePoint time);
    void Advance(std::chrono::system_clock::duration by);
    void AdvanceSeconds(double seconds);
    TimePoint Now() const;
    std::function<TimePoint()> Source() const;

private:
    struct State {
        mutable std::mutex mutex;
        TimePoint now;
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
