// The mission store at a scene start: the first missions, the cap through a rise of the island
// level, eviction with the gold mission's flag, the add order's text, and an add order brought in
// line with the store after a kill between their two saves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/GameFixture.h"
#include "missions/ToDoListManager.h"

namespace {

class ToDoStoreTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartGame();
    }
    // A manager as a scene makes it: its start loads the store.
    ToDoListManager* SceneManager() {
        auto* made = engine::GameObject::Create("ToDoListManager")->AddComponent<ToDoListManager>();
        engine_->Step(0.02f);
        return made;
    }
    void Add(ToDoListManager& todo, int kind, const std::string& record) {
        todo.pickNumIndex = kind;
        todo.todo_dataString = record;
        todo.Add_ToDoList();
    }
    std::string Order() const { return TextOrEmpty(gm_->todoAddedOrder); }
};

TEST_F(ToDoStoreTest, FirstMissionsOncePerPlayer) {
    auto* todo = SceneManager();
    EXPECT_TRUE(todo->dickList_ToDoData.empty());
    todo->SetStartTodo();
    EXPECT_TRUE(prefs_->HasKey("ToDoTimer"));
    EXPECT_EQ(Order(), "11,9,6,8,7,1031");
    EXPECT_EQ(todo->dickList_ToDoData.at(11), "0,1,0");
    EXPECT_EQ(todo->dickList_ToDoData.at(1031), "1,1,0");
    EXPECT_EQ(todo->list_group0, std::vector<int>{11});
    EXPECT_EQ(todo->list_group1, (std::vector<int>{1031, 7, 8, 6, 9}));  // each placed first
    todo->dickList_ToDoData.erase(11);  // claimed, say
    todo->SetStartTodo();
    EXPECT_FALSE(todo->dickList_ToDoData.contains(11));
    EXPECT_EQ(todo->dickList_ToDoData.size(), 5u);
}

TEST_F(ToDoStoreTest, TheCapOfTheSceneStartHoldsAndTheOldestLeaves) {
    gm_->totalLevel = 2;
    auto* todo = SceneManager();
    prefs_->SetString("ToDoTimer", "2026-12-26T09:00:00Z");
    gm_->totalLevel = 5;  // a rise during the scene waits for the next one
    Add(*todo, 11, "0,2,0");
    Add(*todo, 9, "1,1,0");
    Add(*todo, 6, "1,1,0");
    EXPECT_EQ(Order(), "11,9,6");
    todo->Clear_AlarmToDo(9);
    EXPECT_EQ(Order(), "11,6");
    Add(*todo, 14, "0,500,0");
    gm_->_goldEarnToDo = true;  // as the maker sets it
    for (int kind : {34, 36, 1, 2, 3, 4}) Add(*todo, kind, "0,1,0");
    // A ninth open mission at cap 8: the oldest by add order, 11, leaves.
    EXPECT_EQ(todo->dickList_ToDoData.size(), 8u);
    EXPECT_FALSE(todo->dickList_ToDoData.contains(11));
    EXPECT_EQ(Order(), "6,14,34,36,1,2,3,4");
    Add(*todo, 5, "0,1,0");
    Add(*todo, 23, "0,3,0");
    EXPECT_EQ(todo->_oldestIndex, 14);
    EXPECT_FALSE(gm_->_goldEarnToDo);  // the gold mission left with its flag
    EXPECT_EQ(Order(), "34,36,1,2,3,4,5,23");

    // The next scene's manager takes the cap of island level 5.
    engine::GameObject::Destroy(&todo->gameObject());
    todo = SceneManager();
    EXPECT_EQ(todo->maxListCount, 15);
    EXPECT_EQ(todo->list_group0, (std::vector<int>{34, 36, 1, 2, 3, 4, 5, 23}));
}

TEST_F(ToDoStoreTest, ALoadSetsTheGoldFlagAndNothingInVisitMode) {
    auto* todo = SceneManager();
    prefs_->SetString("ToDoTimer", "2026-12-26T09:00:00Z");
    Add(*todo, 14, "0,500,0");
    Add(*todo, 15, "2,0.5,0");
    engine::GameObject::Destroy(&todo->gameObject());
    gm_->_goldEarnToDo = false;
    todo = SceneManager();
    EXPECT_TRUE(gm_->_goldEarnToDo);
    EXPECT_EQ(todo->list_group2, std::vector<int>{15});

    engine::GameObject::Destroy(&todo->gameObject());
    gm_->visitMode = true;
    todo = SceneManager();
    EXPECT_TRUE(todo->dickList_ToDoData.empty());
}

TEST_F(ToDoStoreTest, AKillBetweenTheTwoSavesOfAnAddLeavesNoMissionBehind) {
    auto* todo = SceneManager();
    prefs_->SetString("ToDoTimer", "2026-12-26T09:00:00Z");
    for (int kind : {11, 9, 6}) Add(*todo, kind, kind == 11 ? "0,1,0" : "1,1,0");
    // Two adds whose store reached the disk but whose add order did not; and an order naming
    // a kind the store lost.
    todo->dickList_ToDoData.insert_or_assign(34, "0,1,0");
    todo->dickList_ToDoData.insert_or_assign(2, "0,1,0");
    todo->dickList_ToDoData.erase(9);
    data_->ES3_DATAS_ToDoList("save");

    gm_ = Restart();
    EXPECT_EQ(Order(), "11,9,6");
    todo = SceneManager();
    EXPECT_EQ(Order(), "11,6,2,34");
    EXPECT_EQ(todo->list_group0, (std::vector<int>{11, 2, 34}));
    // Saved so: a second restart reads the mended order.
    gm_ = Restart();
    EXPECT_EQ(Order(), "11,6,2,34");
    todo = SceneManager();
    // The missions it lacked are evicted in their turn.
    for (int kind : {36, 1, 3, 4, 5}) Add(*todo, kind, "0,1,0");
    EXPECT_EQ(Order(), "6,2,34,36,1,3,4,5");
    Add(*todo, 23, "0,3,0");
    Add(*todo, 24, "0,3,0");
    EXPECT_FALSE(todo->dickList_ToDoData.contains(2));
    EXPECT_EQ(Order(), "34,36,1,3,4,5,23,24");
}

}  // namespace
