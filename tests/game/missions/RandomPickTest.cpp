// The mission draw: the weight walk, the redraw rules, the maker's conditions and the cap.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "../village/VillageFixture.h"
#include "engine/base/Random.h"
#include "missions/ToDoListManager.h"

namespace {

class RandomPickTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        todo = engine::GameObject::Create("ToDo")->AddComponent<ToDoListManager>();
        prefs_->SetString("ToDoTimer", "2026-12-26T09:00:00Z");
        engine::Random::Shared().Seed(11);
    }
    // Weights that put the whole draw on the given kinds (the first takes the remainder).
    static std::vector<int> Only(const std::vector<int>& kinds) {
        std::vector<int> w(38, 0);
        for (int k : kinds) w[static_cast<size_t>(k - 1)] = 1000 / static_cast<int>(kinds.size());
        w[static_cast<size_t>(kinds.front() - 1)] += 1000 - std::accumulate(w.begin(), w.end(), 0);
        return w;
    }
    std::string Make(int kind) {
        todo->pickNumIndex = kind;
        todo->rePick = false;
        todo->todo_dataString.clear();
        todo->ToDoList_Maker();
        return todo->rePick ? "refused" : todo->todo_dataString;
    }
    ToDoListManager* todo = nullptr;
};

TEST_F(RandomPickTest, DrawValueFallsOnItsKindAndTheLastTakesTheRest) {
    const std::vector<int> weights{10, 20, 0, 30};
    struct Case {
        int a, kind;
    };
    for (const auto& c : std::vector<Case>{{0, 1}, {9, 1}, {10, 2}, {29, 2}, {30, 4}, {59, 4}, {60, 4}, {999, 4}}) {
        SCOPED_TRACE(c.a);
        EXPECT_EQ(ToDoListManager::KindOfDraw(weights, c.a), c.kind);
    }
    const auto shipped = ToDoListManager::DefaultPickRatio();
    EXPECT_EQ(shipped.size(), 38u);
    EXPECT_EQ(std::accumulate(shipped.begin(), shipped.end(), 0), 1000);
    EXPECT_GT(shipped[33], 0);  // kinds 34 and 36 are always accepted, so a draw always ends
    EXPECT_GT(shipped[35], 0);
}

TEST_F(RandomPickTest, NeverAListedKindAndConditionsAreChecked) {
    // Kind 5 needs island level 4; kind 34 is open: every draw must end on kind 36.
    todo->pickRatio = Only({5, 34, 36});
    gm_->totalLevel = 1;
    todo->pickNumIndex = 34;
    todo->todo_dataString = "0,1,0";
    todo->Add_ToDoList();
    todo->RandomPick();
    EXPECT_TRUE(todo->dickList_ToDoData.contains(36));
    EXPECT_FALSE(todo->dickList_ToDoData.contains(5));
    EXPECT_EQ(gm_->todoAddedOrder.value_or(""), "34,36");
    // With 34 and 36 open and kind 5 refused nothing can be drawn: the draw gives up, adds nothing.
    todo->RandomPick();
    EXPECT_EQ(todo->dickList_ToDoData.size(), 2u);
    // From level 4 kind 5 is offered.
    gm_->totalLevel = 4;
    todo->RandomPick();
    EXPECT_EQ(todo->dickList_ToDoData.at(5), "0,1,0");
}

TEST_F(RandomPickTest, TheShippedWeightsDrawOnlyKindsTheMakerAccepts) {
    gm_->totalLevel = 1;
    todo->maxListCount = 100;  // keep every draw
    std::set<int> seen;
    for (int i = 0; i < 12; ++i) {
        todo->RandomPick();
        seen.insert(gm_->todoList_KeyAddOrder.back());
    }
    EXPECT_EQ(todo->dickList_ToDoData.size(), 12u);  // twelve different kinds
    for (int kind : seen) {
        SCOPED_TRACE(kind);
        EXPECT_GE(kind, 1);
        EXPECT_LE(kind, 38);
        // Kinds refused below island level 2..16 never appear at level 1.
        for (int refused : {5, 10, 12, 13, 17, 18, 20, 19, 21, 22, 23, 25, 26, 27, 28, 29, 30, 31, 35, 37, 38, 33})
            EXPECT_NE(kind, refused);
    }
}

TEST_F(RandomPickTest, AtTheCapTheOldestLeaves) {
    gm_->totalLevel = 2;
    todo->AddListMax();
    ASSERT_EQ(todo->maxListCount, 8);
    for (int kind : {1001, 1002, 1003, 1006, 1007, 1008, 1011, 1012}) todo->AddAlarmToDo(kind);
    todo->pickRatio = Only({34});
    todo->RandomPick();
    EXPECT_EQ(todo->dickList_ToDoData.size(), 8u);
    EXPECT_FALSE(todo->dickList_ToDoData.contains(1001));
    EXPECT_EQ(todo->_oldestIndex, 1001);
    EXPECT_EQ(gm_->todoList_KeyAddOrder.back(), 34);
    EXPECT_EQ(gm_->todoAddedOrder.value_or(""), "1002,1003,1006,1007,1008,1011,1012,34");
}

TEST_F(RandomPickTest, MakerRecordsAndRefusals) {
    auto* village = MakeVillage("V001");
    struct Case {
        const char* name;
        int kind;
        std::function<void()> state;
        std::string record;  // "refused" when the kind may not be offered
    };
    auto owned = [&](int count) {
        village->DATAS_Inventory.clear();
        for (int n = 1; n <= count; ++n) village->DATAS_Inventory.insert_or_assign(n * 3, std::vector<std::string>{});
    };
    const std::vector<Case> cases{
        {"type mission before village level 4", 2, [&] { gm_->reachedLevel_VilleU1 = 3; }, "0,1,0"},
        {"landmark below island 4", 5, [&] { gm_->totalLevel = 3; }, "refused"},
        {"landmark from island 4", 5, [&] { gm_->totalLevel = 4; }, "0,1,0"},
        {"village 1 full", 6, [&] { gm_->totalLevel = 1, gm_->totalBuildings_VilleU1 = 125; }, "refused"},
        {"village 1 with room", 6, [&] { gm_->totalBuildings_VilleU1 = 124; }, "1,1,0"},
        {"donkey road", 20, [&] { gm_->reachedLevel_VilleU1 = 5, gm_->level_donkeyRoad_VilleU1 = 7; }, "1,8,0"},
        {"donkey road at its top", 20, [&] { gm_->level_donkeyRoad_VilleU1 = 100; }, "refused"},
        {"lava with 150 held", 24, [&] { gm_->totalLava = 150; }, "refused"},
        {"recycling upgrade", 29, [&] { gm_->totalLevel = 3, gm_->spotRecycle_level = 4; }, "0,5,0"},
        {"airport at its top", 31, [&] { gm_->totalLevel = 10, gm_->spotAirport_level = 300; }, "refused"},
        {"new buildings", 32, [&] { owned(3); }, "0,4,0"},
        {"duplicate with 4 owned", 33, [&] { owned(4); }, "refused"},
        {"view ratio at 0.95", 15, [&] { gm_->totalLevel = 1, gm_->ratioView_VilleU1 = 0.95f; }, "refused"},
        {"unknown kind", 39, [] {}, "refused"},
        {"shop", 34, [] {}, "0,1,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.state();
        EXPECT_EQ(Make(c.kind), c.record);
    }

    owned(5);
    const std::string duplicate = Make(33);
    EXPECT_TRUE(village->DATAS_Inventory.contains(std::stoi(duplicate.substr(2)))) << duplicate;

    gm_->ratioFood_VilleU1 = 0.5f;
    const std::string food = Make(16);
    ASSERT_EQ(food.substr(0, 2), "1,");
    const float target = std::stof(food.substr(2));
    EXPECT_GE(target, 0.51f - 1e-6f);
    EXPECT_LE(target, 0.53f + 1e-6f);

    gm_->_goldEarnToDo = false;
    const std::string gold = Make(14);  // no income: 1 gold a second counts
    const double goal = std::stod(gold.substr(2));
    EXPECT_GE(goal, 120);
    EXPECT_LE(goal, 300);
    EXPECT_TRUE(gm_->_goldEarnToDo);

    gm_->totalLevel = 5;
    todo->isPickToDoAdWatch = false;
    const std::string ads = Make(38);
    EXPECT_TRUE(ads == "0,2,0" || ads == "0,3,0") << ads;
    EXPECT_TRUE(todo->isPickToDoAdWatch);
}

}  // namespace
