// Rewarded videos: the network choice, the pick box's reward and its paying once.
#include <gtest/gtest.h>

#include <algorithm>

#include "../RecordingAnalytics.h"
#include "../village/VillageFixture.h"
#include "core/PopupManager.h"
#include "engine/base/Random.h"
#include "engine/services/ClockService.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "missions/ToDoListManager.h"
#include "platform/Attribution.h"
#include "platform/RecordingAds.h"
#include "services/AdmobManager.h"
#include "services/AdsManager.h"
#include "services/Firebase_Events.h"

namespace {

using Result = platform::RewardedAds::Result;

class RecordingAttribution : public platform::Attribution {
public:
    std::vector<std::string> tokens;
    void TrackEvent(const std::string& token) override { tokens.push_back(token); }
};

class SwitchableDevice : public FakeDevice {
public:
    bool online = true;
    Reachability GetReachability() const override { return online ? Reachability::Carrier : Reachability::None; }
};

}  // namespace

class AdsManagerTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        Frames(1);  // the start-up runs before the test's state is set
        auto analytics = std::make_unique<RecordingAnalytics>();
        analytics_ = analytics.get();
        platform_.analytics = std::move(analytics);
        auto attribution = std::make_unique<RecordingAttribution>();
        attribution_ = attribution.get();
        platform_.attribution = std::move(attribution);
        auto device = std::make_unique<SwitchableDevice>();
        online_ = device.get();
        platform_.device = std::move(device);
        auto primary = std::make_unique<platform::RecordingAds>(engine_->dispatcher());
        primary_ = primary.get();
        platform_.ads = std::move(primary);
        auto backfill = std::make_unique<platform::RecordingAds>(engine_->dispatcher());
        backfill_ = backfill.get();
        platform_.backfillAds = std::move(backfill);

        auto* events = engine::GameObject::Create("Firebase");
        events->AddComponent<Firebase_Events>();
        gm_->obj_FirebaseEvent = events;
        gm_->stepTutorial = 100;
        gm_->totalLevel = 1;
        gm_->reachedLevel_VilleU1 = 1;

        v = MakeVillage();
        v->Unlock_NewBuildings();
        auto* layer = engine::GameObject::Create("Canvas_Popup");
        auto* popups = layer->AddComponent<PopupManager>();
        popups->modal_alertMessage = engine::GameObject::Create("alert");
        alertText = engine::GameObject::Create("alertText")->AddComponent<engine::Text>();
        popups->txt_alertMessage = alertText;
        v->obj_popupManager = layer;
        engine::Random::Shared().Seed(9);
        v->RefreshPickbox();

        auto* holder = engine::GameObject::Create("Ads");
        ads = holder->AddComponent<AdsManager>();
        admob = holder->AddComponent<AdmobManager>();
    }
    void TearDown() override {
        engine::TweenManager::Instance().KillAll();
        VillageFixture::TearDown();
    }

    int Rewards() const {
        return static_cast<int>(std::count_if(analytics_->events.begin(), analytics_->events.end(),
                                              [](const auto& e) { return e.first == "Ads_pickRefresh_comp"; }));
    }
    int Events(const std::string& name) const {
        return static_cast<int>(std::count_if(analytics_->events.begin(), analytics_->events.end(),
                                              [&](const auto& e) { return e.first == name; }));
    }
    int Tokens(const char* token) const {
        return static_cast<int>(std::count(attribution_->tokens.begin(), attribution_->tokens.end(), token));
    }
    // Enough frames for the answers to arrive and the tap guard to clear.
    void Settle() { Frames(10, 0.05f); }

    System_VilleU1* v = nullptr;
    AdsManager* ads = nullptr;
    AdmobManager* admob = nullptr;
    engine::Text* alertText = nullptr;
    RecordingAnalytics* analytics_ = nullptr;
    RecordingAttribution* attribution_ = nullptr;
    SwitchableDevice* online_ = nullptr;
    platform::RecordingAds* primary_ = nullptr;
    platform::RecordingAds* backfill_ = nullptr;
};

TEST_F(AdsManagerTest, TheNetworkIsChosenByTheWeights) {
    struct Case {
        int primary, backfill;
    };
    for (const Case& c : {Case{100, 0}, Case{0, 100}, Case{30, 70}}) {
        gm_->ratio_PrimaryAds = c.primary;
        gm_->ratio_backfillAds = c.backfill;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            engine::Random::Shared().Seed(seed);
            engine::Random same(seed);
            const int expected = same.Range(0, c.primary + c.backfill) < c.primary ? 1 : 2;
            ads->ChoiceAdRatio();
            EXPECT_EQ(ads->choosenAdNum, expected) << c.primary << "/" << c.backfill << " seed " << seed;
        }
    }
    // Both weights 0: no new choice, the last one stays (none at first).
    gm_->ratio_PrimaryAds = gm_->ratio_backfillAds = 0;
    ads->ChoiceAdRatio();
    EXPECT_EQ(ads->choosenAdNum, 2);
    ads->choosenAdNum = 0;
    ads->ChoiceAdRatio();
    EXPECT_EQ(ads->choosenAdNum, 0);
}

TEST_F(AdsManagerTest, APickRefreshVideoRerollsOnceOnEitherNetworkWhateverTheCallbacksRepeat) {
    struct Case {
        const char* name;
        int primaryWeight, backfillWeight;
        bool primaryReady;
    };
    for (const Case& c : {Case{"primary", 100, 0, true}, Case{"backfill", 0, 100, true},
                          Case{"primary not ready, backfill serves", 100, 0, false}}) {
        SCOPED_TRACE(c.name);
        gm_->ratio_PrimaryAds = c.primaryWeight;
        gm_->ratio_backfillAds = c.backfillWeight;
        primary_->SetReady(c.primaryReady);
        primary_->SetRepeatAnswers(true);
        backfill_->SetRepeatAnswers(true);
        const int rewards = Rewards();
        const int watched = gm_->watchAdCount;
        const auto offer = v->pickNum;
        ads->ShowVideoAdsRewardable(AdsManager::kSourcePickRefresh);
        Settle();
        EXPECT_EQ(Rewards(), rewards + 1);
        EXPECT_NE(v->pickNum, offer);
        EXPECT_EQ(gm_->watchAdCount, watched + 1);
        EXPECT_TRUE(ads->_AdsSource.empty());
        // A late repeat through either handler, after the guard has cleared, pays nothing more.
        const auto after = v->pickNum;
        ads->PrimaryAdsHandleShowResult(AdsManager::kResultFinished);
        admob->HandleUserEarnedReward("Reward", 1);
        Settle();
        EXPECT_EQ(Rewards(), rewards + 1);
        EXPECT_EQ(v->pickNum, after);
        EXPECT_EQ(gm_->watchAdCount, watched + 1);
    }
    EXPECT_EQ(Tokens(AdsManager::kDefaultPickRefreshToken), 3);
    EXPECT_EQ(Tokens(AdsManager::kDefaultAdCompleteToken), 3);
    EXPECT_EQ(primary_->shownSources().size(), 1u);
    EXPECT_EQ(backfill_->shownSources().size(), 2u);
}

TEST_F(AdsManagerTest, TheLateAnswerOfAnEarlierRequestPaysNothing) {
    primary_->SetAnswerDelay(4);
    ads->ShowVideoAdsRewardable(AdsManager::kSourcePickRefresh);
    primary_->SetAnswerDelay(0);
    ads->ShowVideoAdsRewardable(AdsManager::kSourcePickRefresh);
    Settle();
    EXPECT_EQ(primary_->shownSources().size(), 2u);
    EXPECT_EQ(Rewards(), 1);
    EXPECT_EQ(gm_->watchAdCount, 1);
}

TEST_F(AdsManagerTest, UnwatchedOfflineOrMissingVideosPayNothing) {
    struct Case {
        const char* name;
        bool online, primaryReady, backfillReady;
        std::optional<Result> result;
        const char* alert;  // null: no alert
        bool sourceKept;
    };
    const Case cases[] = {
        {"skipped", true, true, true, Result::Skipped, PopupManager::AlertTerm(25), false},
        {"failed", true, true, true, Result::Failed, PopupManager::AlertTerm(15), false},
        {"offline", false, true, true, std::nullopt, PopupManager::AlertTerm(14), true},
        {"no video anywhere", true, false, false, std::nullopt, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        online_->online = c.online;
        primary_->SetReady(c.primaryReady);
        backfill_->SetReady(c.backfillReady);
        if (c.result) primary_->QueueResult(*c.result);
        alertText->SetTerm("none");
        const auto offer = v->pickNum;
        ads->ShowVideoAdsRewardable(AdsManager::kSourcePickRefresh);
        Settle();
        EXPECT_EQ(Rewards(), 0);
        EXPECT_EQ(gm_->watchAdCount, 0);
        EXPECT_EQ(v->pickNum, offer);
        EXPECT_EQ(alertText->term(), c.alert ? c.alert : "none");
        EXPECT_EQ(ads->_AdsSource.empty(), !c.sourceKept);
    }
    EXPECT_TRUE(attribution_->tokens.empty());
}

// The interstitial's cool-down: the very first call only stamps; a component started over an old
// stamp passes its first chance over; nothing without a loaded interstitial.
TEST_F(AdsManagerTest, InterstitialsWaitForTheCoolDownAndSkipTheFirstChanceOfAFreshStart) {
    engine::ClockService::TimePoint now = engine::ClockService::TimePoint(std::chrono::seconds(1800000000));
    engine::ClockService clock(nullptr, [&now] { return now; });
    engine::ClockService::SetCurrent(&clock);
    gm_->cooltime_AdmobInterstital = 300;
    AdmobManager* restarted = engine::GameObject::Create("Ads2")->AddComponent<AdmobManager>();
    const struct {
        AdmobManager* component;
        int advance;
        bool loaded;
        int shown;
    } steps[] = {
        {admob, 0, true, 0},        // no stamp yet: stamped, nothing shown
        {admob, 300, true, 0},      // not past the cool-down
        {admob, 1, true, 1},        // past it: shown
        {admob, 301, false, 1},     // nothing loaded: nothing at all
        {restarted, 0, true, 1},    // a fresh start over the old stamp passes its first chance over
        {restarted, 10, true, 1},   // and the cool-down runs again from it
        {restarted, 300, true, 2},  // then shows
    };
    for (const auto& s : steps) {
        now += std::chrono::seconds(s.advance);
        backfill_->SetInterstitialLoaded(s.loaded);
        s.component->ShowAdmobInterstitialAd();
        EXPECT_EQ(backfill_->interstitialsShown(), s.shown) << s.advance;
        // Each one shown is told to attribution and analytics; a decision that shows none is not.
        EXPECT_EQ(Tokens("adin01"), s.shown) << s.advance;
        EXPECT_EQ(Events("Ads_Call"), s.shown) << s.advance;
        EXPECT_EQ(Events(platform::Analytics::kEventAdImpression), s.shown) << s.advance;
    }
    engine::ClockService::SetCurrent(nullptr);
}

// The mission list's ad: every way a request can end without paying lets the mission timer run
// again, and each request reports "Ads_Call", online ones the ad impression too.
TEST_F(AdsManagerTest, AMissionAdThatCannotPayLetsTheTimerRunAgain) {
    prefs_->SetString(ToDoListManager::kTimerKey, "2026-12-26T09:00:00Z");
    auto* todo = engine::GameObject::Create("ToDoListManager")->AddComponent<ToDoListManager>();
    Frames(1);
    struct Case {
        const char* name;
        bool online, primaryReady, backfillReady;
        int primaryWeight;
        std::optional<Result> primaryResult, backfillResult;
    };
    const Case cases[] = {
        {"offline", false, true, true, 100, std::nullopt, std::nullopt},
        {"nothing ready", true, false, false, 100, std::nullopt, std::nullopt},
        {"backfill chosen, not loaded", true, true, false, 0, std::nullopt, std::nullopt},
        {"primary failed", true, true, true, 100, Result::Failed, std::nullopt},
        {"primary skipped", true, true, true, 100, Result::Skipped, std::nullopt},
        {"backfill failed to show", true, true, true, 0, std::nullopt, Result::Failed},
        {"backfill closed early", true, true, true, 0, std::nullopt, Result::Skipped},
        {"backfill shows nothing", true, true, true, 0, std::nullopt, std::nullopt},
        {"primary missing, backfill closed early", true, false, true, 100, std::nullopt, Result::Skipped},
    };
    int online = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        online_->online = c.online;
        primary_->SetReady(c.primaryReady);
        backfill_->SetReady(c.backfillReady);
        gm_->ratio_PrimaryAds = c.primaryWeight;
        gm_->ratio_backfillAds = 100 - c.primaryWeight;
        if (c.primaryResult) primary_->QueueResult(*c.primaryResult);
        if (c.backfillResult) backfill_->QueueResult(*c.backfillResult);
        // The one case with neither result scripted on a ready backfill: its show fails.
        backfill_->SetShowFails(c.backfillReady && c.primaryWeight == 0 && !c.backfillResult);
        gm_->_tempMultiSwitch = false;
        gm_->_depth1 = true;
        todo->WatchAdToAddToDo();
        Settle();
        EXPECT_FALSE(todo->timer_Stop);
        EXPECT_TRUE(todo->dickList_ToDoData.empty());
        EXPECT_EQ(gm_->watchAdCount, 0);
        online += c.online ? 1 : 0;
        EXPECT_EQ(Events(platform::Analytics::kEventAdImpression), online);
    }
    EXPECT_EQ(Events("Ads_Call"), static_cast<int>(std::size(cases)));

    // A watched one draws a mission, counts the video and runs the timer.
    online_->online = true;
    primary_->SetReady(true);
    gm_->ratio_PrimaryAds = 100;
    gm_->ratio_backfillAds = 0;
    primary_->QueueResult(Result::Watched);
    gm_->_tempMultiSwitch = false;
    todo->WatchAdToAddToDo();
    Settle();
    EXPECT_FALSE(todo->timer_Stop);
    EXPECT_EQ(todo->dickList_ToDoData.size(), 1u);
    EXPECT_EQ(gm_->watchAdCount, 1);
}

// The backfill network loads one rewarded ad and one interstitial ahead; each opened rewarded ad
// asks for the next one, each closed interstitial too; a failed show pays nothing.
TEST_F(AdsManagerTest, TheBackfillLoadsAheadAndAFailedShowPaysNothing) {
    using Kind = platform::RewardedAds::AdKind;
    Frames(1);  // the components' start
    EXPECT_EQ(backfill_->loadRequests(Kind::Rewarded), 1);
    EXPECT_EQ(backfill_->loadRequests(Kind::Interstitial), 1);
    EXPECT_EQ(primary_->loadRequests(Kind::Rewarded), 0);
    gm_->ratio_PrimaryAds = 0;
    gm_->ratio_backfillAds = 100;
    ads->ShowVideoAdsRewardable(AdsManager::kSourcePickRefresh);
    Settle();
    EXPECT_EQ(Rewards(), 1);
    EXPECT_EQ(backfill_->loadRequests(Kind::Rewarded), 2);
    backfill_->SetShowFails(true);
    ads->ShowVideoAdsRewardable(AdsManager::kSourcePickRefresh);
    Settle();
    EXPECT_EQ(Rewards(), 1);
    EXPECT_EQ(gm_->watchAdCount, 1);
    EXPECT_EQ(backfill_->loadRequests(Kind::Rewarded), 2);  // nothing opened
    backfill_->ShowInterstitial([](platform::RewardedAds::Result) {});
    Settle();
    EXPECT_EQ(backfill_->loadRequests(Kind::Interstitial), 2);
}
