/*
 * Scripts the outcomes of a RecordingAds and checks what its callbacks and counters report.
 * Results queued beforehand are used one for each ad shown, and Watched is the answer once the
 * queue is empty. Answers run when the dispatcher is drained, so the tests show ads, drain, then
 * read what the callbacks stored. Other switches change readiness, delay, the answering thread,
 * repetition and load or show failures.
 */
#include <thread>

#include <gtest/gtest.h>

#include "platform/RecordingAds.h"

using platform::RecordingAds;
using Result = platform::RewardedAds::Result;

TEST(RecordingAds, WatchedByDefaultThenScriptedResults) {
    engine::Dispatcher d;
    RecordingAds ads(d);
    // Taken in queue order: the first show gets Skipped, the second Failed, and the third finds
    // the queue empty and gets Watched.
    ads.QueueResult(Result::Skipped);
    ads.QueueResult(Result::Failed);
    std::vector<Result> results;
    auto cb = [&](Result r) { results.push_back(r); };
    ads.ShowRewarded("Shop_FreeGold", cb);
    ads.ShowRewarded("Shop_FreeLava", cb);
    ads.ShowRewarded("TodoList_Add", cb);
    EXPECT_TRUE(results.empty());
    d.Drain();
    EXPECT_EQ(results, (std::vector<Result>{Result::Skipped, Result::Failed, Result::Watched}));
    EXPECT_EQ(ads.shownSources(),
              (std::vector<std::string>{"Shop_FreeGold", "Shop_FreeLava", "TodoList_Add"}));
}

TEST(RecordingAds, NotReadyShowsNothing) {
    engine::Dispatcher d;
    RecordingAds ads(d);
    ads.SetReady(false);
    ads.SetInterstitialLoaded(false);
    ads.QueueResult(Result::Skipped);
    std::vector<Result> results;
    auto cb = [&](Result r) { results.push_back(r); };
    ads.ShowRewarded("Ville_pickRefresh", cb);
    ads.ShowInterstitial(cb);
    d.Drain();
    EXPECT_EQ(results, (std::vector<Result>{Result::NotReady, Result::NotReady}));
    EXPECT_TRUE(ads.shownSources().empty());
    EXPECT_EQ(ads.interstitialsShown(), 0);
    // The queued result was not used up by the refused request.
    ads.SetReady(true);
    ads.ShowRewarded("Ville_pickRefresh", cb);
    d.Drain();
    EXPECT_EQ(results.back(), Result::Skipped);
}

TEST(RecordingAds, AnswerFromAnotherThreadRunsOnTheDrainingThread) {
    engine::Dispatcher d;
    RecordingAds ads(d);
    ads.SetAnswerFromOtherThread(true);
    // A default-made id equals no running thread, so the last check can pass only if the callback
    // ran and stored an id.
    std::thread::id ranOn;
    int calls = 0;
    ads.ShowRewarded("Worldmap_LightHouse", [&](Result r) {
        ranOn = std::this_thread::get_id();
        ++calls;
        EXPECT_EQ(r, Result::Watched);
    });
    // Without the join, Drain could run before the other thread has posted, and the count below
    // would depend on timing.
    ads.JoinThreads();  // the network thread has posted by now
    EXPECT_EQ(calls, 0);
    d.Drain();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(RecordingAds, InterstitialAndLateAnswer) {
    engine::Dispatcher d;
    RecordingAds ads(d);
    // A delay of 1 lets one drain pass without an answer; the second delivers it.
    ads.SetAnswerDelay(1);
    std::optional<Result> result;
    ads.ShowInterstitial([&](Result r) { result = r; });
    d.Drain();
    EXPECT_FALSE(result);
    d.Drain();
    EXPECT_EQ(result, Result::Watched);
    EXPECT_EQ(ads.interstitialsShown(), 1);
}

TEST(RecordingAds, RepeatedAnswersModelANetworkThatCallsBackTwice) {
    engine::Dispatcher d;
    RecordingAds ads(d);
    ads.SetRepeatAnswers(true);
    ads.QueueResult(Result::Skipped);
    std::vector<Result> results;
    auto cb = [&](Result r) { results.push_back(r); };
    ads.ShowRewarded("Ville_pickRefresh", cb);
    ads.ShowRewarded("Ville_pickRefresh", cb);
    d.Drain();
    // Each answer comes twice in a row, but the queued Skipped serves one show only: the first ad
    // gives Skipped, Skipped and the second Watched, Watched.
    EXPECT_EQ(results, (std::vector<Result>{Result::Skipped, Result::Skipped, Result::Watched, Result::Watched}));
    EXPECT_EQ(ads.shownSources().size(), 2u);  // still two videos
    ads.SetRepeatAnswers(false);
    results.clear();
    ads.ShowRewarded("Ville_pickRefresh", cb);
    d.Drain();
    EXPECT_EQ(results, (std::vector<Result>{Result::Watched}));
}

// The backfill ad's life: loads answer loaded or failed-to-load; a shown ad tells opening, earned
// (only when watched) and closed, or failed-to-show with a failed result while shows fail.
TEST(RecordingAds, LifecycleOfLoadsAndShows) {
    using Kind = platform::RewardedAds::AdKind;
    using Event = platform::RewardedAds::AdEvent;
    engine::Dispatcher d;
    RecordingAds ads(d);
    std::vector<std::string> log;
    ads.SetLifecycleListener([&](Kind k, Event e) {
        // Indexed by the numeric value of the event, so this list has to keep the order of
        // AdEvent; an event added in the middle of the enum would shift the names after it.
        const char* names[] = {"loaded", "failedToLoad", "opening", "failedToShow", "earned", "closed"};
        log.push_back(std::string(k == Kind::Rewarded ? "R:" : "I:") + names[static_cast<int>(e)]);
    });
    ads.SetReady(false);
    ads.SetInterstitialLoaded(false);
    ads.SetLoadFails(Kind::Interstitial, true);
    ads.Load(Kind::Rewarded);
    ads.Load(Kind::Interstitial);
    // Load changes readiness before any drain, and the failed interstitial load leaves that kind
    // not loaded.
    EXPECT_TRUE(ads.IsReady());
    EXPECT_FALSE(ads.IsInterstitialLoaded());
    std::vector<Result> results;
    auto cb = [&](Result r) { results.push_back(r); };
    ads.QueueResult(Result::Skipped);
    ads.ShowRewarded("a", cb);
    ads.ShowRewarded("b", cb);
    // Set before the drain, yet it touches only the third show, because the outcome is fixed when
    // the ad is shown. "a" takes the queued Skipped and so logs no "earned", "b" is Watched and
    // logs it, and "c" logs only "failedToShow".
    ads.SetShowFails(true);
    ads.ShowRewarded("c", cb);
    d.Drain();
    EXPECT_EQ(log, (std::vector<std::string>{"R:loaded", "I:failedToLoad", "R:opening", "R:closed", "R:opening",
                                             "R:earned", "R:closed", "R:failedToShow"}));
    EXPECT_EQ(results, (std::vector<Result>{Result::Skipped, Result::Watched, Result::Failed}));
    EXPECT_EQ(ads.loadRequests(Kind::Rewarded), 1);
    // A failed load counts as a request too, and showing ads adds none.
    EXPECT_EQ(ads.loadRequests(Kind::Interstitial), 1);
}
