// The balloons of villages 2 and 3: their first visit brings one at once, and a collection pays
// that village's own currency, reports its own mission kind and saves.
#include <gtest/gtest.h>

#include "../village/VillageClockFixture.h"
#include "core/TimeManager.h"
#include "engine/tween/TweenManager.h"
#include "missions/ToDoListManager.h"
#include "village/System_VilleU1.h"
#include "village_features/Button_LocalCurrency.h"
#include "village_features/LocalCurrencyController.h"

// Loads villages 2 and 3 in turn on a fake clock, finds the one balloon that the first visit
// brings and collects it. The controller is reached through TimeManager, and the collection is
// checked at three ends: the currency in the game manager, the progress in the to-do list and the
// saved game. The tutorial is put at step 100 and saved before the first scene loads.
class BalloonVillagesTest : public VillageClockFixture {
protected:
    void SetUp() override {
        VillageClockFixture::SetUp();
        // gm_ is read again after each scene load, so its object has to outlive the scenes.
        gm_->gameObject().DontDestroyOnLoad();
        Frames(1);
        StartClock();
        RunTweens();
        gm_->stepTutorial = 100;
        gm_->SaveData();
    }
    void TearDown() override {
        engine::TweenManager::Instance().KillAll();
        VillageClockFixture::TearDown();
    }
};

TEST_F(BalloonVillagesTest, EachVillagePaysItsOwnCurrencyAndReportsItsOwnKind) {
    const struct {
        int village;
        int kind;
        int GameManager::*currency;
    } cases[] = {{2, 18, &GameManager::localCurrency_VilleU2}, {3, 19, &GameManager::localCurrency_VilleU3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.village);
        LoadVillageScene(c.village);
        Frames(2);
        auto* controller = TimeManager::instance->obj_localCurrencyController->GetComponent<LocalCurrencyController>();
        Button_LocalCurrency* shown = nullptr;
        int busy = 0;
        // The loop counts besides keeping a pointer, so a second busy balloon fails the check
        // below instead of being overlooked.
        for (const auto& spot : controller->UI_Object)
            if (auto* b = spot->GetComponent<Button_LocalCurrency>(); b->statusActive) shown = b, ++busy;
        ASSERT_EQ(busy, 1) << "the first visit brings one balloon at once";
        auto* todo = ToDoListManager::instance.get();
        ASSERT_TRUE(todo);
        const std::string group = std::to_string(c.village);
        todo->dickList_ToDoData.clear();
        // For village 2 the entry "2,5,0" has to become "2,5,1". The list is emptied first, so
        // this is the one mission that can take the report.
        todo->dickList_ToDoData.insert_or_assign(c.kind, group + ",5,0");
        const int before = gm_->*c.currency;
        shown->GetCurrency();
        EXPECT_EQ(gm_->*c.currency, before + 1);
        EXPECT_EQ(todo->dickList_ToDoData.at(c.kind), group + ",5,1");
        Frames(2);
        GameManager saved;
        LoadSavedGame(saved);
        EXPECT_EQ(saved.*c.currency, before + 1);
    }
}
