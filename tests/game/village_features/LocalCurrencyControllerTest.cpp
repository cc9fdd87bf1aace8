// The balloons the village clock asks for: free spots, the caps and what stays pending.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "../core/GameFixture.h"
#include "engine/base/Random.h"
#include "village_features/LocalCurrencyController.h"

namespace {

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
    EXPECT_EQ(Shown().size(), 2u);
    // A spot that the scene never wired is never used.
    controller->UI_Object[0] = nullptr;
    for (int i = 1; i < 3; ++i) controller->UI_Object[static_cast<size_t>(i)]->SetActive(false);
    controller->_currencyCount = 3;
    controller->_activeCount = 0;
    controller->ActiveLocalCurrency();
    EXPECT_EQ(controller->_activeCount, 2);
    EXPECT_EQ(controller->_currencyCount, 1);
}

}  // namespace
