// The mission draw: the weight walk, the redraw rules, the maker's conditions and the cap.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "../village/VillageFixture.h"
#include "engine/base/NumberText.h"
#include "engine/base/Random.h"
#include "engine/base/TextUtil.h"
#include "missions/ToDoListManager.h"
#include "village/CopyRecord.h"
#include "worldmap/System_World.h"

namespace {

class RandomPickTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        todo = engine::GameObject::Create("ToDo")->AddComponent<ToDoListManager>();
        // AddAlarmToDo adds nothing while this key is missing, so the cap test could not fill its
        // list without it.
        prefs_->SetString("ToDoTimer", "2026-12-26T09:00:00Z");
        engine::Random::Shared().Seed(11);
    }
    // Weights that put the whole draw on the given kinds (the first takes the remainder).
    static std::vector<int> Only(const std::vector<int>& kinds) {
        // Kind k sits at index k - 1, so the 38 slots cover kinds 1 to 38.
        std::vector<int> w(38, 0);
        for (int k : kinds) w[static_cast<size_t>(k - 1)] = 1000 / static_cast<int>(kinds.size());
        // Integer division can leave the sum short of 1000. For {5, 34, 36} each kind gets 333,
        // the sum is 999, and kind 5 takes the missing 1 to reach 334.
        w[static_cast<size_t>(kinds.front() - 1)] += 1000 - std::accumulate(w.begin(), w.end(), 0);
        return w;
    }
    // Runs the maker alone for one kind, without the weight draw and without adding to the list.
    // Both outputs are reset first because the manager is reused: a rePick left from an earlier
    // refusal would make the next record read as "refused".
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
    // The weights are walked as a running sum: kind 1 owns 0 to 9, kind 2 owns 10 to 29, kind 3
    // has weight 0 and owns nothing, kind 4 owns 30 to 59. The draws 60 and 999 lie past the total
    // of 60 and fall to the last kind.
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
    // Kind 34 is opened by hand with a ready record, so the draw has to deal with a kind that is
    // already listed.
    todo->pickNumIndex = 34;
    todo->todo_dataString = "0,1,0";
    todo->Add_ToDoList();
    // Whichever kind the weights hit first, 5 is refused by its level and 34 is listed, so only 36
    // can end the draw. The result therefore does not depend on the seed.
    todo->RandomPick();
    EXPECT_TRUE(todo->dickList_ToDoData.contains(36));
    EXPECT_FALSE(todo->dickList_ToDoData.contains(5));
    EXPECT_EQ(gm_->todoAddedOrder.value_or(""), "34,36");
    // With 34 and 36 open and kind 5 refused nothing can be drawn: the draw gives up, adds nothing.
    todo->RandomPick();
    EXPECT_EQ(todo->dickList_ToDoData.size(), 2u);
    // From level 4 kind 5 is offered.
    gm_->totalLevel = 4;
    // Kinds 34 and 36 are still listed, which leaves 5 as the only possible outcome.
    todo->RandomPick();
    EXPECT_EQ(todo->dickList_ToDoData.at(5), "0,1,0");
}

TEST_F(RandomPickTest, TheShippedWeightsDrawOnlyKindsTheMakerAccepts) {
    gm_->totalLevel = 1;
    todo->maxListCount = 100;  // keep every draw
    std::set<int> seen;
    for (int i = 0; i < 12; ++i) {
        todo->RandomPick();
        // New kinds are appended to the add order, so the last entry is the one just drawn.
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
    // The cap is recomputed from totalLevel only when this is called, and island level 2 gives 8.
    todo->AddListMax();
    ASSERT_EQ(todo->maxListCount, 8);
    // Eight alarms fill the list exactly to its cap, with 1001 as the oldest.
    for (int kind : {1001, 1002, 1003, 1006, 1007, 1008, 1011, 1012}) todo->AddAlarmToDo(kind);
    // A single kind takes all 1000 parts, so the ninth entry is certain to be 34.
    todo->pickRatio = Only({34});
    todo->RandomPick();
    EXPECT_EQ(todo->dickList_ToDoData.size(), 8u);
    EXPECT_FALSE(todo->dickList_ToDoData.contains(1001));
    // The manager keeps the kind it dropped, and the store and the add order must both have lost
    // it.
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
    // Fills the inventory with count buildings under the keys 3, 6, 9 and so on, each with no
    // copies. Clearing first makes the count exact whatever an earlier row left behind.
    auto owned = [&](int count) {
        village->DATAS_Inventory.clear();
        for (int n = 1; n <= count; ++n) village->DATAS_Inventory.insert_or_assign(n * 3, std::vector<std::string>{});
    };
    // The rows must run in this order, since some rely on state set before them. "village 1 with
    // room" only lowers the count to 124 and still needs island level 1 from the row above, which
    // keeps village 1 the one drawn. "donkey road at its top" likewise keeps village level 5.
    // Upgrade kinds ask for the next level: road 7 gives "1,8,0" and recycling 4 gives "0,5,0".
    // Owning 3 buildings gives a target of 4.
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

    // Four owned buildings were refused in the table, while five are enough. The held keys are now
    // 3, 6, 9, 12 and 15.
    owned(5);
    const std::string duplicate = Make(33);
    // substr(2) drops the group digit and its comma, and stoi stops at the next comma, leaving the
    // target. It has to be a building the village really holds.
    EXPECT_TRUE(village->DATAS_Inventory.contains(std::stoi(duplicate.substr(2)))) << duplicate;

    // The target is set 0.01 to 0.03 above the current ratio, so 0.5 gives 0.51 to 0.53. The
    // tolerance of 1e-6 absorbs single precision rounding.
    gm_->ratioFood_VilleU1 = 0.5f;
    const std::string food = Make(16);
    ASSERT_EQ(food.substr(0, 2), "1,");
    const float target = std::stof(food.substr(2));
    EXPECT_GE(target, 0.51f - 1e-6f);
    EXPECT_LE(target, 0.53f + 1e-6f);

    // Cleared first, so that the check at the end of this block shows the maker turning it on.
    gm_->_goldEarnToDo = false;
    const std::string gold = Make(14);  // no income: 1 gold a second counts
    // With a rate of 1, the bounds of 120 and 300 are the seconds of income that a gold mission
    // asks for.
    const double goal = std::stod(gold.substr(2));
    EXPECT_GE(goal, 120);
    EXPECT_LE(goal, 300);
    EXPECT_TRUE(gm_->_goldEarnToDo);

    // Level 5 is the lowest at which kind 38 is offered. Its target is two or three, so either
    // record is accepted.
    gm_->totalLevel = 5;
    todo->isPickToDoAdWatch = false;
    const std::string ads = Make(38);
    EXPECT_TRUE(ads == "0,2,0" || ads == "0,3,0") << ads;
    EXPECT_TRUE(todo->isPickToDoAdWatch);
}

TEST_F(RandomPickTest, EachVillageHasItsOwnCap) {
    MakeVillage("V001");
    struct Case {
        const char* name;
        int tl;
        // Building counts of villages 1, 2 and 3. They are full at 125, 72 and 206, and one
        // building fewer leaves room.
        std::array<int, 3> built;
        std::set<std::string> outcomes;  // every one is seen over the draws, and nothing else
    };
    // Island level 8 brings village 2 into the draw and level 16 village 3. A full village that is
    // drawn gives a refusal instead of passing the mission to another one, which is why "refused"
    // stands beside a real record. At level 7 only village 1 can be drawn, so the full villages 2
    // and 3 make no difference.
    const std::vector<Case> cases{
        {"village 2 full, village 1 empty", 8, {0, 72, 0}, {"1,1,0", "refused"}},
        {"village 2 with room, village 1 full", 8, {125, 71, 0}, {"refused", "2,1,0"}},
        {"every village full", 16, {125, 72, 206}, {"refused"}},
        {"village 3 with room", 16, {125, 72, 205}, {"refused", "3,1,0"}},
        {"only village 1 below island level 8", 7, {0, 72, 206}, {"1,1,0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gm_->totalLevel = c.tl;
        gm_->totalBuildings_VilleU1 = c.built[0];
        gm_->totalBuildings_VilleU2 = c.built[1];
        gm_->totalBuildings_VilleU3 = c.built[2];
        // These five kinds share the same room rule and record form. Kind 10 also needs island
        // level 4, which the lowest level used here, 7, satisfies.
        for (int kind : {6, 7, 8, 9, 10}) {
            std::set<std::string> seen;
            // The village is picked at random on each call, so many draws are needed before every
            // outcome has turned up.
            for (int i = 0; i < 120; ++i) {
                std::string made = Make(kind);
                seen.insert(made);
            }
            // Comparing whole sets fails on an outcome that never came as well as on one that
            // should not exist.
            EXPECT_EQ(seen, c.outcomes) << "kind " << kind;
        }
    }
}

TEST_F(RandomPickTest, EveryLevelGate) {
    MakeVillage("V001");
    gm_->ratioView_VilleU1 = gm_->ratioFood_VilleU1 = 0.5f;
    struct Case {
        int kind;
        int gate;
        bool byVillage1;  // the gate is village 1's highest level, not the island's
        // The first field of the expected record: 0 for the island, 1 to 3 for a village.
        const char* group;
    };
    const std::vector<Case> cases{
        {5, 4, false, "0"},   {10, 4, false, "1"}, {12, 4, false, "1"}, {13, 4, false, "1"}, {35, 4, false, "1"},
        {30, 4, false, "0"},  {23, 2, false, "0"}, {25, 3, false, "0"}, {29, 3, false, "0"}, {37, 5, false, "0"},
        {38, 5, false, "0"},  {26, 6, false, "0"}, {18, 8, false, "2"}, {21, 8, false, "2"}, {27, 10, false, "0"},
        {31, 10, false, "0"}, {28, 13, false, "0"}, {19, 16, false, "3"}, {22, 16, false, "3"}, {17, 5, true, "1"},
        {20, 5, true, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each gate is tried one level below and exactly at it, which pins the boundary itself:
        // kind 5 is refused at 3 and offered at 4.
        for (int level : {c.gate - 1, c.gate}) {
            // Village 1 is the one drawn for a village kind below island level 8.
            gm_->totalLevel = c.byVillage1 ? 1 : level;
            // For a village gate the island stays at level 1, so passing cannot come from the
            // island's level. For an island gate village 1 stays at 1, which shows the opposite.
            gm_->reachedLevel_VilleU1 = c.byVillage1 ? level : 1;
            const std::string made = Make(c.kind);
            if (level < c.gate) {
                EXPECT_EQ(made, "refused") << "level " << level;
            } else if (c.kind == 12 || c.kind == 13 || c.kind == 35) {
                EXPECT_EQ(made.substr(0, 2), "1,") << made;  // only village 1 below island level 8
            } else {
                EXPECT_EQ(made.substr(0, made.find(',')), c.group) << made;
            }
        }
    }
}

TEST_F(RandomPickTest, TypeMissionsAskForTwoFromVillageLevelFour) {
    for (auto [level, outcomes] : {std::pair{3, std::set<std::string>{"0,1,0"}},
                                  std::pair{4, std::set<std::string>{"0,1,0", "0,2,0"}}}) {
        SCOPED_TRACE(level);
        // Level 3 allows only a target of 1, while level 4 allows 1 or 2.
        gm_->reachedLevel_VilleU1 = level;
        for (int kind : {1, 2, 3, 4}) {
            std::set<std::string> seen;
            for (int i = 0; i < 100; ++i) seen.insert(Make(kind));
            // Over 100 draws the target 2 has to appear at level 4 and must not appear at level 3.
            EXPECT_EQ(seen, outcomes) << "kind " << kind;
        }
    }
}

TEST_F(RandomPickTest, GoldAndRatioTargetsReadBackAsTheyWereMade) {
    MakeVillage("V001");
    gm_->totalLevel = 1;
    // The view ratio sweeps down from 0.873 to 0.683 and the food ratio up from 0.1 to about
    // 0.805. Many different decimals are converted this way, and both stay under 0.95, where kind
    // 15 was refused.
    for (int i = 0; i < 20; ++i) {
        gm_->ratioView_VilleU1 = 0.873f - 0.01f * static_cast<float>(i);
        gm_->ratioFood_VilleU1 = 0.1f + 0.0371f * static_cast<float>(i);
        for (int kind : {14, 15, 16}) {
            const std::string made = Make(kind);
            const auto fields = engine::TextUtil::Split(made, ',');
            ASSERT_EQ(fields.size(), 3u) << made;
            if (kind == 14) {
                const auto goal = engine::NumberText::ParseDouble(fields[1]);
                ASSERT_TRUE(goal.has_value()) << made;
                // Parsing the target and writing it again must give the same text, otherwise
                // progress compared with the stored target could miss by a rounding step.
                EXPECT_EQ(engine::NumberText::ToStringDouble(*goal), fields[1]);
                continue;
            }
            const auto goal = engine::NumberText::ParseFloat(fields[1]);
            ASSERT_TRUE(goal.has_value()) << made;
            EXPECT_EQ(engine::NumberText::ToStringFloat(*goal), fields[1]);
            // Compared as singles: the ratio at the target completes the mission, just below not.
            float& ratio = kind == 15 ? gm_->ratioView_VilleU1 : gm_->ratioFood_VilleU1;
            // The ratio is moved around the target below and put back afterwards, so the next kind
            // and the next step start from the sweep's own value.
            const float was = ratio;
            // Make does not store its record, and Update_ToDoProgress works on the stored one.
            todo->dickList_ToDoData.insert_or_assign(kind, made);
            // nextafter gives the largest float below the target, the closest value that must
            // still count as not reached.
            ratio = std::nextafter(*goal, 0.0f);
            todo->Update_ToDoProgress(kind);
            EXPECT_EQ(todo->dickList_ToDoData.at(kind), fields[0] + "," + fields[1] + ",0");
            ratio = *goal;
            todo->Update_ToDoProgress(kind);
            // When the condition holds, progress is the target's own text, not the measured ratio.
            EXPECT_EQ(todo->dickList_ToDoData.at(kind), fields[0] + "," + fields[1] + "," + fields[1]);
            ratio = was;
            todo->dickList_ToDoData.erase(kind);
        }
    }
}

TEST_F(RandomPickTest, GoldTargetsFollowTheLoadedHubsGoldPerSecond) {
    // A working hotel earning 7 gold a second, in the inventory's store.
    auto* village = MakeVillage("V001");
    size_t hotel = 0;
    while (village->bld_Type[hotel] != 2) ++hotel;
    CopyRecord copy;
    // Building numbers start at 1 while the building tables are indexed from 0, hence the + 1.
    // Status 3 is the working state.
    copy.bldNum = static_cast<int>(hotel) + 1, copy.serial = 1, copy.globalSerial = 1, copy.status = 3;
    // Earnings are stored per cooldown, so multiplying by the cooldown makes the rate exactly 7
    // gold a second whatever that cooldown is.
    copy.earnGold = 7.0 * village->bld_Earn_Gold_Cooltime[hotel];
    village->DATAS_Inventory[copy.bldNum] = {copy.ToText()};
    // The inventory has to be in the store because the village object is destroyed before any
    // target is made.
    data_->ES3_DATAS_Inventory("save");
    // It stands on tile 1: a copy marked working with no tile goes back to the inventory at load.
    village->DATAS_TileSave[1] = {std::to_string(copy.bldNum), "1", "3", "2026-12-26T09:00:00Z", "0"};
    data_->ES3_DATAS_TileSave("save");
    // With V001 gone, the rate can only come from the saved data through the hub created in the
    // loop.
    engine::GameObject::Destroy(&village->gameObject());
    for (bool onMap : {true, false}) {
        SCOPED_TRACE(onMap ? "world map" : "village");
        engine::GameObject* hub = nullptr;
        // Neither hub is the village the hotel was saved from.
        if (onMap) hub = &engine::GameObject::Create("System_World")->AddComponent<System_World>()->gameObject();
        else hub = &MakeVillage("V002")->gameObject();
        for (int i = 0; i < 20; ++i) {
            const double goal = std::stod(Make(14).substr(2));
            // A target is a whole number of seconds times the rate, so it divides by 7. The range
            // is 840 to 2100, and the fallback rate of 1 could not reach it.
            EXPECT_EQ(std::fmod(goal, 7.0), 0.0) << goal;
            EXPECT_GE(goal, 7.0 * 120);
            EXPECT_LE(goal, 7.0 * 300);
        }
        // The first hub must be gone before the second pass, or the village case could still read
        // the world map's rate.
        engine::GameObject::Destroy(hub);
    }
}

}  // namespace
