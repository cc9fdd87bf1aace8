/*
 * Checks scrolling by direct position, by drag and by fling, always through the content's anchored
 * y. That value runs from 0 with the top shown to 800 with the bottom shown, the content's 1000
 * units less the view's 200. Flings only move the content while the engine steps, whereas
 * ScrollBy() and the position setter act at once.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "UiTestUtil.h"

namespace engine {
namespace {

// A 400 x 200 view over 400 x 1000 content that starts with its top at the view's top.
class ScrollRectTest : public testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* view = Box("View", canvasObj, {0, 0}, {400, 200});
        sr = view->AddComponent<ScrollRect>();
        content = GameObject::Create("Content", view);
        // Stretched across the view's width and hung from its top edge, so y 0 means the two tops
        // meet and a positive y moves the content up.
        content->transform.anchorMin = {0, 1};
        content->transform.anchorMax = {1, 1};
        content->transform.pivot = {0.5f, 1};
        content->transform.sizeDelta = {0, 1000};
        sr->content = content;
    }
    ScrollRect* sr = nullptr;
    GameObject* content = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 1);  // top shown
    sr->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->transform.anchoredPosition.y, 800);
    sr->SetVerticalNormalizedPosition(0.5f);
    // The normalized value runs the other way from y: 1 - 400 / 800 = 0.5.
    EXPECT_FLOAT_EQ(content->transform.anchoredPosition.y, 400);
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollRectTest, DragsClampAndFollowTheAllowedAxes) {
    std::vector<Vec2> seen;
    sr->onValueChanged.AddListener([&](Vec2 p) { seen.push_back(p); });
    EXPECT_FALSE(sr->ScrollBy({0, -50}));  // already at the top
    EXPECT_TRUE(sr->ScrollBy({30, 5000}));  // x not allowed; y stops at the bottom end
    EXPECT_FLOAT_EQ(content->transform.anchoredPosition.y, 800);
    EXPECT_FLOAT_EQ(content->transform.anchoredPosition.x, 0);
    // The drag that moved nothing raised no event. The one that did reports the normalized
    // position, 0 at the bottom.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(seen[0].y, 0);
    sr->SetEnabled(false);
    EXPECT_FALSE(sr->ScrollBy({0, -100}));
}

TEST_F(ScrollRectTest, InertiaDeceleratesAndStopsAtTheEdge) {
    sr->Fling({0, 300});
    engine.Step(0.1f);
    float afterOne = content->transform.anchoredPosition.y;
    // 300 units per second for 0.1 s. The slowdown shows in the speed, not yet in this first
    // distance.
    EXPECT_NEAR(afterOne, 30, 1e-3);
    EXPECT_LT(sr->velocity.y, 300);
    for (int i = 0; i < 100; ++i) engine.Step(0.1f);
    // Exactly zero, not merely small: the movement has to end. The content rests short of 800, so
    // the slowdown stopped it and not the edge.
    EXPECT_EQ(sr->velocity.y, 0);
    float rest = content->transform.anchoredPosition.y;
    EXPECT_GT(rest, afterOne);
    EXPECT_LT(rest, 800);
    // A fast fling hits the end and stops there.
    sr->Fling({0, 100000});
    engine.Step(0.1f);
    EXPECT_FLOAT_EQ(content->transform.anchoredPosition.y, 800);
    EXPECT_EQ(sr->velocity.y, 0);
    // Without StopMovement() the next step would pull the content back by about 30, to 770.
    sr->Fling({0, -300});
    sr->StopMovement();
    engine.Step(0.1f);
    EXPECT_FLOAT_EQ(content->transform.anchoredPosition.y, 800);
}

}  // namespace
}  // namespace engine
