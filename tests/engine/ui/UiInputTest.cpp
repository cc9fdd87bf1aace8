#include "engine/ui/UiInput.h"

#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Screen 1080 x 1920, taps given top-left origin: the canvas centre is (540, 960) either way.
class UiInputTest : public testing::UiTest {
protected:
    Button* MakeButton(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
        GameObject* o = Box(name, parent, pos, size);
        o->AddComponent<Image>();
        auto* b = o->AddComponent<Button>();
        b->onClick.Bind(name + "::Click", [this, name] { clicks.push_back(name); });
        return b;
    }
    std::vector<std::string> clicks;
};

TEST_F(UiInputTest, TopMostInDrawOrderTakesTheTap) {
    MakeButton("Under", canvasObj, {0, 0}, {200, 200});
    MakeButton("Over", canvasObj, {50, 0}, {200, 200});
    EXPECT_TRUE(UiInput::Tap({600, 960}));   // both: the later sibling
    EXPECT_TRUE(UiInput::Tap({460, 960}));   // only Under
    EXPECT_FALSE(UiInput::Tap({100, 100}));  // nothing there: the world gets it
    EXPECT_EQ(clicks, (std::vector<std::string>{"Over", "Under"}));
}

TEST_F(UiInputTest, HigherSortOrderWinsAndDisabledCanvasIsPassedOver) {
    GameObject* popupObj = GameObject::Create("Popup");
    auto* popup = popupObj->AddComponent<Canvas>();
    popup->sortingOrder = 10;
    MakeButton("OnPopup", popupObj, {0, 0}, {200, 200});
    // Created later but drawn below: sort order first.
    canvas->sortingOrder = 5;
    MakeButton("OnMain", canvasObj, {0, 0}, {200, 200});
    UiInput::Tap({540, 960});
    popup->SetEnabled(false);  // the objects stay active, the canvas neither draws nor takes taps
    UiInput::Tap({540, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"OnPopup", "OnMain"}));
    EXPECT_TRUE(popupObj->activeInHierarchy());
}

TEST_F(UiInputTest, BackdropSwallowsTheTapAndNonInteractableButtonBlocks) {
    MakeButton("Below", canvasObj, {0, 0}, {200, 200});
    GameObject* dim = Box("Dim", canvasObj, {0, 0}, {1080, 1920});
    dim->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
    UiInput::Hit hit = UiInput::HitTest({540, 960});
    EXPECT_EQ(hit.target, dim);
    EXPECT_EQ(hit.handler, nullptr);
    EXPECT_TRUE(UiInput::Tap({540, 960}));
    EXPECT_TRUE(clicks.empty());
    // A group that lets taps through makes the backdrop transparent to them.
    dim->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Button* top = MakeButton("Locked", canvasObj, {0, 0}, {100, 100});
    top->interactable = false;
    hit = UiInput::HitTest({540, 960});
    EXPECT_EQ(hit.handler, top);
    EXPECT_FALSE(hit.clickable);
    EXPECT_TRUE(UiInput::Tap({540, 960}));
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(UiInput::Tap({540 + 80, 960}));  // outside the locked one, inside Below
    EXPECT_EQ(clicks, (std::vector<std::string>{"Below"}));
}

TEST_F(UiInputTest, ChildGraphicsClickTheirButtonLabelsDoNotBlock) {
    Button* b = MakeButton("Btn", canvasObj, {0, 0}, {200, 100});
    Box("Icon", &b->gameObject(), {0, 0}, {50, 50})->AddComponent<Image>();
    MakeButton("Other", canvasObj, {0, 0}, {300, 300});
    // A label over the top of everything: texts are not raycast targets by default.
    Box("Caption", canvasObj, {0, 0}, {400, 400})->AddComponent<Text>()->SetText("caption");
    UiInput::Tap({540, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Other"}));
    // Move Other below; the icon inside Btn now clicks Btn.
    b->gameObject().SetAsLastSibling();
    UiInput::Tap({540, 960});
    EXPECT_EQ(clicks.back(), "Btn");
}

TEST_F(UiInputTest, ScrollViewClipsTapsToItsViewport) {
    GameObject* view = Box("Scroll", canvasObj, {0, 0}, {400, 200});
    auto* sr = view->AddComponent<ScrollRect>();
    GameObject* content = Box("Content", view, {0, 0}, {400, 1000});
    sr->content = content;
    // A row 300 units above the centre: inside the content, outside the 200-high viewport.
    MakeButton("Hidden", content, {0, 300}, {400, 100});
    MakeButton("Shown", content, {0, 0}, {400, 100});
    EXPECT_FALSE(UiInput::Tap({540, 960 - 300}));
    UiInput::Tap({540, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Shown"}));
}

TEST_F(UiInputTest, DragScrollsTheViewUnderThePoint) {
    engine.SetScreenSize(540, 960);
    GameObject* view = Box("Scroll", canvasObj, {0, 0}, {400, 200});
    auto* sr = view->AddComponent<ScrollRect>();
    GameObject* content = Box("Content", view, {0, 400}, {400, 1000});  // top edge at the view's top
    content->transform.pivot = {0.5f, 1};
    content->transform.anchoredPosition = {0, 100};
    sr->content = content;
    // Dragging up 50 px (y down) on a half-size screen moves the content 100 units up.
    EXPECT_TRUE(UiInput::Drag({270, 480}, {0, -50}));
    EXPECT_FLOAT_EQ(content->transform.anchoredPosition.y, 200);
    EXPECT_FALSE(UiInput::Drag({10, 10}, {0, -50}));  // not on a scroll view
}

TEST_F(UiInputTest, ScaledScreenMapsPixelsToUnits) {
    engine.SetScreenSize(540, 960);
    MakeButton("Corner", canvasObj, {-440, 860}, {200, 200});  // top-left area in units
    EXPECT_TRUE(UiInput::Tap({50, 50}));  // (100, 100) units from the top-left
    EXPECT_EQ(clicks, (std::vector<std::string>{"Corner"}));
}

}  // namespace
}  // namespace engine
