// The spot operations missions and ads reach: docking a cruise, the ruin modal and the ruin of the
// day, the weekday of the world clock and the museum's badge.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "../village/VillageFixture.h"
#include "engine/base/Random.h"
#include "engine/services/ClockService.h"
#include "missions/Item_ToDoList.h"
#include "missions/ToDoListManager.h"
#include "worldmap/System_Museum.h"
#include "worldmap/System_World.h"
#include "worldmap/TimeManager_World.h"

namespace {

using TimePoint = engine::ClockService::TimePoint;

TimePoint At(const char* stamp) { return *engine::ClockService::TryParse(stamp); }

// A seed whose first draw from 0..span-1 is `draw`.
std::uint64_t SeedDrawing(int span, int draw) {
    for (std::uint64_t seed = 1;; ++seed)
        if (engine::Random(seed).Range(0, span) == draw) return seed;
}

}  // namespace

class WorldSpotsTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        engine_->Step(0.02f);
        clock_ = std::make_unique<engine::ClockService>(nullptr, [this] { return now_; });
        engine::ClockService::SetCurrent(clock_.get());
        auto* hub = engine::GameObject::Create("World");
        world = hub->AddComponent<System_World>();
        world->modal_spotRuin = engine::GameObject::Create("Modal_SpotRuin");
        world->modal_spotRuin->SetActive(false);
        todo = engine::GameObject::Create("ToDoListManager")->AddComponent<ToDoListManager>();
        Frames(1);
    }
    void TearDown() override {
        engine::ClockService::SetCurrent(nullptr);
        VillageFixture::TearDown();
    }

    TimePoint now_ = At("2026-12-28T09:00:00Z");
    std::unique_ptr<engine::ClockService> clock_;
    System_World* world = nullptr;
    ToDoListManager* todo = nullptr;
};

TEST_F(WorldSpotsTest, ACruiseDocksInTheFirstFreeSlotWithTheGradeOfItsDraw) {
    struct Case {
        int totalLevel, draw, grade;
    };
    const Case cases[] = {{2, 0, 3},   {2, 349, 3}, {2, 350, 4}, {2, 699, 4}, {2, 700, 5}, {2, 999, 5},
                          {3, 99, 1},  {3, 100, 2}, {3, 269, 2}, {3, 270, 3}, {3, 619, 3}, {3, 620, 4},
                          {3, 869, 4}, {3, 870, 5}};
    gm_->level_Type0[1] = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.totalLevel) + " at " + std::to_string(c.draw));
        gm_->totalLevel = c.totalLevel;
        gm_->spotLighthouse_slot1 = 2;  // docked
        gm_->spotLighthouse_slot2 = 0;  // free
        gm_->spotLighthouse_slot3 = 0;
        gm_->spotLighthouse_time_slot2 = 0;
        const std::uint64_t seed = SeedDrawing(1000, c.draw);
        engine::Random::Shared().Seed(seed);
        engine::Random same(seed);
        same.Range(0, 1000);
        const float duration = 40.0f + 60.0f * static_cast<float>(same.RangeInclusive(10, 14));
        world->SetCruise();
        EXPECT_EQ(gm_->spotLighthouse_slot2, c.grade);
        EXPECT_EQ(gm_->spotLighthouse_time_slot2, duration);
        EXPECT_EQ(gm_->spotLighthouse_slot3, 0);
    }
    EXPECT_EQ(prefs_->GetString("TimerCheck_LH_Slot2"), clock_->NowStamp());
}

TEST_F(WorldSpotsTest, ACruiseWithNoSlotFreeDocksNothingAndReportsNothing) {
    todo->dickList_ToDoData = {{26, "0,3,0"}};
    gm_->spotLighthouse_slot1 = 0;
    gm_->spotLighthouse_slot2 = -1;  // locked
    gm_->spotLighthouse_slot3 = -1;
    world->SetCruise();
    EXPECT_GT(gm_->spotLighthouse_slot1, 0);
    const int docked = gm_->spotLighthouse_slot1;
    world->SetCruise();  // nothing free: none docks
    EXPECT_EQ(gm_->spotLighthouse_slot1, docked);
    EXPECT_EQ(gm_->spotLighthouse_slot2, -1);
    EXPECT_EQ(gm_->spotLighthouse_slot3, -1);
    EXPECT_EQ(todo->dickList_ToDoData[26], "0,3,1");  // only the docking counts
    gm_->spotLighthouse_slot1 = 0;
    gm_->LoadData();
    EXPECT_EQ(gm_->spotLighthouse_slot1, docked);
}

TEST_F(WorldSpotsTest, TheWeekdayIsTheClocksTimeInTheDevicesLocalTime) {
    struct Case {
        const char* utc;
        int offsetMinutes, weekday;
    };
    const Case cases[] = {
        {"2026-12-28T09:00:00Z", 0, 1},     // a Monday
        {"2026-12-27T23:30:00Z", 0, 7},     // Sunday in UTC
        {"2026-12-27T23:30:00Z", 540, 1},   // already Monday at UTC+9
        {"2026-12-28T00:30:00Z", -60, 7},   // still Sunday at UTC-1
        {"2027-01-02T12:00:00Z", 0, 6},     // a Saturday
    };
    for (const Case& c : cases) {
        now_ = At(c.utc);
        clock_->SetUtcOffset(std::chrono::minutes(c.offsetMinutes));
        EXPECT_EQ(TimeManager_World::GetTodayIndex(), c.weekday) << c.utc << " " << c.offsetMinutes;
    }
}

// The ruin shortcut of the map opens the ruin of the day; on Sunday one of the three by a draw.
TEST_F(WorldSpotsTest, TheRuinShortcutOpensTheRuinOfTheDay) {
    // Without its modal the shortcut picks the ruin but takes no level and dims nothing.
    engine::Ref<engine::GameObject> modal = world->modal_spotRuin;
    world->modal_spotRuin = nullptr;
    now_ = At("2026-12-28T09:00:00Z");
    todo->ShortCut(28);
    EXPECT_EQ(world->indexRuin, 1);
    EXPECT_FALSE(world->isSpotRuinActive);
    EXPECT_FALSE(gm_->_depth1);
    world->modal_spotRuin = modal;
    const std::pair<const char*, int> days[] = {
        {"2026-12-28T09:00:00Z", 1}, {"2026-12-29T09:00:00Z", 2}, {"2026-12-30T09:00:00Z", 3},
        {"2026-12-31T09:00:00Z", 1}, {"2027-01-01T09:00:00Z", 2}, {"2027-01-02T09:00:00Z", 3},
    };
    for (const auto& [day, ruin] : days) {
        now_ = At(day);
        todo->ShortCut(28);
        EXPECT_EQ(world->indexRuin, ruin) << day;
        EXPECT_TRUE(world->isSpotRuinActive);
        EXPECT_TRUE(gm_->_depth1);
        world->ActiveModalRuin(ruin % 3 + 1);  // while one is open: it closes, the ruin kept
        EXPECT_EQ(world->indexRuin, ruin);
        world->isSpotRuinActive = false;
        gm_->_depth1 = false;
    }
    now_ = At("2027-01-03T09:00:00Z");  // a Sunday
    for (int draw = 1; draw <= 3; ++draw) {
        const std::uint64_t seed = [&] {
            for (std::uint64_t s = 1;; ++s)
                if (engine::Random(s).RangeInclusive(1, 3) == draw) return s;
        }();
        engine::Random::Shared().Seed(seed);
        todo->ShortCut(28);
        EXPECT_EQ(world->indexRuin, draw);
        world->isSpotRuinActive = false;
    }
}

// The badge: some unlocked skill below level 20 whose next price the three rune totals cover.
TEST_F(WorldSpotsTest, TheMuseumBadgeShowsWhenAnUnlockedSkillCanBeRaised) {
    constexpr int kDear = 1000;
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool able;
    };
    std::vector<int> earth, fire, wind;
    auto reset = [&] {
        earth.assign(800, kDear);
        fire.assign(800, kDear);
        wind.assign(800, kDear);
        gm_->level_Type0 = {};
        gm_->level_Type2 = {};
        gm_->totalCore_Earth = gm_->totalCore_Fire = gm_->totalCore_Wind = 10;
    };
    const Case cases[] = {
        {"nothing affordable", [] {}, false},
        {"a root's first level", [&] { earth[0] = 10, fire[0] = 0, wind[0] = 0; }, true},
        {"one rune short", [&] { earth[0] = 10, fire[0] = 11, wind[0] = 0; }, false},
        // (0, 2) hangs from (0, 0) and (0, 1): its row is 2 x 20 + its level.
        {"a locked skill", [&] { earth[40] = fire[40] = wind[40] = 0; gm_->level_Type0[0] = 5; }, false},
        {"unlocked by both parents",
         [&] {
             earth[40] = fire[40] = wind[40] = 0;
             gm_->level_Type0[0] = gm_->level_Type0[1] = 5;
         },
         true},
        // Type 2 starts at row 280; (2, 0) at level 7 reads row 287.
        {"another type's offset and level", [&] { earth[287] = fire[287] = wind[287] = 0; gm_->level_Type2[0] = 7; }, true},
        {"at level 20 nothing more", [&] { earth[20 * 0 + 19] = 0; gm_->level_Type0[0] = 20; fire[19] = wind[19] = 0; }, false},
        {"a table too short to price it", [&] { earth.resize(10), fire.resize(10), wind.resize(10); earth[0] = fire[0] = wind[0] = 99; }, false},
    };
    for (const Case& c : cases) {
        reset();
        c.arrange();
        EXPECT_EQ(System_Museum::AnySkillUpgradable(*gm_, earth, fire, wind), c.able) << c.name;
    }
}

// A rune claimed on the map refreshes the museum's badge on the hub.
TEST_F(WorldSpotsTest, ARuneClaimOnTheMapRefreshesTheMuseumBadge) {
    auto* museum = world->gameObject().AddComponent<System_Museum>();
    museum->icon_able = engine::GameObject::Create("Icon_Able");
    museum->icon_able->SetActive(false);
    world->table_runeEarth.assign(800, 1000);
    world->table_runeFire.assign(800, 1000);
    world->table_runeWind.assign(800, 1000);
    world->table_runeEarth[0] = 1;  // skill (0, 0)'s first level: one earth rune
    world->table_runeFire[0] = world->table_runeWind[0] = 0;
    gm_->totalLevel = 10;
    gm_->totalCore_Earth = gm_->totalCore_Fire = gm_->totalCore_Wind = 0;
    todo->dickList_ToDoData = {{23, "0,1,1"}};
    auto* row = engine::GameObject::Create("ToDo_23")->AddComponent<Item_ToDoList>();
    row->typeIndex = 23;
    engine::Random::Shared().Seed(SeedDrawing(1000, 920));  // an earth rune
    todo->ClaimReward(*row);
    EXPECT_EQ(gm_->totalCore_Earth, 1);
    EXPECT_TRUE(museum->isIconAble);
    EXPECT_TRUE(museum->icon_able->activeSelf());
}
