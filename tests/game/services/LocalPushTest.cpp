// The notification scheduler (focus changes, the alarm preference, the daily slot and texts), the
// comeback gifts with the random-box pools they draw from, and the quit event.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../RecordingAnalytics.h"
#include "../village/VillageFixture.h"
#include "engine/base/Random.h"
#include "engine/services/ClockService.h"
#include "platform/RecordingBackend.h"
#include "platform/RecordingNotifications.h"
#include "services/Firebase_Events.h"
#include "services/localPush.h"
#include "shop/RandomBoxPools.h"

namespace {

using Delay = platform::Notifications::Delay;

// Fixture that replaces the backend and the notification service with recorders. Tests drive a
// localPush component and then read what it asked of either one.
class LocalPushTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        auto backend = std::make_unique<platform::RecordingBackend>(engine_->dispatcher());
        backend_ = backend.get();
        platform_.backend = std::move(backend);
        auto notifications = std::make_unique<platform::RecordingNotifications>();
        notifications_ = notifications.get();
        platform_.notifications = std::move(notifications);
        platform::Platform::SetCurrent(&platform_);  // makes the backend the shared client
    }
    void TearDown() override {
        // Some tests make a clock on their own stack current. That clock is gone when the test
        // body returns, so the pointer is cleared before the base teardown runs.
        engine::ClockService::SetCurrent(nullptr);
        VillageFixture::TearDown();
    }
    // Builds the component and registers it with the GameManager. The frame is needed for Start to
    // run, which sets up the notifications and writes the default alarm preference, so callers get
    // a component ready for use.
    localPush* MakePush() {
        auto* push = engine::GameObject::Create("PushManager")->AddComponent<localPush>();
        gm_->obj_PushManager = &push->gameObject();
        Frames(1);  // Start
        return push;
    }
    // Returned by value, so a result kept by a test stays as it was even after ClearCalls().
    std::vector<platform::RecordingBackend::Call> Mails() const { return backend_->CallsOf("PostboxItemSend"); }

    // Both point into objects owned by platform_ and are valid only while it keeps them.
    platform::RecordingBackend* backend_ = nullptr;
    platform::RecordingNotifications* notifications_ = nullptr;
};

// Covers the four gift phases and then the cases that post nothing. A mail's arguments are, in
// order, the kind of gift, the amount or building number, "7" and the message.
TEST_F(LocalPushTest, EachGiftPhasePostsItsMailOnce) {
    auto* village = MakeVillage("V001");
    localPush* push = MakePush();
    const std::string message = "A gift from 'Vera'";
    for (const char* phase : {"3-Day", "15-Day"}) {
        SCOPED_TRACE(phase);
        // Emptied per phase, so the count of 1 below speaks for this phase alone.
        backend_->ClearCalls();
        push->SendGiftItem(phase);
        ASSERT_EQ(Mails().size(), 1u);
        // The phase is a character pointer; turning one side into a std::string compares the text
        // instead of the addresses. "3-Day" must give 10 and "15-Day" 100.
        EXPECT_EQ(Mails()[0].args, (std::vector<std::string>{"Mati", phase == std::string("3-Day") ? "10" : "100", "7",
                                                             message}));
    }
    // The building gifts draw a building of their rank from the pools; a seed replays the draw.
    for (auto [phase, rank] : {std::pair{"7-Day", 1}, std::pair{"30-Day", 2}}) {
        SCOPED_TRACE(phase);
        std::set<std::string> drawn;
        // Five different seeds show that the draw varies, and the repeated 1 at the end shows that
        // a seed gives a known building again.
        for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 1u}) {
            // Seeded right before the gift is sent, so no earlier use of the shared generator
            // shifts the draw.
            engine::Random::Shared().Seed(seed);
            backend_->ClearCalls();
            push->SendGiftItem(phase);
            const auto mails = Mails();
            ASSERT_EQ(mails.size(), 1u);
            const auto& args = mails[0].args;
            EXPECT_EQ(args[0], "Building");
            EXPECT_EQ(args[2], "7");
            EXPECT_EQ(args[3], message);
            // The building travels as text and as a number starting at 1. The range is asserted
            // before number - 1 is used as an index into the ranks.
            const int number = std::stoi(args[1]);
            ASSERT_GE(number, 1);
            ASSERT_LE(number, static_cast<int>(village->bld_Rank.size()));
            EXPECT_EQ(village->bld_Rank[static_cast<size_t>(number - 1)], rank) << number;
            // The set is empty on the first pass, so the check is skipped there. On the sixth pass
            // seed 1 returns, and its building must already be among those drawn.
            if (seed == 1 && !drawn.empty()) {
                EXPECT_TRUE(drawn.contains(args[1]));
            }
            drawn.insert(args[1]);
        }
        // At least two different buildings must have come up for the rank; a draw that ignored the
        // generator would give just one.
        EXPECT_GT(drawn.size(), 1u);
    }
    // No building of the rank to give, or an unknown phase: nothing is posted.
    backend_->ClearCalls();
    // With every rank at 0 there is no candidate of rank 1 for "7-Day" or of rank 2 for "30-Day".
    std::fill(village->bld_Rank.begin(), village->bld_Rank.end(), 0);
    push->SendGiftItem("30-Day");
    push->SendGiftItem("7-Day");
    push->SendGiftItem("2-Day");
    EXPECT_TRUE(Mails().empty());
    // The answer, success or not, changes nothing in the game.
    backend_->FailNext(1);
    // The backend is set to fail this request. The frames after it give the answer time to arrive,
    // and the count must still be 1, so a failed gift is not sent again.
    push->SendGiftItem("3-Day");
    Frames(2);
    EXPECT_EQ(Mails().size(), 1u);
}

// Feeds a small hand-made catalogue to the pools and compares the three candidate lists, by
// catalogue index, for different player states. It needs no village and no running game.
TEST(RandomBoxPools, CandidatesByGroupLevelRankAndRewardFlags) {
    // index: 0 group 0 normal, 1 group 0 rare, 2 group 0 holy, 3 group 0 locked (999), 4 group 1
    // rare at level 3, 5 group 2 normal, 6 group 3 holy, 7 rank 5 (never drawn), 187 VIP rare,
    // 200 a rare that the world map gives only once owned.
    std::vector<int> group(201, 9), unlock(201, 1), rank(201, 0);
    // Fills one catalogue row: group, unlock level and rank. Rows left alone keep group 9, which
    // no expected list contains, so they act as filler up to index 200.
    auto set = [&](int i, int g, int u, int r) { group[i] = g, unlock[i] = u, rank[i] = r; };
    set(0, 0, 1, 0), set(1, 0, 1, 1), set(2, 0, 1, 2), set(3, 0, 999, 1), set(4, 1, 3, 1), set(5, 2, 2, 0),
        set(6, 3, 2, 2), set(7, 0, 1, 5), set(187, 0, 1, 1), set(200, 0, 1, 1);
    const RandomBoxPools::Catalogue catalogue{group, unlock, rank};

    // The columns v1 to v3 are the levels reached in the three villages. The world map flag
    // decides whether an inventory is passed at all.
    struct Case {
        const char* name;
        int totalLevel, v1, v2, v3, vipLevel, vipFlag;
        bool worldMap, ownsBuilding201;
        std::vector<int> normal, rare, holy;
    };
    // Neighbouring rows differ in one condition where possible. Village 2's building needs both
    // its own level 2 and island level 10: it appears at 10 and is missing at 9. The VIP building
    // needs flag 2 and VIP level 2, so neither flag 1 nor level 1 is enough.
    const std::vector<Case> cases{
        {"new player", 1, 0, 0, 0, 0, 0, false, false, {0}, {1, 200}, {2}},
        {"village 1 at its level", 1, 3, 0, 0, 0, 0, false, false, {0}, {1, 4, 200}, {2}},
        {"village 2 open from island 10", 10, 0, 2, 2, 0, 0, false, false, {0, 5}, {1, 200}, {2}},
        {"village 2 level short of island 10", 9, 0, 2, 2, 0, 0, false, false, {0}, {1, 200}, {2}},
        {"village 3 open from island 20", 20, 0, 0, 2, 0, 0, false, false, {0}, {1, 200}, {2, 6}},
        {"VIP building only once claimed", 1, 0, 0, 0, 2, 1, false, false, {0}, {1, 200}, {2}},
        {"VIP building claimed", 1, 0, 0, 0, 2, 2, false, false, {0}, {1, 187, 200}, {2}},
        {"VIP building claimed, level too low", 1, 0, 0, 0, 1, 2, false, false, {0}, {1, 200}, {2}},
        {"world map: owned-only rare left out", 1, 0, 0, 0, 0, 0, true, false, {0}, {1}, {2}},
        {"world map: owned rare joins", 1, 0, 0, 0, 0, 0, true, true, {0}, {1, 200}, {2}},
    };
    // One GameManager serves all the cases. This works because each pass sets every field that the
    // table varies; a new column must be assigned in the loop as well.
    GameManager gm;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gm.totalLevel = c.totalLevel;
        gm.reachedLevel_VilleU1 = c.v1, gm.reachedLevel_VilleU2 = c.v2, gm.reachedLevel_VilleU3 = c.v3;
        gm.vipLevel = c.vipLevel;
        gm.vip_reward[0] = c.vipFlag;
        InventoryMap inventory;
        // Inventory keys are building numbers, so 201 is catalogue index 200. The key alone makes
        // it owned; its list of copies may be empty.
        if (c.ownsBuilding201) inventory.insert_or_assign(201, std::vector<std::string>{});
        RandomBoxPools pools;
        // A null inventory means the choice is not made on the world map, and index 200 is then
        // offered without being owned. With an inventory it needs its key.
        pools.Build(catalogue, gm, c.worldMap ? &inventory : nullptr);
        EXPECT_EQ(pools.list_NormalBlds, c.normal);
        EXPECT_EQ(pools.list_RareBlds, c.rare);
        EXPECT_EQ(pools.list_HolyBlds, c.holy);
    }
}

// Checks when notifications are scheduled, then their texts, icons and delays, and last the short
// delays of test mode.
TEST_F(LocalPushTest, FocusLossSchedulesOnlyWithTheAlarmOnAndAHubLoaded) {
    // Title scene: no hub, nothing scheduled; the start writes the default "Config_Alarm" 2.
    localPush* push = MakePush();
    EXPECT_EQ(prefs_->GetInt("Config_Alarm"), 2);
    EXPECT_TRUE(notifications_->initialized());
    push->OnApplicationFocus(false);
    EXPECT_TRUE(notifications_->pending().empty());

    // From here on a hub exists, which is the only change from the failed attempt above.
    MakeVillage("V001");
    struct Case {
        int alarm;
        size_t scheduled;
    };
    // Alarm values 1 and 2 schedule all five notifications, 3 and 0 none. The loop ends on 0, so
    // the preference has to be set again afterwards.
    for (const auto& c : std::vector<Case>{{1, 5}, {2, 5}, {3, 0}, {0, 0}}) {
        SCOPED_TRACE(c.alarm);
        prefs_->SetInt("Config_Alarm", c.alarm);
        push->OnApplicationFocus(true);  // gaining focus cancels everything pending
        EXPECT_TRUE(notifications_->pending().empty());
        push->OnApplicationFocus(false);
        EXPECT_EQ(notifications_->pending().size(), c.scheduled);
    }

    prefs_->SetInt("Config_Alarm", 1);
    push->OnApplicationFocus(true);
    push->OnApplicationFocus(false);
    const auto& p = notifications_->pending();
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[1].title, "Your island misses you");
    EXPECT_EQ(p[4].text, "A holy building is yours to claim. The island is ready for you.");
    // A delay reads days, hours, minutes, seconds. The last four entries have fixed delays of 3,
    // 7, 15 and 30 days. The first is left out here because its delay is not a fixed number of
    // days.
    EXPECT_EQ(p[1].delay, (Delay{3, 0, 0, 0}));
    EXPECT_EQ(p[2].delay, (Delay{7, 0, 0, 0}));
    EXPECT_EQ(p[3].delay, (Delay{15, 0, 0, 0}));
    EXPECT_EQ(p[4].delay, (Delay{30, 0, 0, 0}));
    for (const auto& n : p) {
        EXPECT_EQ(n.smallIcon, "icon_small");
        EXPECT_EQ(n.largeIcon, "icon_large");
        EXPECT_EQ(n.customData, "");
    }
    // Test mode: 1 to 5 minutes.
    gm_->testMode = true;
    // Gaining focus first removes the five day-based entries, so indices 0 to 4 below are the ones
    // scheduled in test mode.
    push->OnApplicationFocus(true);
    push->OnApplicationFocus(false);
    // Entry i is due after i + 1 minutes, the first entry included.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(notifications_->pending()[static_cast<size_t>(i)].delay, (Delay{0, 0, i + 1, 0}));
}

// Checks the slot calculation on its own with given local times, then once more through the
// component and the clock service.
TEST_F(LocalPushTest, DailySlotFollowsTheLocalHour) {
    struct Case {
        int hour, minute, second;
        Delay delay;
    };
    // The rows give three ranges. Before 06:00 the slot is noon of the same day (05:59 + 6:01),
    // from 06:00 until before 14:00 it is 18:00 (13:59 + 4:01), and from 14:00 on it is noon of
    // the next day (14:00 + 22:00). The last row, 23:30:15 + 12:29:45, shows that seconds are
    // carried.
    for (const auto& c : std::vector<Case>{{5, 59, 0, {0, 6, 1, 0}},
                                           {0, 0, 0, {0, 12, 0, 0}},
                                           {6, 0, 0, {0, 12, 0, 0}},
                                           {13, 59, 0, {0, 4, 1, 0}},
                                           {14, 0, 0, {0, 22, 0, 0}},
                                           {23, 30, 15, {0, 12, 29, 45}}}) {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        EXPECT_EQ(localPush::NextDailyDelay({2026, 12, 26, c.hour, c.minute, c.second}), c.delay);
    }
    // The clock service's time in the device's local time: 20:30 UTC at +09:00 is 05:30.
    const auto utc = *engine::ClockService::TryParse("2026-12-26T20:30:00Z");
    engine::ClockService clock(nullptr, [utc] { return utc; });
    // Without the offset the hour would be 20 and the slot the next day's noon, 15:30 away. With
    // it the local time is 05:30, so noon is 6 hours 30 minutes ahead.
    clock.SetUtcOffset(std::chrono::hours(9));
    engine::ClockService::SetCurrent(&clock);
    localPush* push = MakePush();
    // The component stores the delay in four separate fields, which are put back together here for
    // the comparison.
    push->CalcNextPushTiming();
    EXPECT_EQ((Delay{push->remainTime_Day, push->remainTime_Hour, push->remainTime_Min, push->remainTime_Sec}),
              (Delay{0, 6, 30, 0}));
}

// First the level rule for each message number, then many random draws that check the finished
// texts.
TEST_F(LocalPushTest, DailyMessagesFollowTheIslandLevelAndFillTheirPlaceholders) {
    struct Case {
        int m, level;
        bool allowed;
    };
    // Message 5 needs island level 8 and message 8 needs level 20, each tested one level below and
    // at the limit. Numbers 0 and 11 are refused even at level 20, so they lie outside the valid
    // range.
    for (const auto& c : std::vector<Case>{{5, 7, false}, {8, 7, false}, {7, 7, true}, {5, 8, true}, {8, 19, false},
                                           {8, 20, true}, {0, 20, false}, {11, 20, false}}) {
        SCOPED_TRACE(c.m * 100 + c.level);
        EXPECT_EQ(localPush::MessageAllowed(c.m, c.level), c.allowed);
    }
    MakeVillage("V001");
    localPush* push = MakePush();
    gm_->villeName_VilleU1 = "Palm";
    gm_->villeName_VilleU2 = "Coral";
    gm_->villeName_VilleU3 = "Dune";
    // The nickname is optional, and none at all is a different state from the empty one set near
    // the end.
    gm_->userNickname.reset();
    // A fixed seed makes the draws the same on each run, so the checks for texts that must appear
    // do not fail by chance.
    engine::Random::Shared().Seed(7);
    // Draws 300 messages at one island level and returns the distinct texts. Names and income stay
    // the same meanwhile, so a message number does not show up under several texts.
    auto drawMany = [&](int level) {
        gm_->totalLevel = level;
        std::set<std::string> messages;
        for (int i = 0; i < 300; ++i) {
            push->SetDailyRandomNotification();
            // A title that still starts with "Push/" would be the untranslated term, and a brace
            // left in the message an unfilled placeholder.
            EXPECT_EQ(push->title1.rfind("Push/", 0), std::string::npos) << push->title1;
            EXPECT_EQ(push->message1.find('{'), std::string::npos) << push->message1;
            messages.insert(push->message1);
        }
        return messages;
    };
    auto contains = [](const std::set<std::string>& all, const std::string& part) {
        for (const auto& m : all)
            if (m.find(part) != std::string::npos) return true;
        return false;
    };
    const auto low = drawMany(7);
    // At level 7 the messages naming the second and third villages must stay out even though both
    // names are set. At level 20 both must appear.
    EXPECT_FALSE(contains(low, "Coral"));
    EXPECT_FALSE(contains(low, "Dune"));
    EXPECT_TRUE(contains(low, "Palm"));
    EXPECT_TRUE(contains(low, "VELMORINE"));
    EXPECT_TRUE(contains(low, "earn 100 gold"));  // no gold income: the text for 100
    const auto high = drawMany(20);
    EXPECT_TRUE(contains(high, "Coral"));
    EXPECT_TRUE(contains(high, "Dune"));
    // At level 20 every message from 1 to 10 is allowed, and each must have been drawn at least
    // once.
    EXPECT_EQ(high.size(), 10u);
    gm_->userNickname = "";
    gm_->totalLevel = 20;
    bool sawEmptyName = false;
    // Stops at the first match; the 200 draws are only an upper limit.
    for (int i = 0; i < 200 && !sawEmptyName; ++i) {
        push->SetDailyRandomNotification();
        sawEmptyName = push->message1 == ", the island needs its mayor!";
    }
    EXPECT_TRUE(sawEmptyName);  // an empty nickname stays empty
}

// Checks the quit event with its 22 parameters: all names in order, and the values that are
// derived or set here.
TEST_F(LocalPushTest, QuitEventCarriesTheProgressSnapshot) {
    auto analytics = std::make_unique<RecordingAnalytics>();
    auto* recorded = analytics.get();
    platform_.analytics = std::move(analytics);
    auto* events = gm_->gameObject().AddComponent<Firebase_Events>();
    const auto utc = *engine::ClockService::TryParse("2026-12-26T09:00:00Z");
    // The clock returns one fixed instant, so the date in the event can be compared exactly.
    engine::ClockService clock(nullptr, [utc] { return utc; });
    engine::ClockService::SetCurrent(&clock);

    auto* village = MakeVillage("V002");
    // Two building numbers with empty copy lists. The event must report 2 collected buildings, so
    // it counts the numbers present and not the copies.
    village->DATAS_Inventory.insert_or_assign(3, std::vector<std::string>{});
    village->DATAS_Inventory.insert_or_assign(40, std::vector<std::string>{});
    gm_->playCount = 4;
    gm_->totalLevel = 6;
    gm_->totalGold = 1234.5;
    // The built count is the sum over the villages: 5 + 2 = 7, with nothing set for the third.
    gm_->totalBuildings_VilleU1 = 5;
    gm_->totalBuildings_VilleU2 = 2;
    gm_->reachedLevel_VilleU2 = 3;
    events->Event_Quit();
    ASSERT_EQ(recorded->events.size(), 1u);
    const auto& [name, params] = recorded->events[0];
    EXPECT_EQ(name, "quitGame");
    const std::vector<std::string> names{"PlayCount", "Velmorine_Lv", "totalGold", "totalMati", "totalLava",
                                         "totalWorker", "totalVisitor", "Village001_Lv", "Village002_Lv",
                                         "Village003_Lv", "Village001_Visitor", "Village002_Visitor",
                                         "Village003_Visitor", "Newport_Lv", "Recycling_Lv", "maxGarbage",
                                         "totalGarbage", "GoldPerSec", "total_BldgCount", "total_CollectedBldg",
                                         "total_BuildedBldgCount", "quitDate"};
    // The sizes must match before the loop uses one index for both lists.
    ASSERT_EQ(params.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(params[i].name, names[i]) << i;
    using Value = decltype(params[0].value);
    // Building the expected value in the parameter's own type compares the kind of value too: the
    // play count as an integer, the gold as a double, the date as text.
    EXPECT_EQ(params[0].value, Value{int64_t{4}});
    EXPECT_EQ(params[2].value, Value{1234.5});
    EXPECT_EQ(params[8].value, Value{int64_t{3}});
    // Compared with the village's own rate instead of a literal, because this test sets no income
    // itself.
    EXPECT_EQ(params[17].value, Value{village->GoldPerSec()});
    EXPECT_EQ(params[19].value, Value{int64_t{2}});
    EXPECT_EQ(params[20].value, Value{int64_t{7}});
    EXPECT_EQ(params[21].value, Value{std::string("2026-12-26T09:00:00Z")});
}

}  // namespace
