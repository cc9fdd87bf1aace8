// The mission timer on the village clock and on the world clock, with the clock injected: the
// countdown, one draw however many periods passed, the stamp keeping the period's phase, and the
// add-a-mission ad restarting the period.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "../village/VillageClockFixture.h"
#include "core/TimeManager.h"
#include "engine/base/Random.h"
#include "engine/services/ClockService.h"
#include "engine/services/FakeClockSource.h"
#include "engine/ui/Text.h"
#include "missions/ToDoListManager.h"
#include "worldmap/TimeManager_World.h"

namespace {

using engine::ClockService;
using std::chrono::seconds;

class ToDoTimerTest : public VillageClockFixture {
protected:
    void SetUp() override {
        VillageClockFixture::SetUp();
        StartClock(&engine_->dispatcher());
        engine::Random::Shared().Seed(5);
        engine_->Step(0.02f);
        gm_->stepTutorial = 100;
    }
    void TearDown() override {
        VillageClockFixture::TearDown();
    }
    // The scene's clock with the mission list and its countdown label; ticks start on whole
    // seconds from here.
    void Scene(bool village) {
        if (village) {
            data_->ES3_DATAS_TileSave("delete");
            ville = MakeVillage("V001");
        }
        todo = engine::GameObject::Create("ToDoListManager")->AddComponent<ToDoListManager>();
        label = engine::GameObject::Create("txt_ToDoTimer")->AddComponent<engine::Text>();
        todo->txt_ToDoTimer = label;
        clockObject = village ? &engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>()->gameObject()
                              : &engine::GameObject::Create("TimeManager_World")
                                     ->AddComponent<TimeManager_World>()
                                     ->gameObject();
        engine_->Step(0.0f);
    }
    void EndScene() {
        for (auto* o : {clockObject, &todo->gameObject(), &label->gameObject()}) engine::GameObject::Destroy(o);
        if (ville) engine::GameObject::Destroy(&ville->gameObject());
        ville = nullptr;
        engine_->Step(0.25f);
    }
    void Play(double s) {
        for (double t = 0; t < s - 1e-9; t += 0.25) {
            fake_.AdvanceSeconds(0.25);
            engine_->Step(0.25f);
        }
    }
    double StampAge() const { return clock_->SecondsSince(prefs_->GetString("ToDoTimer")); }

    System_VilleU1* ville = nullptr;
    ToDoListManager* todo = nullptr;
    engine::Text* label = nullptr;
    engine::GameObject* clockObject = nullptr;
};

TEST_F(ToDoTimerTest, OneMissionAPeriodOnBothClocks) {
    struct Case {
        const char* what;
        double since;  // seconds since the stamp at the tick
        const char* text;
        size_t drawn;
        double age;  // of the stamp after the tick
    };
    const Case cases[] = {
        {"419 s", 419, "00:01", 0, 419},
        {"420 s", 420, "07:00", 1, 0},
        {"3,000 s away: seven periods and 60 s", 3000, "06:00", 1, 60},
    };
    for (bool village : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(village ? "village clock, " : "world clock, ") + c.what);
            Scene(village);
            // Stamped so that the first tick, a second from now, finds `since` seconds passed.
            prefs_->SetString("ToDoTimer", ClockService::InvariantStamp(fake_.Now() - seconds(
                                                                              static_cast<long long>(c.since) - 1)));
            todo->dickList_ToDoData.clear();
            Play(1);
            EXPECT_EQ(label->text(), c.text);
            EXPECT_EQ(todo->dickList_ToDoData.size(), c.drawn);
            EXPECT_NEAR(StampAge(), c.age, 1e-9);
            // The stamp reads back as the very instant it was written for.
            EXPECT_EQ(ClockService::TryParse(prefs_->GetString("ToDoTimer")), fake_.Now() - seconds(
                                                                                          static_cast<long long>(c.age)));
            EndScene();
        }
    }
}

TEST_F(ToDoTimerTest, APaidAdRestartsThePeriodAndAStoppedTimerWaits) {
    for (bool village : {true, false}) {
        SCOPED_TRACE(village ? "village clock" : "world clock");
        Scene(village);
        prefs_->SetString("ToDoTimer", ClockService::InvariantStamp(fake_.Now() - seconds(400)));
        todo->dickList_ToDoData.clear();
        todo->timer_Stop = true;  // the mission ad is playing
        Play(30);
        EXPECT_TRUE(todo->dickList_ToDoData.empty());
        EXPECT_EQ(label->text(), "");
        todo->AdFinishCallBack();
        EXPECT_FALSE(todo->timer_Stop);
        EXPECT_EQ(todo->dickList_ToDoData.size(), 1u);
        EXPECT_NEAR(StampAge(), 0, 1e-9);
        Play(1);
        EXPECT_EQ(label->text(), "06:59");  // a whole new period, not what was left of the old one
        todo->timer_Stop = true;
        todo->AdFailCallBack();
        EXPECT_FALSE(todo->timer_Stop);
        EndScene();
    }
}

TEST_F(ToDoTimerTest, WorldClockTimerText) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {{0, "00:00"},       {59, "00:59"},         {425, "07:05"},           {3599, "59:59"},
                          {3600, "1h 00m"},   {36000, "10h 00m"},    {86399, "23h 59m"},       {86400, "1d 00h"},
                          {864000, "10d 00h"}, {31536000, "00d 00h"}, {59.9f, "00:59"},
                          // Single precision, the sign kept in the seconds.
                          {-0.5f, "00:00"},     {-5, "00:-05"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeManager_World::TimerCalc(c.seconds), c.text);
    }
}

}  // namespace
