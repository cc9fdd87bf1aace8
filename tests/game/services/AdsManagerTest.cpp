// Rewarded videos: the network choice, the pick box's reward and its paying once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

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
#include "platform/RecordingOfferWall.h"
#include "services/AdmobInit.h"
#include "services/AdmobManager.h"
#include "services/AdsManager.h"
#include "services/Firebase_Events.h"
#include "scenes/ShopScreen.h"
#include "shop/ShopManager.h"
#include "shop/Shop_PopupManager.h"
#include "worldmap/System_World.h"
#include "village_features/VisitorManager.h"

namespace {

using Result = platform::RewardedAds::Result;

class RecordingAttribution : public platform::Attribution {
public:
    std::vector<std::string> tokens;
    // Called as each token arrives, so a test can see what had happened by then.
    std::function<void(const std::string&)> onTrack;
    void TrackEvent(const std::string& token) override {
        tokens.push_back(token);
        if (onTrack) onTrack(token);
    }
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
        auto wall = std::make_unique<platform::RecordingOfferWall>(engine_->dispatcher());
        wall_ = wall.get();
        platform_.offerWall = std::move(wall);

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
    platform::RecordingOfferWall* wall_ = nullptr;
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

namespace {

// A seed whose first draw from 0..span-1 is `draw`.
std::uint64_t SeedDrawing(int span, int draw) {
    for (std::uint64_t seed = 1;; ++seed)
        if (engine::Random(seed).Range(0, span) == draw) return seed;
}

}  // namespace

TEST_F(AdsManagerTest, WeightsThirtySeventySplitTheDrawsAtThirty) {
    gm_->ratio_PrimaryAds = 30;
    gm_->ratio_backfillAds = 70;
    for (const auto& [draw, network] : {std::pair{0, 1}, std::pair{29, 1}, std::pair{30, 2}, std::pair{99, 2}}) {
        engine::Random::Shared().Seed(SeedDrawing(100, draw));
        ads->choosenAdNum = 0;
        ads->ChoiceAdRatio();
        EXPECT_EQ(ads->choosenAdNum, network) << "draw " << draw;
    }
}

// What a finished video does for each source, on the primary network and on the backfill one
// serving because the primary has none ready: the source's own reward and token first, then the
// count, the save, mission kind 38 and the completion token; a word matching no row pays nothing
// but runs the rest.
TEST_F(AdsManagerTest, EachSourcePaysItsOwnRewardBeforeTheCountMissionAndCompletionToken) {
    engine::ClockService clock(nullptr, [] { return engine::ClockService::TimePoint(std::chrono::seconds(1800000000)); });
    engine::ClockService::SetCurrent(&clock);
    auto* todo = engine::GameObject::Create("ToDoListManager")->AddComponent<ToDoListManager>();
    auto* shop = engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
    auto* visitors = engine::GameObject::Create("Visitors")->AddComponent<VisitorManager>();
    Frames(1);
    const std::set<std::string> rewardEvents = {"Ads_freeGold_comp", "Ads_freeLava_comp", "Ads_pickRefresh_comp",
                                                "Ads_giftLava_comp", "Ads_addTodo_comp"};
    struct Case {
        const char* source;
        const char* event;  // the source's own analytics event; null for none
        const char* token;  // the source's attribution token; null for none
        std::function<void()> arrange;
        std::function<bool()> paid;  // the reward is there
    };
    double gold = 0;
    int lava = 0;
    decltype(v->pickNum) offer{};
    const Case cases[] = {
        {AdsManager::kSourceShopFreeGold, "Ads_freeGold_comp", "adfg01",
         [&] {
             shop->_goldPackNum = 2;  // another pack in hand: the free one is paid all the same
             gold = gm_->totalGold + 120 * std::max(v->GoldPerSec(), 1.0);  // a rate of 0 reads as 1
         },
         [&] { return gm_->totalGold == gold && prefs_->HasKey(ShopManager::kFreeGoldKey); }},
        {AdsManager::kSourceShopFreeLava, "Ads_freeLava_comp", "adfl01", [&] { lava = gm_->totalLava + 50; },
         [&] { return gm_->totalLava == lava && prefs_->HasKey(ShopManager::kFreeLavaKey); }},
        // No world map loaded: the cruise docks nothing (its docking is the map's test).
        {AdsManager::kSourceLighthouse, nullptr, "adlh01", [] {}, [&] { return gm_->spotLighthouse_slot1 == 0; }},
        {AdsManager::kSourcePickRefresh, "Ads_pickRefresh_comp", "adpk01", [&] { offer = v->pickNum; },
         [&] { return v->pickNum != offer; }},
        {AdsManager::kSourceVisitor, "Ads_giftLava_comp", "advs01",
         [&] {
             visitors->statusReward = true;
             visitors->rewardType = 2;
             lava = gm_->totalLava + 50;
         },
         [&] { return gm_->totalLava == lava && !visitors->statusReward && visitors->rewardType == 0; }},
        {ToDoListManager::kAdSource, "Ads_addTodo_comp", "adtd01", [&] { todo->timer_Stop = true; },
         [&] { return !todo->timer_Stop && todo->dickList_ToDoData.size() == 2; }},
        {"Shop_Unknown", nullptr, nullptr, [] {}, [] { return true; }},
    };
    for (const bool primaryReady : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.source) + (primaryReady ? " on the primary" : " on the backfill"));
            primary_->SetReady(primaryReady);
            todo->dickList_ToDoData = {{38, "0,9,0"}};
            todo->isPickToDoAdWatch = false;
            c.arrange();
            const int watched = gm_->watchAdCount;
            const size_t eventsBefore = analytics_->events.size();
            attribution_->tokens.clear();
            std::vector<std::string> seen;  // what had happened at each token
            attribution_->onTrack = [&](const std::string& token) {
                const std::string count = std::to_string(gm_->watchAdCount - watched);
                seen.push_back(token + (c.paid() ? " paid" : " unpaid") + " count+" + count + " m38 " +
                               todo->dickList_ToDoData[38]);
            };
            ads->ShowVideoAdsRewardable(c.source);
            Settle();
            attribution_->onTrack = nullptr;
            std::vector<std::string> expected;
            if (c.token) expected.push_back(std::string(c.token) + " paid count+0 m38 0,9,0");
            expected.push_back("adcp01 paid count+1 m38 0,9,1");
            EXPECT_EQ(seen, expected);
            std::vector<std::string> events;
            for (size_t i = eventsBefore; i < analytics_->events.size(); ++i)
                if (rewardEvents.count(analytics_->events[i].first)) events.push_back(analytics_->events[i].first);
            EXPECT_EQ(events, c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
            // The count is in the saved game data.
            gm_->watchAdCount = 0;
            gm_->LoadData();
            EXPECT_EQ(gm_->watchAdCount, watched + 1);
        }
    }
    EXPECT_EQ(primary_->shownSources().size(), std::size(cases));
    EXPECT_EQ(backfill_->shownSources().size(), std::size(cases));
    engine::ClockService::SetCurrent(nullptr);
}

// Offline: only the network alert and "Ads_Call"; the mission timer runs again and a visitor's
// offer ends; nothing is paid or counted.
TEST_F(AdsManagerTest, OfflineRequestsOnlyAlertAndReportTheCall) {
    auto* todo = engine::GameObject::Create("ToDoListManager")->AddComponent<ToDoListManager>();
    auto* visitors = engine::GameObject::Create("Visitors")->AddComponent<VisitorManager>();
    Frames(1);
    online_->online = false;
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {ToDoListManager::kAdSource, [&] { return !todo->timer_Stop && todo->dickList_ToDoData.empty(); }},
        {AdsManager::kSourceVisitor, [&] { return !visitors->statusReward; }},
    };
    for (const auto& [source, released] : cases) {
        SCOPED_TRACE(source);
        todo->timer_Stop = true;
        visitors->statusReward = true;
        visitors->rewardType = 3;
        const int mati = gm_->totalMati;
        alertText->SetTerm("none");
        const size_t before = analytics_->events.size();
        ads->ShowVideoAdsRewardable(source);
        Settle();
        std::vector<std::string> events;
        for (size_t i = before; i < analytics_->events.size(); ++i) events.push_back(analytics_->events[i].first);
        EXPECT_EQ(events, std::vector<std::string>{"Ads_Call"});
        EXPECT_EQ(alertText->term(), PopupManager::AlertTerm(14));
        EXPECT_TRUE(released());
        EXPECT_EQ(gm_->totalMati, mati);
        EXPECT_EQ(gm_->watchAdCount, 0);
        EXPECT_EQ(ads->_AdsSource, source);
    }
    EXPECT_TRUE(primary_->shownSources().empty());
    EXPECT_TRUE(attribution_->tokens.empty());
}

// A visitor's offer whose video ends unpaid in any way ends the offer and pays nothing; a late
// or repeated completion afterwards pays nothing either.
TEST_F(AdsManagerTest, AVisitorOfferEndsUnpaidWhenItsVideoDoesNot) {
    auto* visitors = engine::GameObject::Create("Visitors")->AddComponent<VisitorManager>();
    Frames(1);
    struct Case {
        const char* name;
        bool primaryReady, backfillReady;
        int primaryWeight;
        std::optional<Result> primaryResult, backfillResult;
    };
    const Case cases[] = {
        {"nothing ready", false, false, 100, std::nullopt, std::nullopt},
        {"primary failed", true, true, 100, Result::Failed, std::nullopt},
        {"primary skipped", true, true, 100, Result::Skipped, std::nullopt},
        {"backfill closed early", true, true, 0, std::nullopt, Result::Skipped},
        {"backfill chosen, none loaded", true, false, 0, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        primary_->SetReady(c.primaryReady);
        backfill_->SetReady(c.backfillReady);
        gm_->ratio_PrimaryAds = c.primaryWeight;
        gm_->ratio_backfillAds = 100 - c.primaryWeight;
        if (c.primaryResult) primary_->QueueResult(*c.primaryResult);
        if (c.backfillResult) backfill_->QueueResult(*c.backfillResult);
        visitors->statusReward = true;
        visitors->rewardType = 2;
        const int lava = gm_->totalLava;
        ads->ShowVideoAdsRewardable(AdsManager::kSourceVisitor);
        Settle();
        EXPECT_FALSE(visitors->statusReward);
        visitors->OpenAdReward();  // a completion arriving after the offer ended
        EXPECT_EQ(gm_->totalLava, lava);
        EXPECT_EQ(Events("Ads_giftLava_comp"), 0);
    }
}

// The alerts go to the shop's toast while the shop screen is open, else to the village's banner.
TEST_F(AdsManagerTest, AlertsUseTheShopsToastWhileTheShopIsOpen) {
    auto* shop = engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
    auto* toastHolder = engine::GameObject::Create("ShopToasts");
    auto* toasts = toastHolder->AddComponent<Shop_PopupManager>();
    toasts->toast.modal = engine::GameObject::Create("toast");
    toasts->toast.modal->SetActive(false);
    auto* toastText = engine::GameObject::Create("toastText")->AddComponent<engine::Text>();
    toasts->toast.text = toastText;
    shop->obj_alertManager = toastHolder;
    Frames(1);
    struct Case {
        bool shopOpen;
        int toast, alert;
        const char* toastTerm;  // null: the toast stays as it was
        const char* alertTerm;
    };
    const Case cases[] = {
        {true, 8, 14, "Alert/NetworkFail", "none"},
        {true, 3, 25, "Alert/SkipNoReward", "none"},
        {true, 4, 15, "Alert/AdCooltimeLimit", "none"},
        {false, 4, 15, nullptr, PopupManager::AlertTerm(15)},
    };
    for (const Case& c : cases) {
        shop->isShopActive = c.shopOpen;
        toastText->SetTerm("none");
        alertText->SetTerm("none");
        ads->OpenAlert(c.toast, c.alert);
        EXPECT_EQ(toastText->term(), c.toastTerm ? c.toastTerm : "none") << c.toast;
        EXPECT_EQ(alertText->term(), c.alertTerm) << c.alert;
    }
    // A toast hides after its 5 s.
    shop->isShopActive = true;
    ads->OpenAlert(8, 14);
    EXPECT_TRUE(toasts->toast.modal->activeSelf());
    Frames(110, 0.05f);
    EXPECT_FALSE(toasts->toast.modal->activeSelf());
}

// The start: the primary network with its game id, the backfill service, its units (the test
// units in test mode) and test devices, then one ad of each kind loaded; all from the settings.
TEST_F(AdsManagerTest, TheStartUpTakesTheNetworksIdsUnitsAndTestDevicesFromTheSettings) {
    using Kind = platform::RewardedAds::AdKind;
    Frames(1);  // the fixture's own components start first
    for (const bool test : {false, true}) {
        SCOPED_TRACE(test ? "test mode" : "production");
        gm_->testMode = test;
        auto primary = std::make_unique<platform::RecordingAds>(engine_->dispatcher());
        auto backfill = std::make_unique<platform::RecordingAds>(engine_->dispatcher());
        auto* p = primary.get();
        auto* b = backfill.get();
        platform_.ads = std::move(primary);
        platform_.backfillAds = std::move(backfill);
        auto* holder = engine::GameObject::Create("Ads2");
        holder->AddComponent<AdsManager>();
        auto* manager = holder->AddComponent<AdmobManager>();
        holder->AddComponent<AdmobInit>();
        Frames(1);
        EXPECT_EQ(p->initializations(), std::vector<std::string>{"velmorine-primary-01"});
        EXPECT_EQ(b->initializations(), std::vector<std::string>{""});
        EXPECT_EQ(b->adUnits(), test ? "backfill-test/rewarded|backfill-test/interstitial"
                                     : "velmorine-backfill/rewarded-01|velmorine-backfill/interstitial-01");
        EXPECT_EQ(manager->adUnitId_Reward + "|" + manager->adUnitId_Interstitial, b->adUnits());
        EXPECT_EQ(b->testDevices(),
                  (std::vector<std::string>{"test-device-01", "test-device-02", "test-device-03", "test-device-04"}));
        EXPECT_EQ(b->loadRequests(Kind::Rewarded), 1);
        EXPECT_EQ(b->loadRequests(Kind::Interstitial), 1);
        EXPECT_TRUE(p->testDevices().empty());
        engine::GameObject::Destroy(holder);
        Frames(1);
    }
}

class OfferWallTest : public AdsManagerTest {
protected:
    void SetUp() override {
        AdsManagerTest::SetUp();
        shop = engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
        auto* toastHolder = engine::GameObject::Create("ShopToasts");
        toasts = toastHolder->AddComponent<Shop_PopupManager>();
        toasts->toast.modal = engine::GameObject::Create("toast");
        toastText = engine::GameObject::Create("toastText")->AddComponent<engine::Text>();
        toasts->toast.text = toastText;
        shop->obj_alertManager = toastHolder;
        shop->modal_resultMati = engine::GameObject::Create("ResultMati");
        shop->modal_resultMati->SetActive(false);
        shop->txt_resultMati = engine::GameObject::Create("ResultMatiText")->AddComponent<engine::Text>();
        shop->txt_totalMati = engine::GameObject::Create("ShopMati")->AddComponent<engine::Text>();
        Settle();  // connected, placement made, content ready
    }
    // A tap on the wall's button, the tap guard cleared first.
    void Open() {
        gm_->_tempMultiSwitch = false;
        ads->ShowTapjoyOfferWall();
    }

    ShopManager* shop = nullptr;
    Shop_PopupManager* toasts = nullptr;
    engine::Text* toastText = nullptr;
};

TEST_F(OfferWallTest, OpeningFollowsTheGuardTheModalsTheNetworkAndTheContent) {
    EXPECT_EQ(ads->offerwallPlacement, "Offerwall_AOS");
    EXPECT_EQ(wall_->placements(), (std::set<std::string>{"Offerwall_AOS"}));
    EXPECT_EQ(wall_->contentRequests(), 1);

    // Over a first-level modal: nothing at all, not even haptics.
    prefs_->SetInt("Config_Vibration", 1);
    gm_->_tempHapticSwitch = false;
    gm_->_depth1 = true;
    Open();
    EXPECT_TRUE(wall_->shownPlacements().empty());
    EXPECT_TRUE(vibration_->pulses().empty());
    gm_->_depth1 = false;

    // Offline: the network alert.
    online_->online = false;
    Open();
    EXPECT_EQ(alertText->term(), PopupManager::AlertTerm(14));
    EXPECT_TRUE(wall_->shownPlacements().empty());
    EXPECT_EQ(vibration_->pulses().size(), 1u);
    EXPECT_FALSE(gm_->_depth1);
    online_->online = true;

    // Shown: the first level taken, the next content asked for at once; a second tap within the
    // guard does nothing.
    Open();
    ads->ShowTapjoyOfferWall();
    EXPECT_EQ(wall_->shownPlacements(), std::vector<std::string>{"Offerwall_AOS"});
    EXPECT_TRUE(gm_->_depth1);
    EXPECT_TRUE(ads->IsOfferWallOpen());
    EXPECT_EQ(wall_->contentRequests(), 2);
    wall_->Dismiss("Offerwall_AOS");
    Settle();
    EXPECT_FALSE(gm_->_depth1);
    EXPECT_FALSE(ads->IsOfferWallOpen());

    // No content: shop toast 4, and no new content asked for.
    wall_->SetContentAvailable(false);
    Open();  // the content asked for after the first showing
    wall_->Dismiss("Offerwall_AOS");
    Settle();
    const int requests = wall_->contentRequests();
    Open();
    EXPECT_EQ(toastText->term(), "Alert/AdCooltimeLimit");
    EXPECT_EQ(wall_->contentRequests(), requests);
    EXPECT_EQ(wall_->shownPlacements().size(), 2u);

    // The wall's reward requests are acknowledged as they come.
    wall_->RaiseRewardRequest("Offerwall_AOS", "gem", 3);
    Settle();
    EXPECT_EQ(wall_->completedRequests(), std::vector<std::string>{"req-1"});
}

// Earned Mati is paid from the answer to the balance request that the wall's closing makes, once
// per credit, saved and shown in the shop's result dialog whatever the currency is called; the
// earned notice alone, an answer nobody asked for and a credit answered again pay nothing.
TEST_F(OfferWallTest, CreditsPayOnlyAsTheAnswerToTheGamesBalanceRequestOncePerId) {
    const int mati = gm_->totalMati;
    Open();
    wall_->Credit("Gems", 30);
    Settle();
    EXPECT_EQ(gm_->totalMati, mati);  // the earned notice alone
    wall_->SendUnaskedBalance();
    Settle();
    EXPECT_EQ(gm_->totalMati, mati);  // an answer nobody asked for
    EXPECT_TRUE(wall_->acknowledgedCredits().empty());

    wall_->Dismiss("Offerwall_AOS");
    Settle();
    EXPECT_EQ(gm_->totalMati, mati + 30);
    EXPECT_EQ(wall_->acknowledgedCredits(), std::vector<std::string>{"credit-1"});
    EXPECT_TRUE(shop->modal_resultMati->activeSelf());
    EXPECT_EQ(shop->txt_resultMati->text(), "+30");
    EXPECT_EQ(shop->txt_totalMati->text(), ShopManager::TextBigComma(mati + 30));
    EXPECT_EQ(Events("Mati_get_Ads"), 1);
    gm_->totalMati = 0;
    gm_->LoadData();
    EXPECT_EQ(gm_->totalMati, mati + 30);  // saved

    // The same credit id in a later answer to a request of ours pays nothing more.
    ads->RequestOfferWallBalance();
    platform::OfferWall::BalanceAnswer again{static_cast<std::uint64_t>(wall_->balanceRequests()), "Gems", 30,
                                             {{"credit-1", "Gems", 30}}};
    ads->HandleGetCurrencyBalanceResponse(again);
    Settle();
    EXPECT_EQ(gm_->totalMati, mati + 30);
    EXPECT_EQ(Events("Mati_get_Ads"), 1);

    // With no wall open a closing notice asks for the balance but gives no level back.
    gm_->_depth1 = true;
    wall_->Credit("Mati", 5);
    wall_->Dismiss("Offerwall_AOS");
    Settle();
    EXPECT_EQ(gm_->totalMati, mati + 35);
    EXPECT_TRUE(gm_->_depth1);
}

// The shop's packs: only the free pack in hand is paid for nothing, with its stamp, event and
// result line; no pack in hand pays nothing, nor a Mati pack without the Mati.
TEST_F(AdsManagerTest, TheShopPaysOnlyTheFreePackInHand) {
    engine::ClockService clock(nullptr, [] { return engine::ClockService::TimePoint(std::chrono::seconds(1800000000)); });
    engine::ClockService::SetCurrent(&clock);
    auto* shop = engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
    shop->txt_resultLava = engine::GameObject::Create("ResultLava")->AddComponent<engine::Text>();
    Frames(1);
    gm_->totalMati = 0;  // pack "A" (2) is refused for want of Mati
    for (const int pack : {0, 2, ShopManager::kFreePack}) {
        SCOPED_TRACE(pack);
        const int lava = gm_->totalLava;
        shop->_lavaPackNum = pack;
        shop->_goldPackNum = pack;
        shop->PurchaseLavaPack();
        shop->PurchaseGoldPack();
        const bool free = pack == ShopManager::kFreePack;
        EXPECT_EQ(gm_->totalLava, lava + (free ? 50 : 0));
        EXPECT_EQ(prefs_->HasKey(ShopManager::kFreeLavaKey), free);
        EXPECT_EQ(prefs_->HasKey(ShopManager::kFreeGoldKey), free);
        EXPECT_EQ(Events("Ads_freeLava_comp"), free ? 1 : 0);
        EXPECT_EQ(Events("Ads_freeGold_comp"), free ? 1 : 0);
    }
    EXPECT_EQ(shop->txt_resultLava->text(), "+50");
    EXPECT_EQ(prefs_->GetString(ShopManager::kFreeLavaKey), clock.NowStamp());
    engine::ClockService::SetCurrent(nullptr);
}

// The shop's free gold through a video, with the shop open: watched, the free pack is paid once
// (a repeated callback pays nothing more) and pack "A" in hand is not charged; skipped, failed
// and offline videos pay nothing and say so in the shop's toast.
TEST_F(AdsManagerTest, TheShopsFreeGoldVideoPaysOnceAndItsRefusalsAreShopToasts) {
    engine::ClockService clock(nullptr, [] { return engine::ClockService::TimePoint(std::chrono::seconds(1800000000)); });
    engine::ClockService::SetCurrent(&clock);
    engine_->RegisterScene("Scene_Multi", 6, [](engine::Scene& s) { scenes::BuildShopScene(s); });
    engine_->LoadScene("Scene_Multi", engine::LoadMode::Additive);
    Frames(2);
    auto* shop = ShopManager::instance.get();
    ASSERT_TRUE(shop);
    auto* toasts = shop->obj_alertManager->GetComponent<Shop_PopupManager>();
    shop->isShopActive = true;
    shop->SetShopData();
    gm_->totalMati = 500;
    struct Case {
        const char* name;
        bool online;
        std::optional<Result> result;
        bool repeat;
        const char* toast;  // null: none
        bool paid;
    };
    const Case cases[] = {
        {"skipped", true, Result::Skipped, false, "Alert/SkipNoReward", false},
        {"failed", true, Result::Failed, false, "Alert/AdCooltimeLimit", false},
        {"offline", false, std::nullopt, false, "Alert/NetworkFail", false},
        {"watched, the callback repeated", true, Result::Watched, true, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs_->DeleteKey(ShopManager::kFreeGoldKey);
        online_->online = c.online;
        primary_->SetReady(true);
        primary_->SetRepeatAnswers(c.repeat);
        if (c.result) primary_->QueueResult(*c.result);
        toasts->toast.text->SetTerm("none");
        gm_->_tempMultiSwitch = false;
        gm_->_depth1 = false;
        shop->ActiveGoldBoxModal("A");  // a Mati pack in hand when the reward comes
        gm_->_depth1 = false;
        const double gold = gm_->totalGold;
        ads->ShowVideoAdsRewardable(AdsManager::kSourceShopFreeGold);
        Settle();
        EXPECT_DOUBLE_EQ(gm_->totalGold, gold + (c.paid ? 120 * shop->_goldPerSec : 0));
        EXPECT_EQ(gm_->totalMati, 500);
        EXPECT_EQ(shop->_goldPackNum, ShopManager::kPackA);
        EXPECT_EQ(prefs_->HasKey(ShopManager::kFreeGoldKey), c.paid);
        EXPECT_EQ(Events("Ads_freeGold_comp"), c.paid ? 1 : 0);
        EXPECT_EQ(toasts->toast.text->term(), c.toast ? c.toast : "none");
    }
    engine::ClockService::SetCurrent(nullptr);
}
