// Mission reports: each kind's rule over its record, the village a village kind belongs to, the
// badge, and the watched-ad sequence of kind 38.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../village/VillageFixture.h"
#include "missions/ToDoListManager.h"
#include "services/AdsManager.h"

namespace {

class ToDoProgressTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        todo = engine::GameObject::Create("ToDo")->AddComponent<ToDoListManager>();
        // SetStartTodo hands out the first missions when this stamp is absent, so a stamp set here
        // keeps the list under the test's control.
        prefs_->SetString("ToDoTimer", "2026-12-26T09:00:00Z");
    }
    void Owned(System_VilleU1& village, int count) {
        village.DATAS_Inventory.clear();
        for (int n = 1; n <= count; ++n) village.DATAS_Inventory.insert_or_assign(n * 2, std::vector<std::string>{});
    }
    ToDoListManager* todo = nullptr;
};

TEST_F(ToDoProgressTest, EachKindAdvancesByItsRule) {
    struct Case {
        const char* name;
        const char* ville;  // the loaded village
        int kind;
        const char* record;
        // Null when the report needs no state. Some of these lambdas are mutable and keep a
        // counter between reports, which still advances through the const Case because
        // std::function's call operator is const.
        std::function<void(System_VilleU1&)> state;  // before each report
        std::vector<const char*> after;               // the record after each report
        std::vector<bool> badge;                      // raised by that report
    };
    // Progress is capped at the target: 1000.5 + 300 is stored as 1200. Level kinds store either
    // the target or 0, computed afresh each time, so recycling levels 5, 4, 3 towards 4 give 4, 4,
    // 0.
    const std::vector<Case> cases{
        {"a level-up towards 3, reported four times", "V001", 11, "0,3,0", nullptr,
         {"0,3,1", "0,3,2", "0,3,3", "0,3,3"}, {false, false, true, true}},
        {"a residence bought", "V002", 1, "0,2,0", nullptr, {"0,2,1", "0,2,2"}, {false, true}},
        {"gold from 1000.5 with 300 towards 1200", "V001", 14, "0,1200,1000.5",
         [](System_VilleU1&) { GameManager::instance->_tempEarnGold = 300; }, {"0,1200,1200"}, {true}},
        {"gold adds up below the target", "V001", 14, "0,1200,100.25",
         [](System_VilleU1&) { GameManager::instance->_tempEarnGold = 0.5; }, {"0,1200,100.75"}, {false}},
        {"donkey road at 11, then 12, towards 12", "V001", 20, "1,12,0",
         [n = 10](System_VilleU1&) mutable { GameManager::instance->level_donkeyRoad_VilleU1 = ++n; },
         {"1,12,0", "1,12,12"}, {false, true}},
        {"a recycling level that falls back", "V001", 29, "0,4,0",
         [n = 5](System_VilleU1&) mutable { GameManager::instance->spotRecycle_level = n--; },
         {"0,4,4", "0,4,4", "0,4,0"}, {true, true, false}},
        {"a copy of building 12 towards 57, then 57, then 12", "V001", 33, "0,57,0",
         [n = 0](System_VilleU1&) mutable {
             // The counter n runs 0, 1, 2, so the copies bought are 12, 57, 12; the last one shows
             // that a match is not kept.
             GameManager::instance->_tempBuyedBldNum = n == 1 ? 57 : 12;
             ++n;
         },
         {"0,57,0", "0,57,57", "0,57,0"}, {false, true, false}},
        {"five distinct buildings owned", "V001", 32, "0,5,0",
         [n = 4](System_VilleU1& v) mutable {
             v.DATAS_Inventory.clear();
             // Four buildings on the first report, five on the second. Four out of five is stored
             // as 0, not as partial progress.
             for (int b = 1; b <= n; ++b) v.DATAS_Inventory.insert_or_assign(b, std::vector<std::string>{});
             ++n;
         },
         {"0,5,0", "0,5,5"}, {false, true}},
        {"village 1's construction in village 1", "V001", 6, "1,2,0", nullptr, {"1,2,1", "1,2,2"}, {false, true}},
        {"village 2's construction reported in village 1", "V001", 7, "2,1,0", nullptr, {"2,1,0"}, {false}},
        {"a complete mission of village 1 reported in village 3", "V003", 12, "1,2,2", nullptr, {"1,2,2"}, {false}},
        {"a photo in village 3 for village 3", "V003", 35, "3,1,0", nullptr, {"3,1,1"}, {true}},
        {"a food ratio at its target", "V002", 16, "2,0.873,0",
         [](System_VilleU1&) { GameManager::instance->ratioFood_VilleU2 = 0.873f; }, {"2,0.873,0.873"}, {true}},
        {"a record that does not read", "V001", 11, "0,x,0", nullptr, {"0,x,0"}, {false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* village = MakeVillage(c.ville);
        // One manager serves all cases, so the previous case's mission has to go first.
        todo->dickList_ToDoData.clear();
        todo->dickList_ToDoData.insert_or_assign(c.kind, c.record);
        for (size_t i = 0; i < c.after.size(); ++i) {
            // Lowered before every report, so a 1 afterwards comes from this report alone. A
            // finished mission raises it again, as the fourth level-up does.
            prefs_->SetInt("alarm_ToDoList", 0);
            if (c.state) c.state(*village);
            todo->Update_ToDoProgress(c.kind);
            EXPECT_EQ(todo->dickList_ToDoData.at(c.kind), c.after[i]) << "report " << i + 1;
            EXPECT_EQ(prefs_->GetInt("alarm_ToDoList"), c.badge[i] ? 1 : 0) << "report " << i + 1;
        }
        engine::GameObject::Destroy(&village->gameObject());
    }
    // What was reported is in the store on disk.
    todo->dickList_ToDoData.clear();
    data_->ES3_DATAS_ToDoList("load");
    // Kind 16 belongs to the last case but one. Finding it on disk also shows that the unreadable
    // record of the final case was not saved over it, so this check depends on the order of the
    // cases.
    EXPECT_EQ(todo->dickList_ToDoData.at(16), "2,0.873,0.873");
    // A kind that is not open changes nothing.
    todo->Update_ToDoProgress(11);
    EXPECT_FALSE(todo->dickList_ToDoData.contains(11));
}

TEST_F(ToDoProgressTest, TheBadgeWaitsWhileTheListIsOpen) {
    auto* badge = engine::GameObject::Create("icon_new");
    badge->SetActive(false);
    auto* list = engine::GameObject::Create("modal_TodoList");
    todo->icon_new = badge;
    todo->modal_TodoList = list;
    // The list object is still active here, so the first check must leave both the icon and the
    // stored alarm down; the same call raises both once the list is inactive.
    prefs_->SetInt("alarm_ToDoList", 0);
    todo->CheckNewIconStatus();
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_EQ(prefs_->GetInt("alarm_ToDoList"), 0);
    list->SetActive(false);
    todo->CheckNewIconStatus();
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(prefs_->GetInt("alarm_ToDoList"), 1);
}

TEST_F(ToDoProgressTest, TheAdThatMadeAWatchAdsMissionDoesNotCountTowardsIt) {
    gm_->totalLevel = 5;
    auto* ads = engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
    auto paidAd = [&] {
        ads->_AdsSource = "Shop_FreeGold";
        EXPECT_TRUE(ads->PayPendingReward());
    };
    // Drawn by the timer: the next paid ad only clears the flag, the second one counts.
    todo->pickRatio = std::vector<int>(38, 0);
    // Kind k has its weight at index k - 1. With all other weights zero, the draw can only give
    // 38.
    todo->pickRatio[37] = 1000;
    todo->RandomPick();
    ASSERT_TRUE(todo->dickList_ToDoData.contains(38));
    // The target is drawn at random, so the prefix is taken from the record itself. Four
    // characters are enough because the village and the target are one digit each.
    const std::string target = todo->dickList_ToDoData.at(38).substr(0, 4);  // "0,2," or "0,3,"
    EXPECT_TRUE(todo->isPickToDoAdWatch);
    paidAd();
    EXPECT_EQ(todo->dickList_ToDoData.at(38), target + "0");
    EXPECT_FALSE(todo->isPickToDoAdWatch);
    paidAd();
    EXPECT_EQ(todo->dickList_ToDoData.at(38), target + "1");

    // Drawn by the mission ad itself: that ad does not count either.
    todo->dickList_ToDoData.erase(38);
    ads->_AdsSource = ToDoListManager::kAdSource;
    // Puts the timer in the state it has while the mission ad plays; paying the reward must start
    // it again.
    todo->timer_Stop = true;
    EXPECT_TRUE(ads->PayPendingReward());
    EXPECT_FALSE(todo->timer_Stop);
    EXPECT_EQ(todo->dickList_ToDoData.at(38), todo->dickList_ToDoData.at(38).substr(0, 4) + "0");
    // The draw happens inside this payment, and the flag is already down when it returns. The next
    // paid ad therefore counts at once, unlike after a draw by the timer, where one ad is spent on
    // clearing the flag.
    EXPECT_FALSE(todo->isPickToDoAdWatch);
    paidAd();
    EXPECT_EQ(todo->dickList_ToDoData.at(38).back(), '1');
}

}  // namespace
