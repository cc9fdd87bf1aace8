// Alarm missions: their records, the add order, the cap and clearing, and the ratio reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/GameFixture.h"
#include "missions/ToDoListManager.h"

// Checks alarm missions on a started game without a village scene. AlarmRecord is tested alone as
// a table, then AddAlarmToDo and Clear_AlarmToDo are followed through the mission store, the add
// order and the group lists, which have to change together. Set-up writes the timer key because
// adding does nothing before the mission list has started. The last test calls Update_ToDoProgress
// for ordinary ratio missions, whose progress can also go back.
class ToDoAlarmTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartGame();
        todo = engine::GameObject::Create("ToDo")->AddComponent<ToDoListManager>();
        prefs_->SetString("ToDoTimer", "2026-12-26T09:00:00Z");
    }
    std::string Order() const { return TextOrEmpty(gm_->todoAddedOrder); }
    bool Open(int kind) const { return todo->dickList_ToDoData.contains(kind); }
    ToDoListManager* todo = nullptr;
};

TEST_F(ToDoAlarmTest, RecordsByKind) {
    struct Case {
        int kind, ville;
        const char* record;
    };
    // A record is group, target and progress. Ratio alarms take the given village as group, with
    // targets of 0.9, 0.8 or 0.7. Kinds 1016 and 1035 use group 0 whatever the village, and 1031
    // and 1033 use group 1 even for village 3 or 0. Kind 1020 and the ordinary kind 7 have no
    // alarm record and give an empty text.
    for (const auto& c : std::vector<Case>{{1001, 2, "2,0.9,0"}, {1006, 1, "1,0.9,0"}, {1011, 3, "3,0.9,0"},
                                           {1002, 1, "1,0.8,0"}, {1008, 0, "0,0.7,0"}, {1013, 2, "2,0.7,0"},
                                           {1016, 2, "0,1,0"}, {1035, 1, "0,1,0"}, {1031, 3, "1,1,0"},
                                           {1033, 0, "1,1,0"}, {1020, 1, ""}, {7, 1, ""}}) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(ToDoListManager::AlarmRecord(c.kind, c.ville), c.record);
    }
}

TEST_F(ToDoAlarmTest, AddedOnceInOrderAndClearedWithTheirPlace) {
    todo->AddAlarmToDo(1034);
    todo->AddAlarmToDo(1011);  // no village loaded: group 0
    todo->AddAlarmToDo(1031);
    todo->AddAlarmToDo(1034);  // already open: not added again, not moved
    EXPECT_EQ(Order(), "1034,1011,1031");
    EXPECT_EQ(todo->dickList_ToDoData.at(1011), "0,0.9,0");
    EXPECT_EQ(todo->list_group1, std::vector<int>{1031});

    todo->Clear_AlarmToDo(1011);
    todo->Clear_AlarmToDo(1012);  // not open: nothing
    EXPECT_EQ(Order(), "1034,1031");
    EXPECT_FALSE(Open(1011));
    todo->Clear_AlarmToDo(1034);
    todo->Clear_AlarmToDo(1031);
    EXPECT_EQ(Order(), "");
    EXPECT_TRUE(todo->list_group1.empty());

    // The store and the add order are saved: a new run reads them back.
    todo->AddAlarmToDo(1036);
    // Only the copy in memory is emptied, so the entry found after the load must have come from
    // the store.
    todo->dickList_ToDoData.clear();
    data_->ES3_DATAS_ToDoList("load");
    EXPECT_EQ(todo->dickList_ToDoData.at(1036), "0,1,0");
    // The add order comes back by another route than the missions: LoadData reads it and
    // SetLoadedData turns it into the key list.
    gm_->LoadData();
    gm_->SetLoadedData();
    EXPECT_EQ(gm_->todoList_KeyAddOrder, std::vector<int>{1036});
}

TEST_F(ToDoAlarmTest, NothingBeforeTheMissionListStarted) {
    prefs_->DeleteKey("ToDoTimer");
    todo->AddAlarmToDo(1013);
    EXPECT_TRUE(todo->dickList_ToDoData.empty());
    EXPECT_EQ(Order(), "");
}

TEST_F(ToDoAlarmTest, PastTheCapTheOldestLeaves) {
    gm_->totalLevel = 2;
    todo->AddListMax();
    ASSERT_EQ(todo->maxListCount, 8);
    // Nine kinds against a cap of 8, so exactly one has to leave, and it is the first one added.
    const std::vector<int> kinds{1001, 1002, 1003, 1006, 1007, 1008, 1011, 1012, 1013};
    for (int kind : kinds) todo->AddAlarmToDo(kind);
    EXPECT_EQ(todo->dickList_ToDoData.size(), 8u);
    EXPECT_FALSE(Open(1001));
    EXPECT_EQ(todo->_oldestIndex, 1001);
    EXPECT_EQ(Order(), "1002,1003,1006,1007,1008,1011,1012,1013");
    // The cap grows with the island level, 8, 10, 12 and 15 for levels 2 to 5, and is still 15 at
    // level 30.
    for (auto [level, cap] : {std::pair{3, 10}, {4, 12}, {5, 15}, {30, 15}}) {
        gm_->totalLevel = level;
        todo->AddListMax();
        EXPECT_EQ(todo->maxListCount, cap);
    }
}

TEST_F(ToDoAlarmTest, RatioMissionsAreCompleteWhileTheRatioHolds) {
    todo->dickList_ToDoData.insert_or_assign(15, "2,0.873,0");
    todo->dickList_ToDoData.insert_or_assign(16, "1,0.95,0");
    // 0.9 is above the target of 0.873 and completes the view mission, while 0.94 stays below 0.95
    // and leaves the food mission at "0".
    gm_->ratioView_VilleU2 = 0.9f;
    gm_->ratioFood_VilleU1 = 0.94f;
    todo->Update_ToDoProgress(15);
    todo->Update_ToDoProgress(16);
    EXPECT_EQ(todo->dickList_ToDoData.at(15), "2,0.873,0.873");
    EXPECT_EQ(todo->dickList_ToDoData.at(16), "1,0.95,0");
    // A condition that no longer holds falls back to "0".
    gm_->ratioView_VilleU2 = 0.8f;
    todo->Update_ToDoProgress(15);
    EXPECT_EQ(todo->dickList_ToDoData.at(15), "2,0.873,0");
}
