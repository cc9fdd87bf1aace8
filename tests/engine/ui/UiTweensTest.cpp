/*
 * Drives the tween shortcuts for interface objects by hand and compares where they end. Each test
 * makes its tweens first, then calls Run to advance the shared TweenManager in fixed steps, and
 * reads the targets afterwards. The manager is one instance for all tests, so the fixture clears
 * it on both sides of each test to keep leftover tweens from reaching the next one.
 */
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "engine/services/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class UiTweensTest : public testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        TweenManager::Instance().Clear();
    }
    void TearDown() override {
        TweenManager::Instance().Clear();
        // The current localization may point at loc, which dies with the fixture, so the pointer
        // is dropped here.
        Localization::SetCurrent(nullptr);
    }
    // Tweens made now start advancing at the next update.
    static void Run(float seconds, float step = 0.1f) {
        // The empty update uses up the one in which new tweens only start. Run(0.3f) then makes
        // three full steps of 0.1; the 1e-4 margin stops a fourth when the float sum lands just
        // under the target.
        TweenManager::Instance().Update(0, 0);
        for (float t = 0; t < seconds - 1e-4f; t += step) TweenManager::Instance().Update(step, step);
    }
    Localization loc;
};

TEST_F(UiTweensTest, ShortcutsReachTheirEndValues) {
    GameObject* o = Box("O", canvasObj, {0, 0}, {100, 100});
    auto* img = o->AddComponent<Image>();
    auto* group = o->AddComponent<CanvasGroup>();
    DOAnchorPos(o, {50, -20}, 0.5f);
    DOScale(o, 2.0f, 0.5f);
    DOSizeDelta(o, {300, 40}, 0.5f);
    DOFade(img, 0.25f, 0.5f);
    DOFade(group, 0, 0.5f);
    DOFillAmount(img, 1.5f, 0.5f);  // clamped by the image
    Run(0.6f);
    EXPECT_EQ(o->transform.anchoredPosition, (Vec2{50, -20}));
    EXPECT_EQ(o->transform.localScale, (Vec3{2, 2, 2}));
    EXPECT_EQ(o->transform.sizeDelta, (Vec2{300, 40}));
    EXPECT_FLOAT_EQ(img->color.a, 0.25f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(img->fillAmount(), 1);
    // The image had two tweens, fade and fill; both must have left the manager once finished.
    EXPECT_FALSE(TweenManager::Instance().IsTweening(img));
}

TEST_F(UiTweensTest, MoveOfAnInterfaceObjectIsInCanvasUnits) {
    GameObject* parent = Box("P", canvasObj, {0, 0}, {100, 100});
    parent->transform.localScale = {2, 2, 1};
    GameObject* o = Box("O", parent, {0, 0}, {10, 10});
    // One local unit of the child is two canvas units here, so writing the target straight into
    // its anchored position would miss.
    DOMove(o, {100, 200, 0}, 0.2f);
    Run(0.3f);
    Vec2 p = CanvasPosition(*o);
    EXPECT_NEAR(p.x, 100, 1e-3);
    EXPECT_NEAR(p.y, 200, 1e-3);
}

TEST_F(UiTweensTest, DestroyedTargetKillsItsTweensSilently) {
    GameObject* o = Box("O", canvasObj, {0, 0}, {100, 100});
    auto* img = o->AddComponent<Image>();
    bool completed = false;
    DOFade(img, 0, 1)->OnComplete([&] { completed = true; });
    DOScale(o, 3.0f, 1);
    EXPECT_TRUE(TweenManager::Instance().IsTweening(img));
    Run(0.3f);
    GameObject::Destroy(o);
    engine.Step(0.016f);  // frees it
    Run(1.0f);            // must not touch freed memory
    EXPECT_FALSE(completed);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
    // No target, no tween: the result is null, so a caller must check it before chaining
    // OnComplete.
    EXPECT_EQ(DOFade(static_cast<Image*>(nullptr), 1, 1), nullptr);
}

TEST_F(UiTweensTest, CounterCountsWithTheLanguageGroupSeparator) {
    Localization::SetCurrent(&loc);
    auto* label = Box("L", canvasObj, {0, 0}, {100, 100})->AddComponent<Text>();
    DOCounter(label, 0, 1234567, 1.0f, 0.5f);
    EXPECT_EQ(label->text(), "0");
    Run(0.4f);
    EXPECT_EQ(label->text(), "0");  // still in its delay
    // The delay of 0.5 and the count of 1.0 end at 1.5; the two runs add up to 1.6.
    Run(1.2f);
    EXPECT_EQ(label->text(), "1,234,567");
    struct Case { int lang; const char* text; };
    for (Case c : {Case{8, "1.234.567"}, Case{5, "1 234 567"}, Case{2, "1,234,567"}}) {
        loc.SetLanguage(c.lang);
        DOCounter(label, 0, 1234567, 0.2f);
        Run(0.3f);
        EXPECT_EQ(label->text(), c.text) << c.lang;
    }
}

}  // namespace
}  // namespace engine
