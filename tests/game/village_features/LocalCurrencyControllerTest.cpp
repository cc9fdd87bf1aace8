// The balloons the village clock asks for: free spots, the caps and what stays pending; their
// collection.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "../core/GameFixture.h"
#include "../village/VillageClockFixture.h"
#include "core/TimeManager.h"
#include "engine/base/Random.h"
#include "village/System_VilleU1.h"
#include "village_features/Button_LocalCurrency.h"
#include "village_features/LocalCurrencyController.h"

namespace {

// Checks how balloons are handed out to the spots and what collecting one does to the counts, the
// carrots and the timer. The first suite drives a bare controller whose spots are plain objects,
// so a spot is taken when its object is active; the second uses the balloons of the village 1
// scene, where statusActive tells it. _currencyCount holds what is still asked for and
// _activeCount the balloons out. ActiveLocalCurrency moves from the first to the second as far as
// spots are free, and a collection lowers the second at once.
class LocalCurrencyControllerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        controller = engine::GameObject::Create("Balloons")->AddComponent<LocalCurrencyController>();
        for (int i = 0; i < LocalCurrencyController::kSpots; ++i) {
            auto* spot = engine::GameObject::Create("Spot" + std::to_string(i));
            spot->SetActive(false);
            controller->UI_Object[static_cast<size_t>(i)] = spot;
        }
    }
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int i = 0; i < LocalCurrencyController::kSpots; ++i)
            if (controller->UI_Object[static_cast<size_t>(i)]->activeSelf()) shown.push_back(i);
        return shown;
    }
    void Show(int spot) { controller->UI_Object[static_cast<size_t>(spot)]->SetActive(true); }
    LocalCurrencyController* controller = nullptr;
};

TEST_F(LocalCurrencyControllerTest, RequestsFillFreeSpotsAndTheRestStaysPending) {
    struct Case {
        const char* name;
        // busy lists spots switched on by hand, which _activeCount does not know. With spots 0 and
        // 2 busy and 3 asked, one balloon comes out: 3 spots shown, 2 pending, count 1. Asking for
        // 7 with all free leaves 0 pending, as the request is cut to three first. A negative
        // request is left as it is.
        std::vector<int> busy;
        int request;
        size_t shownAfter;
        int pendingAfter, activeAfter;
    };
    const std::vector<Case> cases{
        {"two of three free", {}, 2, 2, 0, 2},
        {"more than three asked", {}, 7, 3, 0, 3},
        {"one spot free", {0, 2}, 3, 3, 2, 1},
        {"all spots busy", {0, 1, 2}, 2, 3, 0, 0},
        {"nothing asked", {}, 0, 0, 0, 0},
        {"negative request", {1}, -2, 1, -2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Spots, count and request are all set anew, since the controller is shared by the cases.
        for (int i = 0; i < 3; ++i) controller->UI_Object[static_cast<size_t>(i)]->SetActive(false);
        for (int b : c.busy) Show(b);
        controller->_activeCount = 0;
        controller->_currencyCount = c.request;
        controller->ActiveLocalCurrency();
        EXPECT_EQ(Shown().size(), c.shownAfter);
        EXPECT_EQ(controller->_currencyCount, c.pendingAfter);
        EXPECT_EQ(controller->_activeCount, c.activeAfter);
    }
}

TEST_F(LocalCurrencyControllerTest, SpotsAreDrawnAtRandomAndTheCountStopsAtThree) {
    std::set<std::vector<int>> layouts;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        // Seeding the shared generator makes each draw repeatable. One balloon per seed gives a
        // layout with a single spot, so three different layouts mean that all three spots came up.
        engine::Random::Shared().Seed(seed);
        for (int i = 0; i < 3; ++i) controller->UI_Object[static_cast<size_t>(i)]->SetActive(false);
        controller->_activeCount = 0;
        controller->_currencyCount = 1;
        controller->ActiveLocalCurrency();
        ASSERT_EQ(Shown().size(), 1u);
        layouts.insert(Shown());
    }
    EXPECT_EQ(layouts.size(), 3u);  // every spot can be chosen

    // A count already at three (balloons the controller still counts) does not climb past it.
    for (int i = 0; i < 3; ++i) controller->UI_Object[static_cast<size_t>(i)]->SetActive(false);
    controller->_activeCount = 3;
    controller->_currencyCount = 2;
    controller->ActiveLocalCurrency();
    EXPECT_EQ(controller->_activeCount, 3);
    // The two balloons still appear; it is just the count that stays at three.
    EXPECT_EQ(Shown().size(), 2u);
    // A spot that the scene never wired is never used.
    controller->UI_Object[0] = nullptr;
    for (int i = 1; i < 3; ++i) controller->UI_Object[static_cast<size_t>(i)]->SetActive(false);
    // With spot 0 unwired two spots are left for a request of 3, so two come out and one stays
    // pending.
    controller->_currencyCount = 3;
    controller->_activeCount = 0;
    controller->ActiveLocalCurrency();
    EXPECT_EQ(controller->_activeCount, 2);
    EXPECT_EQ(controller->_currencyCount, 1);
}

}  // namespace

// The balloons of village 1 as its scene builds them, on a fake clock.
class LocalCurrencyBalloonTest : public VillageClockFixture {
protected:
    void SetUp() override {
        VillageClockFixture::SetUp();
        gm_->gameObject().DontDestroyOnLoad();
        Frames(1);
        StartClock();
        RunTweens();
        gm_->stepTutorial = 100;
        // Level 5 opens the donkey road, and its first level brings the balloon that the tests
        // start with.
        gm_->reachedLevel_VilleU1 = 5;
        gm_->SaveData();
        LoadVillageScene(1);
        Frames(2);
    }
    void TearDown() override {
        engine::TweenManager::Instance().KillAll();
        VillageClockFixture::TearDown();
    }
    LocalCurrencyController* Controller() const {
        return TimeManager::instance->obj_localCurrencyController->GetComponent<LocalCurrencyController>();
    }
    // A spot is busy from the moment its balloon shows until the effect of its collection has
    // ended, so this can be more than _activeCount.
    std::vector<Button_LocalCurrency*> Busy() const {
        std::vector<Button_LocalCurrency*> busy;
        for (const auto& spot : Controller()->UI_Object)
            if (auto* b = spot->GetComponent<Button_LocalCurrency>(); b->statusActive) busy.push_back(b);
        return busy;
    }
};

TEST_F(LocalCurrencyBalloonTest, ABalloonPaysOneCarrotSavesAndFreesItsSpotWhenItsEffectEnds) {
    // The donkey road's first level gave one balloon at once.
    ASSERT_EQ(Busy().size(), 1u);
    EXPECT_EQ(Controller()->_activeCount, 1);
    auto* balloon = Busy()[0];
    EXPECT_TRUE(balloon->UI_CurrencyBalloon->activeSelf());
    // An empty stamp would let the comparison further down pass without a running timer, hence the
    // check that follows.
    const std::string stamp = gm_->localCurrencyTime_VilleU1.value_or("");
    ASSERT_FALSE(stamp.empty());

    // Collected with the inventory open: the panel closes, one carrot, saved at once.
    System_VilleU1::instance->ActiveInvenPanel();
    // Time has to move before the tap; otherwise a timer restarted by mistake would carry the same
    // stamp and go unnoticed.
    fake_.Advance(std::chrono::seconds(100));
    balloon->GetCurrency();
    EXPECT_FALSE(gm_->_depth1);
    EXPECT_EQ(gm_->localCurrency_VilleU1, 1);
    GameManager saved;
    LoadSavedGame(saved);
    EXPECT_EQ(saved.localCurrency_VilleU1, 1);
    // The count drops at the tap, while the spot itself is still taken by the effect.
    EXPECT_EQ(Controller()->_activeCount, 0);
    // With one balloon out the timer keeps its phase.
    EXPECT_EQ(gm_->localCurrencyTime_VilleU1.value_or(""), stamp);
    // A second tap on the hidden balloon pays nothing.
    balloon->GetCurrency();
    EXPECT_EQ(gm_->localCurrency_VilleU1, 1);
    // Busy while its effect rises, free once it has.
    EXPECT_TRUE(balloon->statusActive);
    EXPECT_TRUE(balloon->UI_CurrencyGet->activeSelf());
    // Three are asked for while one spot is held by the rising effect: two come out, one stays
    // pending, and all three spots are busy with a count of 2.
    Controller()->_currencyCount = 3;
    Controller()->ActiveLocalCurrency();
    EXPECT_EQ(Busy().size(), 3u);
    EXPECT_EQ(Controller()->_activeCount, 2);
    EXPECT_EQ(Controller()->_currencyCount, 1);
    // Long enough for the effect to end, which frees the collected spot and leaves the two new
    // balloons.
    Frames(20);
    EXPECT_FALSE(balloon->UI_CurrencyGet->activeSelf());
    EXPECT_EQ(Busy().size(), 2u);
}

TEST_F(LocalCurrencyBalloonTest, CollectingWithAllThreeOutRestartsTheTimerAtTheTap) {
    // One balloon is out already from the first level, so two of the three asked for fill the
    // rest.
    Controller()->_currencyCount = 3;
    Controller()->ActiveLocalCurrency();
    ASSERT_EQ(Busy().size(), 3u);
    ASSERT_EQ(Controller()->_activeCount, 3);
    fake_.Advance(std::chrono::seconds(300));
    const std::string tap = engine::ClockService::Current()->NowStamp();
    // At the cap the timer has nothing to bring, so its phase begins anew when a spot opens: the
    // stamp is the time of this tap, 300 s after the start.
    Busy()[0]->GetCurrency();
    EXPECT_EQ(gm_->localCurrencyTime_VilleU1.value_or(""), tap);
    // Two left out: the next tap leaves the timer alone.
    fake_.Advance(std::chrono::seconds(10));
    Busy()[1]->GetCurrency();
    EXPECT_EQ(gm_->localCurrencyTime_VilleU1.value_or(""), tap);
    EXPECT_EQ(gm_->localCurrency_VilleU1, 2);
    EXPECT_EQ(Controller()->_activeCount, 1);
}
