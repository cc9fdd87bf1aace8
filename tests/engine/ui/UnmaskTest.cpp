#include "engine/ui/Unmask.h"

#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiInput.h"

namespace engine {
namespace {

using testing::ExpectRect;

// A button under a dark screen with a hole fitted to the button, as a guided start sets it up.
class UnmaskTest : public testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        target = Box("Target", canvasObj, {-200, 300}, {240, 120});
        target->AddComponent<Image>();
        target->AddComponent<Button>()->onClick.Bind("Target::Click", [this] { ++clicks; });
        dark = Box("ScreenBlack", canvasObj, {0, 0}, {1080, 1920});
        dark->AddComponent<Image>()->color = {0, 0, 0, 0.6f};
        holeObj = Box("UnmaskArea", dark, {0, 0}, {10, 10});
        holeImage = holeObj->AddComponent<Image>();
        holeImage->sprite = "atlas_global/Frame_PickButton";
        hole = holeObj->AddComponent<Unmask>();
        hole->SetTarget(target);
    }
    // A tap at a canvas point (y up) as the screen reports it (y down).
    bool TapAt(Vec2 canvasPoint) { return UiInput::Tap({canvasPoint.x, 1920 - canvasPoint.y}); }
    GameObject* target = nullptr;
    GameObject* dark = nullptr;
    GameObject* holeObj = nullptr;
    Image* holeImage = nullptr;
    Unmask* hole = nullptr;
    int clicks = 0;
};

TEST_F(UnmaskTest, TheHoleIsFittedToItsTargetAtOnceAndFollowsItEveryFrame) {
    // Target centre (540 - 200, 960 + 300) = (340, 1260), 240 x 120.
    ExpectRect(hole->HoleRect(), 220, 1200, 240, 120);
    EXPECT_EQ(holeObj->transform.anchoredPosition, (Vec2{-200, 300}));  // where pointers are placed from
    target->transform.anchoredPosition = {100, -400};
    target->transform.sizeDelta = {300, 300};
    engine.Step(1.0f / 30);
    ExpectRect(hole->HoleRect(), 490, 410, 300, 300);
    // A scaled parent and another anchoring still land on the target.
    dark->transform.localScale = {2, 2, 1};
    holeObj->transform.anchorMin = holeObj->transform.anchorMax = {0, 0};
    holeObj->transform.pivot = {0, 1};
    hole->FitNow();
    ExpectRect(hole->HoleRect(), 490, 410, 300, 300);
    // An inactive target leaves the hole where it was.
    target->SetActive(false);
    hole->FitNow();
    ExpectRect(hole->HoleRect(), 490, 410, 300, 300);
}

TEST_F(UnmaskTest, TapsInsideACutHolePassThroughAndEverywhereElseTheDarkScreenTakesThem) {
    struct Case {
        const char* what;
        bool imageOn, holeActive;
        Vec2 at;
        bool reachesTarget;
    };
    const Case cases[] = {
        {"inside the hole", true, true, {340, 1260}, true},
        {"inside, near the hole's corner", true, true, {222, 1202}, true},
        {"just outside the hole", true, true, {215, 1260}, false},
        {"far from the hole", true, true, {540, 300}, false},
        {"hole image disabled: no hole", false, true, {340, 1260}, false},
        {"hole object hidden: no hole", true, false, {340, 1260}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        holeImage->SetEnabled(c.imageOn);
        holeObj->SetActive(c.holeActive);
        clicks = 0;
        EXPECT_TRUE(TapAt(c.at));  // the interface takes every tap either way: none reaches the world
        EXPECT_EQ(clicks, c.reachesTarget ? 1 : 0);
        EXPECT_EQ(hole->Cutting(), c.imageOn && c.holeActive);
    }
}

TEST_F(UnmaskTest, AHoleWiredToAnotherOverlayCutsThatOneAndTheHoleItselfTakesNoTap) {
    // Children of the hole (a pointer drawn with it) still take taps.
    auto* pointer = Box("Pointer", holeObj, {0, 0}, {40, 40});
    pointer->AddComponent<Image>();
    int pointerTaps = 0;
    pointer->AddComponent<Button>()->onClick.Bind("Pointer::Click", [&] { ++pointerTaps; });
    TapAt({340, 1260});
    EXPECT_EQ(pointerTaps, 1);
    EXPECT_EQ(clicks, 0);

    // Moved out from under the dark screen and wired to it: it still cuts it.
    holeObj->SetParent(canvasObj);
    hole->overlay = dark;
    hole->FitNow();
    pointer->SetActive(false);
    EXPECT_EQ(Unmask::CuttingOver(*dark), hole);
    TapAt({340, 1260});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UnmaskTest, TheDarkScreenIsDrawnWithTheHoleAndTheHolesImageIsNot) {
    auto commandOf = [](const DrawList& list, const Color& color) -> const DrawCommand* {
        for (const DrawCommand& c : list.commands)
            if (c.color == color) return &c;
        return nullptr;
    };
    DrawList list = UiDraw::Collect(engine);
    ASSERT_EQ(list.commands.size(), 2u);  // the target and the dark screen
    const DrawCommand* darkCmd = commandOf(list, {0, 0, 0, 0.6f});
    ASSERT_NE(darkCmd, nullptr);
    ASSERT_TRUE(darkCmd->hole.has_value());
    ExpectRect(darkCmd->hole->rect, 220, 1920 - 1320, 240, 120);  // pixels, y down
    EXPECT_EQ(darkCmd->hole->sprite, "atlas_global/Frame_PickButton");

    holeImage->SetEnabled(false);
    list = UiDraw::Collect(engine);
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_FALSE(commandOf(list, {0, 0, 0, 0.6f})->hole.has_value());
}

TEST_F(UnmaskTest, TheDumpShowsTheHolesTargetAndThePositionsAskedFor) {
    auto* arrow = Box("Arrow", canvasObj, {0, 500}, {80, 80});
    arrow->AddComponent<DumpPosition>();
    nlohmann::ordered_json objects = UiDump::ActiveObjects();
    auto find = [&](const std::string& path) {
        for (const auto& o : objects)
            if (o["path"] == path) return o;
        return nlohmann::ordered_json();
    };
    EXPECT_EQ(find("Canvas/Arrow")["at"], nlohmann::ordered_json::parse("[540, 460]"));
    EXPECT_FALSE(find("Canvas/Target").contains("at"));
    const auto unmask = find("Canvas/ScreenBlack/UnmaskArea")["unmask"];
    EXPECT_EQ(unmask["target"], "Canvas/Target");
    EXPECT_EQ(unmask["cut"], true);
    EXPECT_EQ(unmask["rect"], nlohmann::ordered_json::parse("[220, 600, 240, 120]"));
    holeImage->SetEnabled(false);
    objects = UiDump::ActiveObjects();
    EXPECT_EQ(find("Canvas/ScreenBlack/UnmaskArea")["unmask"]["cut"], false);
}

}  // namespace
}  // namespace engine
