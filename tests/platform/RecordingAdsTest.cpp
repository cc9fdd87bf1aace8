#include <thread>

#include <gtest/gtest.h>

#include "platform/RecordingAds.h"

using platform::RecordingAds;
using Result = platform::RewardedAds::Result;

TEST(RecordingAds, WatchedByDefaultThenScriptedResults) {
    engine::Dispatcher d;
    RecordingAds ads(d);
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
    std::thread::id ranOn;
    int calls = 0;
    ads.ShowRewarded("Worldmap_LightHouse", [&](Result r) {
        ranOn = std::this_thread::get_id();
        ++calls;
        EXPECT_EQ(r, Result::Watched);
    });
    ads.JoinThreads();  // the network thread has posted by now
    EXPECT_EQ(calls, 0);
    d.Drain();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(RecordingAds, InterstitialAndLateAnswer) {
    engine::Dispatcher d;
    RecordingAds ads(d);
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
    EXPECT_EQ(results, (std::vector<Result>{Result::Skipped, Result::Skipped, Result::Watched, Result::Watched}));
    EXPECT_EQ(ads.shownSources().size(), 2u);  // still two videos
    ads.SetRepeatAnswers(false);
    results.clear();
    ads.ShowRewarded("Ville_pickRefresh", cb);
    d.Drain();
    EXPECT_EQ(results, (std::vector<Result>{Result::Watched}));
}
