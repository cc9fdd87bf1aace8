/*
 * Plays the part of an ad network: it decides a show's or load's outcome from switches, records it
 * and posts the answer to the dispatcher. The show methods settle the result under mutex_, then
 * let Tell post the lifecycle events and Answer post the callback. Both helpers lock mutex_
 * themselves, and it is not recursive, so they must be called with it released. Callbacks and
 * listeners run from posted tasks, outside the lock.
 */
#include "platform/RecordingAds.h"

#include <algorithm>

#include "platform/PostAfterDrains.h"

namespace platform {

RecordingAds::RecordingAds(engine::Dispatcher& dispatcher) : dispatcher_(dispatcher) {}

RecordingAds::~RecordingAds() { JoinThreads(); }

bool RecordingAds::IsReady() const {
    std::lock_guard lock(mutex_);
    return ready_;
}

bool RecordingAds::IsInterstitialLoaded() const {
    std::lock_guard lock(mutex_);
    return interstitialLoaded_;
}

// When no ad is ready, the callback still gets NotReady, but nothing is recorded, no event is told
// and queued results stay for later shows. Showing does not clear ready_, so shows go on working
// until SetReady(false).
void RecordingAds::ShowRewarded(const std::string& sourceTag, ResultCallback cb) {
    Result result = Result::NotReady;
    bool failsToShow = false;
    {
        std::lock_guard lock(mutex_);
        if (ready_) {
            shown_.push_back(sourceTag);
            if (!queued_.empty()) {
                result = queued_.front();
                queued_.pop_front();
            } else {
                result = Result::Watched;
            }
            failsToShow = showFails_;
            // Overrides the result after the queue was popped, so a failing show still uses up one
            // queued result. With Watched queued and shows failing, the caller gets Failed and the
            // next show no longer finds that Watched.
            if (failsToShow) result = Result::Failed;
        }
    }
    // A queued NotReady also skips the events, although its source tag has been recorded by then.
    if (result != Result::NotReady) {
        if (failsToShow) {
            Tell(AdKind::Rewarded, AdEvent::FailedToShow);
        } else {
            Tell(AdKind::Rewarded, AdEvent::Opening);
            // Any other result, such as a queued Failed, gives Opening and Closed without Earned.
            if (result == Result::Watched) Tell(AdKind::Rewarded, AdEvent::Earned);
            Tell(AdKind::Rewarded, AdEvent::Closed);
        }
    }
    Answer(std::move(cb), result);
}

void RecordingAds::SetLifecycleListener(LifecycleListener listener) {
    std::lock_guard lock(mutex_);
    lifecycle_ = std::move(listener);
}

// The listener is copied at the time of the event, so replacing it later does not redirect events
// already posted. With no listener set, the event is dropped, not kept for one set later.
void RecordingAds::Tell(AdKind kind, AdEvent event) {
    LifecycleListener listener;
    {
        std::lock_guard lock(mutex_);
        listener = lifecycle_;
    }
    if (!listener) return;
    dispatcher_.Post([listener, kind, event] { listener(kind, event); });
}

void RecordingAds::Load(AdKind kind) {
    // Index into the two-entry arrays loadFails_ and loadRequests_, so the values of AdKind must
    // stay 0 and 1.
    const auto k = static_cast<size_t>(kind);
    bool fails = false;
    {
        std::lock_guard lock(mutex_);
        ++loadRequests_[k];
        fails = loadFails_[k];
        // A failed load leaves the flag as it was: an ad that was ready before stays ready.
        if (!fails) (kind == AdKind::Rewarded ? ready_ : interstitialLoaded_) = true;
    }
    Tell(kind, fails ? AdEvent::FailedToLoad : AdEvent::Loaded);
}

void RecordingAds::SetLoadFails(AdKind kind, bool fails) {
    std::lock_guard lock(mutex_);
    loadFails_[static_cast<size_t>(kind)] = fails;
}

void RecordingAds::SetShowFails(bool fails) {
    std::lock_guard lock(mutex_);
    showFails_ = fails;
}

int RecordingAds::loadRequests(AdKind kind) const {
    std::lock_guard lock(mutex_);
    return loadRequests_[static_cast<size_t>(kind)];
}

void RecordingAds::ShowInterstitial(ResultCallback cb) {
    Result result = Result::NotReady;
    {
        std::lock_guard lock(mutex_);
        if (interstitialLoaded_) {
            ++interstitialsShown_;
            result = Result::Watched;
        }
    }
    if (result == Result::Watched) {
        Tell(AdKind::Interstitial, AdEvent::Opening);
        Tell(AdKind::Interstitial, AdEvent::Closed);
    }
    Answer(std::move(cb), result);
}

// The switches are read once here, so changing the delay or the thread afterwards does not affect
// an answer under way.
void RecordingAds::Answer(ResultCallback cb, Result result) {
    int delay = 0;
    bool otherThread = false;
    bool repeat = false;
    {
        std::lock_guard lock(mutex_);
        delay = delay_;
        otherThread = otherThread_;
        repeat = repeat_;
    }
    // The task holds its own copies and no pointer to this object. With repeat on, both calls come
    // in the same drain, one straight after the other.
    auto task = [cb = std::move(cb), result, repeat] {
        if (!cb) return;
        cb(result);
        if (repeat) cb(result);
    };
    if (!otherThread) {
        PostAfterDrains(dispatcher_, delay, std::move(task));
        return;
    }
    std::lock_guard lock(mutex_);
    // The thread reads dispatcher_ through this, so it has to be joined before the object goes;
    // the destructor does that.
    threads_.emplace_back([this, delay, task = std::move(task)]() mutable {
        PostAfterDrains(dispatcher_, delay, std::move(task));
    });
}

// Swaps the list out and joins without the lock, so other methods are not blocked meanwhile. Once
// it returns, those answers are posted, but they still need a drain to be delivered.
void RecordingAds::JoinThreads() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        threads.swap(threads_);
    }
    for (auto& t : threads) t.join();
}

void RecordingAds::QueueResult(Result result) {
    std::lock_guard lock(mutex_);
    queued_.push_back(result);
}

void RecordingAds::SetReady(bool ready) {
    std::lock_guard lock(mutex_);
    ready_ = ready;
}

void RecordingAds::SetInterstitialLoaded(bool loaded) {
    std::lock_guard lock(mutex_);
    interstitialLoaded_ = loaded;
}

void RecordingAds::SetAnswerDelay(int drains) {
    std::lock_guard lock(mutex_);
    // A negative count is taken as 0, an ordinary post: -2 gives 0, 3 stays 3.
    delay_ = std::max(0, drains);
}

void RecordingAds::SetRepeatAnswers(bool on) {
    std::lock_guard lock(mutex_);
    repeat_ = on;
}

void RecordingAds::SetAnswerFromOtherThread(bool on) {
    std::lock_guard lock(mutex_);
    otherThread_ = on;
}

std::vector<std::string> RecordingAds::shownSources() const {
    std::lock_guard lock(mutex_);
    return shown_;
}

int RecordingAds::interstitialsShown() const {
    std::lock_guard lock(mutex_);
    return interstitialsShown_;
}

void RecordingAds::Initialize(const std::string& gameId) {
    std::lock_guard lock(mutex_);
    initializations_.push_back(gameId);
}

void RecordingAds::SetAdUnits(const std::string& rewarded, const std::string& interstitial) {
    std::lock_guard lock(mutex_);
    // Replaces the earlier pair; "a" and "b" are kept as "a|b".
    adUnits_ = rewarded + "|" + interstitial;
}

void RecordingAds::SetTestDevices(const std::vector<std::string>& deviceIds) {
    std::lock_guard lock(mutex_);
    testDevices_ = deviceIds;
}

std::vector<std::string> RecordingAds::initializations() const {
    std::lock_guard lock(mutex_);
    return initializations_;
}

std::string RecordingAds::adUnits() const {
    std::lock_guard lock(mutex_);
    return adUnits_;
}

std::vector<std::string> RecordingAds::testDevices() const {
    std::lock_guard lock(mutex_);
    return testDevices_;
}

}  // namespace platform
