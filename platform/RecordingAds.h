#pragma once
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Dispatcher.h"
#include "platform/RewardedAds.h"

namespace platform {

// Ads fake: every video is watched at once unless results were queued; can answer from another
// thread, as real networks do, to prove the answer is carried over to the main thread.
class RecordingAds : public RewardedAds {
public:
    explicit RecordingAds(engine::Dispatcher& dispatcher);
    ~RecordingAds() override;
    RecordingAds(const RecordingAds&) = delete;
    RecordingAds& operator=(const RecordingAds&) = delete;

    bool IsReady() const override;
    void ShowRewarded(const std::string& sourceTag, ResultCallback cb) override;
    bool IsInterstitialLoaded() const override;
    void ShowInterstitial(ResultCallback cb) override;

    // Results of the next videos, in order; then Watched again.
    void QueueResult(Result result);
    void SetReady(bool ready);
    void SetInterstitialLoaded(bool loaded);
    void SetAnswerDelay(int drains);
    void SetAnswerFromOtherThread(bool on);
    // Every answer is delivered twice, as a network that repeats its completion callback does.
    void SetRepeatAnswers(bool on);
    // Waits for answers still being posted from other threads.
    void JoinThreads();

    std::vector<std::string> shownSources() const;
    int interstitialsShown() const;

    // The lifecycle: loads answer Loaded (the ad is then ready) or FailedToLoad while loads fail;
    // a shown rewarded ad tells Opening, then Earned when watched, then Closed, or FailedToShow
    // (and the result Failed) while shows fail; an interstitial tells Opening and Closed.
    void SetLifecycleListener(LifecycleListener listener) override;
    void Load(AdKind kind) override;
    void SetLoadFails(AdKind kind, bool fails);
    void SetShowFails(bool fails);
    int loadRequests(AdKind kind) const;

    // Start-up, recorded: the game ids the service was started with, in order, and the latest units
    // and test devices (units as "rewarded|interstitial").
    void Initialize(const std::string& gameId) override;
    void SetAdUnits(const std::string& rewarded, const std::string& interstitial) override;
    void SetTestDevices(const std::vector<std::string>& deviceIds) override;
    std::vector<std::string> initializations() const;
    std::string adUnits() const;
    std::vector<std::string> testDevices() const;

private:
    void Answer(ResultCallback cb, Result result);

    engine::Dispatcher& dispatcher_;
    mutable std::mutex mutex_;
    std::deque<Result> queued_;
    bool ready_ = true;
    bool interstitialLoaded_ = true;
    int delay_ = 0;
    bool otherThread_ = false;
    bool repeat_ = false;
    std::vector<std::string> shown_;
    int interstitialsShown_ = 0;
    std::vector<std::thread> threads_;
    LifecycleListener lifecycle_;
    bool loadFails_[2] = {false, false};
    bool showFails_ = false;
    int loadRequests_[2] = {0, 0};
    std::vector<std::string> initializations_;
    std::string adUnits_;
    std::vector<std::string> testDevices_;
    void Tell(AdKind kind, AdEvent event);
};

}  // namespace platform
