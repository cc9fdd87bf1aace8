/*
 * Keeps a settable time behind a mutex in a shared State block, so that Set, Advance and the
 * functions returned by Source work on one value, also across threads.
 */
#include "engine/services/FakeClockSource.h"

#include <cmath>

namespace engine {

FakeClockSource::FakeClockSource(TimePoint start) : state_(std::make_shared<State>()) { state_->now = start; }

void FakeClockSource::Set(TimePoint time) {
    std::lock_guard lock(state_->mutex);
    state_->now = time;
}

void FakeClockSource::Advance(std::chrono::system_clock::duration by) {
    std::lock_guard lock(state_->mutex);
    state_->now += by;
}

void FakeClockSource::AdvanceSeconds(double seconds) {
    auto by = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(seconds));
    // Takes no lock itself: Advance locks the same std::mutex, which a thread must not lock twice.
    Advance(by);
}

FakeClockSource::TimePoint FakeClockSource::Now() const {
    std::lock_guard lock(state_->mutex);
    return state_->now;
}

std::function<FakeClockSource::TimePoint()> FakeClockSource::Source() const {
    std::shared_ptr<State> state = state_;
    return [state] {
        std::lock_guard lock(state->mutex);
        return state->now;
    };
}

}  // namespace engine
