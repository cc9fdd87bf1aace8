// The village score, level and what a new highest level sets off, and the village's visitors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../RecordingAnalytics.h"
#include "VillageFixture.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "missions/ToDoListManager.h"
#include "platform/RecordingOfferWall.h"
#include "services/Firebase_Events.h"
#include "village_features/UnlockManager_VilleU1.h"
#include "village_features/UnlockManager_VilleU2.h"
#include "village_features/VisitorManager.h"

// These static formulas need no scene. In LevelOf, level n runs from table[n - 1] up to but not
// including table[n], so 199 is level 2 and 200 is level 3. The last row is only an upper bound:
// at 300 or more the search finds no level and the current one is returned, which is why 300 gives
// 2 and 5000 gives 3. The current level of 7 in the first rows has no effect on scores inside the
// table.
TEST(VillageLevelFormulaTest, LevelSearchScoreAndVisitors) {
    const std::vector<int> table{0, 100, 200, 300};
    struct Level {
        int score, current, level;
    };
    for (const auto& c : std::vector<Level>{{0, 7, 1}, {99, 7, 1}, {100, 7, 2}, {199, 1, 2}, {200, 1, 3},
                                            {299, 1, 3}, {300, 2, 2}, {5000, 3, 3}}) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(System_VilleU1::LevelOf(table, c.score, c.current), c.level);
    }
    // A table without a second row never changes the level.
    EXPECT_EQ(System_VilleU1::LevelOf({0}, 50, 4), 4);
    EXPECT_EQ(System_VilleU1::LevelOf({}, 50, 4), 4);

    // view x building score x food x clean, halves to even.
    EXPECT_EQ(System_VilleU1::VillageScore(1.0f, 5, 0.5f, 1.0f), 2);
    // This product is 3.5 and goes up to 4, while the 2.5 above goes down to 2. Rounding halves
    // upwards would give 3 there.
    EXPECT_EQ(System_VilleU1::VillageScore(1.0f, 7, 0.5f, 1.0f), 4);
    EXPECT_EQ(System_VilleU1::VillageScore(0.5f, 1000, 0.5f, 0.5f), 125);

    struct Visitors {
        int level, island;
        float view, food, clean;
        int visitors;
    };
    // Each level draws one percent of the island's visitors, scaled by the three ratios and
    // rounded up. Level 7 of 1000 gives 70, times 0.9, 0.8 and 0.5 makes 25.2, so 26 visitors.
    for (const auto& c : std::vector<Visitors>{{10, 500, 1, 1, 1, 50},
                                               {10, 492, 1, 1, 1, 50},  // 49.2 rounds up
                                               {10, 500, 0.5f, 1, 1, 25},
                                               {7, 1000, 0.9f, 0.8f, 0.5f, 26},  // 25.2
                                               {0, 500, 1, 1, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.island << " island visitors");
        EXPECT_EQ(System_VilleU1::VisitorsOf(c.level, c.island, c.view, c.food, c.clean), c.visitors);
    }
}

// A village with its mission list, visitors, unlock manager, backend holder, sound, analytics and
// offer wall, every ratio full.
class VillageLevelTest : public VillageFixture {
protected:
    // Services and preferences are put in place before the mission list and the sound manager are
    // created, so both find them from the start. The village itself is not made here: each test
    // calls Village with the code it needs.
    void SetUp() override {
        VillageFixture::SetUp();
        engine::AudioSystem::Instance().Reset();
        engine::AudioSystem::Instance().clips().Clear();
        engine::AudioSystem::Instance().clips().LoadIndex(std::string(VEL_SOURCE_DIR) + "/data/Audio/clips.json");
        auto analytics = std::make_unique<RecordingAnalytics>();
        // The platform takes ownership in the next step, so a plain pointer is kept for reading
        // the recorded events. It is valid only as long as platform_ holds this object; the offer
        // wall is handled the same way.
        analytics_ = analytics.get();
        platform_.analytics = std::move(analytics);
        auto wall = std::make_unique<platform::RecordingOfferWall>(engine_->dispatcher());
        wall_ = wall.get();
        platform_.offerWall = std::move(wall);
        gm_->gameObject().AddComponent<Firebase_Events>();
        // The game manager's own object doubles as the backend holder, so Firebase_Events has to
        // be on it.
        gm_->obj_FirebaseEvent = &gm_->gameObject();
        gm_->stepTutorial = 100;
        gm_->totalLevel = 3;
        prefs_->SetString("ToDoTimer", "2026-12-26T09:00:00Z");
        prefs_->SetInt("Config_Sound", 1);
        prefs_->SetInt("Config_Music", 1);
        todo = engine::GameObject::Create("ToDo")->AddComponent<ToDoListManager>();
        visitors = engine::GameObject::Create("Visitors")->AddComponent<VisitorManager>();
        sound = SoundManager::Create();
    }
    void TearDown() override {
        // The tween manager is shared by all tests, and a new highest level starts a change of the
        // music volume. Tweens are stopped while the objects they may act on still exist, before
        // the base fixture tears down.
        engine::TweenManager::Instance().KillAll();
        engine::AudioSystem::Instance().Reset();
        VillageFixture::TearDown();
    }
    // Stores the village in v, which ScoreForLevel and the tests read, so it has to run before
    // them. With all ratios of villages 1 and 2 at 1, the village score equals the building score.
    // The unlock manager object starts without a component, and a test that checks unlocks adds
    // the one for its village.
    System_VilleU1* Village(const std::string& code) {
        v = MakeVillage(code);
        v->alarmIcon_menuWorldmap = engine::GameObject::Create("alarmIcon_menuWorldmap");
        v->alarmIcon_menuWorldmap->SetActive(false);
        v->unlockManager = engine::GameObject::Create("UnlockManager");
        for (float* ratio : {&gm_->ratioView_VilleU1, &gm_->ratioFood_VilleU1, &gm_->ratioClean_VilleU1,
                             &gm_->ratioView_VilleU2, &gm_->ratioFood_VilleU2, &gm_->ratioClean_VilleU2})
            *ratio = 1;
        return v;
    }
    // The building score that puts village 1 at `level` (the level's own threshold).
    void ScoreForLevel(int level) { gm_->buildingScore_VilleU1 = v->table_scoreLevel_Ville1[level - 1]; }
    // The count runs from the start of the test, so a test with several level-ups compares it with
    // an earlier reading.
    int LevelUps() const {
        int n = 0;
        for (const auto& [name, params] : analytics_->events) n += name == "Village_Levelup";
        return n;
    }
    // The number is the index into sourceSoundFX. Only one-shots from the Audio_FX source count,
    // so music or a clip from another source does not add to the result.
    int EffectsPlayed(int number) const {
        int n = 0;
        for (const auto& e : engine::AudioSystem::Instance().log().Entries())
            n += e.source == "Audio_FX" && e.kind == engine::AudioLog::Kind::OneShot &&
                 e.clip == sound->sourceSoundFX[static_cast<size_t>(number)];
        return n;
    }
    // An alarm is open while its kind is a key of the mission list, whatever its value holds.
    bool Open(int kind) const { return todo->dickList_ToDoData.contains(kind); }

    RecordingAnalytics* analytics_ = nullptr;
    platform::RecordingOfferWall* wall_ = nullptr;
    ToDoListManager* todo = nullptr;
    VisitorManager* visitors = nullptr;
    SoundManager* sound = nullptr;
    System_VilleU1* v = nullptr;
};

TEST_F(VillageLevelTest, ThresholdsAtBelowAndAboveABoundary) {
    Village("V001");
    const auto& table = v->table_scoreLevel_Ville1;
    ASSERT_GE(table.size(), 6u);
    struct Case {
        int score, level;
    };
    // Row 3 of the table is the threshold of level 4: one point less is still level 3, the exact
    // value is already level 4.
    for (const auto& c : std::vector<Case>{{table[3] - 1, 3}, {table[3], 4}, {table[3] + 1, 4}, {table[4], 5}}) {
        SCOPED_TRACE(c.score);
        gm_->buildingScore_VilleU1 = c.score;
        v->LevelCalculator();
        EXPECT_EQ(gm_->totalScore_VilleU1, c.score);
        EXPECT_EQ(gm_->currentLevel_VilleU1, c.level);
    }
    // The ratios scale the score before the search: half the food halves it.
    gm_->ratioFood_VilleU1 = 0.5f;
    // Twice the threshold at half the food comes back to exactly table[3], so the level falls from
    // 5 to 4. It also shows that the stored total is the scaled score, not the building score.
    gm_->buildingScore_VilleU1 = 2 * table[3];
    v->LevelCalculator();
    EXPECT_EQ(gm_->totalScore_VilleU1, table[3]);
    EXPECT_EQ(gm_->currentLevel_VilleU1, 4);
    // The island's total is the sum of the three villages' stored scores.
    gm_->totalScore_VilleU2 = 1000;
    // Only village 1 is recalculated. The scores of the other two are taken as stored, so the
    // island has table[3] + 1000 + 20.
    gm_->totalScore_VilleU3 = 20;
    v->LevelCalculator();
    EXPECT_EQ(gm_->totalScore, table[3] + 1020);
}

TEST_F(VillageLevelTest, AScoreAboveTheTableKeepsTheLevelAndALowerOneLowersIt) {
    Village("V001");
    gm_->currentLevel_VilleU1 = gm_->reachedLevel_VilleU1 = 30;
    // This lies above the last row, where the search finds nothing. Level 30 therefore stays
    // because it was already current, not because the score earned it.
    gm_->buildingScore_VilleU1 = 999999999;
    v->LevelCalculator();
    EXPECT_EQ(gm_->currentLevel_VilleU1, 30);
    ScoreForLevel(12);
    v->LevelCalculator();
    EXPECT_EQ(gm_->currentLevel_VilleU1, 12);
    EXPECT_EQ(gm_->reachedLevel_VilleU1, 30);  // the reached level never falls
}

TEST_F(VillageLevelTest, EachVillageIsCappedAtItsLevelCap) {
    Village("V002");
    const auto& table = v->table_scoreLevel_Ville2;
    // Row 17 is where level 18 starts, and the search also needs row 18 as its upper bound. With
    // fewer rows the score would keep the current level and the cap would not be tested.
    ASSERT_GE(table.size(), 19u);
    gm_->buildingScore_VilleU2 = table[17];  // level 18
    v->LevelCalculator();
    EXPECT_EQ(gm_->currentLevel_VilleU2, 15);
    EXPECT_EQ(gm_->reachedLevel_VilleU2, 15);
    // An old save above the cap pulls both back.
    gm_->reachedLevel_VilleU2 = 16;
    // This score alone stands for level 3, yet the current level ends at 15. A reached level above
    // the cap sets both values to the cap, whatever the score says.
    gm_->buildingScore_VilleU2 = table[2];
    v->LevelCalculator();
    EXPECT_EQ(gm_->currentLevel_VilleU2, 15);
    EXPECT_EQ(gm_->reachedLevel_VilleU2, 15);
}

TEST_F(VillageLevelTest, ANewHighestLevelPaysOnceAndSetsEverythingOff) {
    Village("V001");
    v->txt_levelUpLV = engine::GameObject::Create("txt_levelUpLV")->AddComponent<engine::Text>();
    auto* unlock = v->unlockManager->AddComponent<UnlockManager_VilleU1>();
    for (auto& section : unlock->sectionGroup) {
        section = engine::GameObject::Create("Section");
        section->SetActive(false);
    }
    gm_->currentLevel_VilleU1 = gm_->reachedLevel_VilleU1 = 4;
    // Four pairs match level 4, since the crowd gains or loses one pair per level. The jump to 6
    // then makes 8 + 4 = 12 visitors, and the drop to 5 leaves 10.
    visitors->VisitorAddLogic(4);
    gm_->totalLava = 100;
    ScoreForLevel(6);
    // One call climbs two levels. Visitors follow the difference, while the 50 lava, the analytics
    // event and the sound come once for the whole jump. The alarms look only at the level reached.
    v->LevelCalculator();

    EXPECT_EQ(gm_->currentLevel_VilleU1, 6);
    EXPECT_EQ(gm_->reachedLevel_VilleU1, 6);
    EXPECT_EQ(visitors->currentActiveVisitor, 12);  // two pairs more
    EXPECT_EQ(gm_->totalLava, 150);                 // once, not per level
    EXPECT_TRUE(Open(1034));
    EXPECT_FALSE(Open(1031));  // level 3's alarm belongs to level 3 only
    EXPECT_TRUE(v->alarmIcon_menuWorldmap->activeSelf());
    EXPECT_EQ(LevelUps(), 1);
    EXPECT_EQ(EffectsPlayed(38), 1);
    // The test runs no frames, so the tweens are moved on by hand. After 0.1 seconds the music has
    // to be down to half volume.
    engine::TweenManager::Instance().Update(0.1f, 0.1f);
    EXPECT_FLOAT_EQ(sound->audio_BGM->volume(), 0.5f);
    // The offer wall variable is named after the level and holds the village. The check stops the
    // test before at() would throw on a missing key.
    ASSERT_TRUE(wall_->userVariables().count("6"));
    EXPECT_EQ(std::get<std::string>(wall_->userVariables().at("6")), "Ville01");
    EXPECT_TRUE(v->isLevalUpModalActive);
    EXPECT_EQ(v->txt_levelUpLV->text(), "6");
    // Sections up to level 6 (levels 4 and 5) are open, the level-7 one untouched; the donkey road
    // got its first level.
    EXPECT_TRUE(unlock->sectionGroup[0]->activeSelf());
    EXPECT_TRUE(unlock->sectionGroup[2]->activeSelf());
    EXPECT_FALSE(unlock->sectionGroup[3]->activeSelf());
    EXPECT_EQ(gm_->level_donkeyRoad_VilleU1, 1);

    // The same level again gives nothing.
    v->LevelCalculator();
    EXPECT_EQ(gm_->totalLava, 150);
    EXPECT_EQ(LevelUps(), 1);
    EXPECT_EQ(EffectsPlayed(38), 1);

    // A drop removes visitors and nothing unlocked.
    ScoreForLevel(5);
    // The visitors follow the current level, which falls, while the lava, the events and the
    // donkey road depend on the reached level, which stays at 6.
    v->LevelCalculator();
    EXPECT_EQ(gm_->currentLevel_VilleU1, 5);
    EXPECT_EQ(gm_->reachedLevel_VilleU1, 6);
    EXPECT_EQ(visitors->currentActiveVisitor, 10);
    EXPECT_EQ(gm_->totalLava, 150);
    EXPECT_EQ(gm_->level_donkeyRoad_VilleU1, 1);
    EXPECT_EQ(LevelUps(), 1);
}

TEST_F(VillageLevelTest, VillageOneLevelAlarms) {
    Village("V001");
    struct Step {
        int level;
        std::vector<int> open, closed;
        bool icon;
    };
    // The steps build on each other, since each must be a new highest level. Kinds 1031, 1032 and
    // 1033 open at levels 3, 7 and 13 and close at 5, 10 and 16. Kinds 1034, 1035 and 1036 open at
    // 6, 8 and 12. The map icon comes on at 3, 6, 8 and 12, but not at 7 or 13.
    const std::vector<Step> steps{
        {3, {1031}, {}, true},          {5, {}, {1031}, false},     {6, {1034}, {}, true},
        {7, {1032}, {}, false},         {8, {1035}, {}, true},      {10, {}, {1032}, false},
        {12, {1036}, {}, true},         {13, {1033}, {}, false},    {16, {}, {1033}, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.level);
        // The icon is switched off before each step, so that its state afterwards comes from this
        // level alone and not from an earlier one.
        v->alarmIcon_menuWorldmap->SetActive(false);
        const int before = LevelUps();
        ScoreForLevel(s.level);
        v->LevelCalculator();
        // The later checks mean nothing if the level missed its target, so a mismatch ends the
        // test here.
        ASSERT_EQ(gm_->reachedLevel_VilleU1, s.level);
        EXPECT_EQ(LevelUps(), before + 1);
        for (int kind : s.open) EXPECT_TRUE(Open(kind)) << kind;
        for (int kind : s.closed) EXPECT_FALSE(Open(kind)) << kind;
        EXPECT_EQ(v->alarmIcon_menuWorldmap->activeSelf(), s.icon);
    }
    // The alarm from level 6 is still in the list at level 16, so unlike 1031 it is not closed by
    // climbing further.
    EXPECT_EQ(todo->dickList_ToDoData.at(1034), "0,1,0");
}

TEST_F(VillageLevelTest, OtherVillagesRaiseNoLevelAlarms) {
    Village("V002");
    auto* unlock = v->unlockManager->AddComponent<UnlockManager_VilleU2>();
    // Level 3 opens kind 1031 in village 1, so an empty mission list here shows that the alarms
    // depend on the village. The event, the offer wall variable and the unlocks still follow for
    // village 2.
    gm_->buildingScore_VilleU2 = v->table_scoreLevel_Ville2[2];  // level 3
    v->LevelCalculator();
    EXPECT_EQ(gm_->reachedLevel_VilleU2, 3);
    EXPECT_TRUE(todo->dickList_ToDoData.empty());
    EXPECT_EQ(std::get<std::string>(wall_->userVariables().at("3")), "Ville02");
    EXPECT_EQ(unlock->userLevel, 3);
    EXPECT_EQ(gm_->level_parasol_VilleU2, 1);
    EXPECT_EQ(LevelUps(), 1);
}

TEST_F(VillageLevelTest, VisitorsFromTheLevel) {
    Village("V001");
    gm_->currentLevel_VilleU1 = 10;
    // Level 10 gives a share of 0.1, and 49.2 visitors round up to 50. At half the cleanliness
    // 24.6 round up to 25.
    gm_->totalVisitor = 492;
    v->CalcVilleVisitor();
    EXPECT_FLOAT_EQ(gm_->ratioVisit_VilleU1, 0.1f);
    EXPECT_EQ(gm_->visitor_VilleU1, 50);
    gm_->ratioClean_VilleU1 = 0.5f;
    v->CalcVilleVisitor();
    EXPECT_EQ(gm_->visitor_VilleU1, 25);
    // Another code changes nothing.
    v->villeCode = "V000";
    gm_->currentLevel_VilleU1 = 20;
    v->CalcVilleVisitor();
    v->LevelCalculator();
    EXPECT_EQ(gm_->visitor_VilleU1, 25);
    EXPECT_EQ(gm_->currentLevel_VilleU1, 20);
}

// The crowd works without a village manager, so the plain game fixture is enough.
class VisitorCrowdTest : public GameFixture {};

TEST_F(VisitorCrowdTest, PairsJoinAndLeaveWithinTheCrowd) {
    auto* crowd = engine::GameObject::Create("Visitors")->AddComponent<VisitorManager>();
    // The manager switches visitors on and off through these slots, so they are filled first and
    // all start inactive.
    for (size_t k = 0; k < VisitorManager::kPerContainer; ++k) {
        crowd->visitorManContainer[k] = engine::GameObject::Create("Man");
        crowd->visitorWomanContainer[k] = engine::GameObject::Create("Woman");
        crowd->visitorManContainer[k]->SetActive(false);
        crowd->visitorWomanContainer[k]->SetActive(false);
    }
    struct Step {
        bool add;
        int count, after;
    };
    // Counts are in pairs, the expected values in visitors. Adding 30 pairs to 4 visitors stops at
    // 40, and removing 50 pairs from 36 stops at 0, so counts that are too large are cut off.
    for (const auto& s : std::vector<Step>{{true, 3, 6}, {true, 0, 6}, {false, 1, 4}, {true, 30, 40},
                                           {true, 3, 40}, {false, 2, 36}, {false, 50, 0}, {false, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << (s.add ? "add " : "remove ") << s.count);
        if (s.add) crowd->VisitorAddLogic(s.count);
        else crowd->VisitorDelLogic(s.count);
        EXPECT_EQ(crowd->currentActiveVisitor, s.after);
        ASSERT_EQ(crowd->activeVisitorList.size(), static_cast<size_t>(s.after));
        int walking = 0;
        for (size_t k = 0; k < VisitorManager::kPerContainer; ++k)
            walking += crowd->visitorManContainer[k]->activeSelf() + crowd->visitorWomanContainer[k]->activeSelf();
        // The counter, the list and the objects switched on must agree after each step. Comparing
        // all three catches a visitor that is listed twice or left walking after its removal.
        EXPECT_EQ(walking, s.after);
    }

    // The pair that joined last leaves first, in the drawn order.
    crowd->VisitorAddLogic(2);
    const auto first = crowd->activeVisitorList[0];
    // Each pair takes two entries in the list, so index 2 is the first visitor of the second pair.
    // It is held in its own variable because the removal shortens the list to two entries.
    const auto last = crowd->activeVisitorList[2];
    // The drawn numbers are indexes into the container, so the first man to join is the one in
    // slot tempManSortNum[0], not the one in slot 0.
    EXPECT_EQ(first.get(), crowd->visitorManContainer[static_cast<size_t>(crowd->tempManSortNum[0])].get());
    crowd->VisitorDelLogic(1);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(last->activeSelf());
    EXPECT_EQ(crowd->activeVisitorList.size(), 2u);
    EXPECT_EQ(crowd->activeVisitorList[0].get(), first.get());
}
