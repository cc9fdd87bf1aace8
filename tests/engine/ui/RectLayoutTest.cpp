/*
 * Pins down the layout arithmetic that turns anchors, pivot, offset and size into rectangles in
 * canvas units, screen pixels and world corners. A table of cases covers the basic rectangle
 * formula, and the other tests add canvas scaling, nested scale and the setters that work
 * backwards from a wanted position or size. Most expected numbers build on a 1080 x 1920 canvas,
 * whose centre is (540, 960). Box() places its object around the parent's centre, while objects
 * made with GameObject::Create() get the anchors a test needs by hand.
 */
#include "engine/ui/RectLayout.h"

#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {
namespace {

using testing::ExpectRect;

class RectLayoutTest : public testing::UiTest {};

struct RectCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // canvas units, inside a 400 x 200 parent whose bottom-left is at (100, 300)
};

// The fixture already is a gtest Test, so the parameter support is mixed in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class RectMaths : public RectLayoutTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectMaths, RectFromAnchorsAndPivot) {
    const RectCase& c = GetParam();
    GameObject* parent = GameObject::Create("Parent", canvasObj);
    // Both anchors and the pivot at the bottom-left make the offset the parent's corner itself:
    // (100, 300), as the table expects.
    parent->transform.anchorMin = parent->transform.anchorMax = {0, 0};
    parent->transform.pivot = {0, 0};
    parent->transform.anchoredPosition = {100, 300};
    parent->transform.sizeDelta = {400, 200};
    GameObject* o = GameObject::Create("Child", parent);
    o->transform.anchorMin = c.anchorMin;
    o->transform.anchorMax = c.anchorMax;
    o->transform.pivot = c.pivot;
    o->transform.anchoredPosition = c.anchoredPosition;
    o->transform.sizeDelta = c.sizeDelta;
    // On each axis the size is the parent's size times the anchor span, plus sizeDelta. The pivot
    // then lands at the anchor point plus the offset. StretchInset: width 400 * 1 - 20 = 380,
    // pivot at 100 + 200 = 300, left edge at 300 - 190 = 110.
    Rect r = CanvasRect(*o);
    ExpectRect(r, c.expected.x, c.expected.y, c.expected.width, c.expected.height);
}

// The lambda turns each case's name into part of the test's name, so names have to be unique and
// made of letters and digits only. When the anchors are apart, the pivot also picks the point
// between them: StretchWidthTopBar has pivot y 1, so it hangs from the top edge, 500 - 10 - 60 =
// 430.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectMaths,
    ::testing::Values(
        RectCase{"CentrePoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 375, 100, 50}},
        RectCase{"CentreOffset", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, {260, 355, 100, 50}},
        RectCase{"TopLeftPivot", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 50}, {100, 450, 100, 50}},
        RectCase{"BottomRightPivotCorner", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {100, 50}, {400, 300, 100, 50}},
        RectCase{"PivotMovesRectNotAnchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {300, 400, 100, 50}},
        RectCase{"StretchBoth", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 300, 400, 200}},
        RectCase{"StretchInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 320, 380, 160}},
        RectCase{"StretchWidthTopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 60}, {100, 430, 400, 60}},
        RectCase{"StretchHalf", {0.5f, 0}, {1, 1}, {0, 0}, {5, 0}, {0, 0}, {305, 300, 200, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

// The canvas keeps its scale between calls; every change of what it depends on is seen at once.
TEST_F(RectLayoutTest, KeptScaleFollowsEveryChangeOfItsScaler) {
    engine.SetScreenSize(1080, 1920);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
    auto* scaler = canvasObj->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {540, 960};
    // 1080 / 540. The scale of 1 was already read above, so a kept value would show up here.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);  // a scaler added after the first call
    scaler->matchWidthOrHeight = 1;
    // The height now counts: 3840 / 960 = 4, where the width would still give 2.
    engine.SetScreenSize(1080, 3840);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 4.0f);  // its match and the screen changed
    scaler->SetEnabled(false);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);  // switched off: the default mapping
    scaler->SetEnabled(true);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 4.0f);
    Object::Destroy(scaler);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);  // gone at once, before the end of the frame
    auto* other = canvasObj->AddComponent<CanvasScaler>();
    other->referenceResolution = {2160, 3840};
    // 1080 / 2160. A new scaler starts out matching the width; by height the result would be 3840
    // / 3840 = 1.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
}

TEST_F(RectLayoutTest, CanvasCoversTheScreenAndScalesWithIt) {
    ExpectRect(CanvasRect(*canvasObj), 0, 0, 1080, 1920);
    // Half-size window: matching the width keeps 1080 units across, one unit = 0.5 px.
    engine.SetScreenSize(540, 960);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    ExpectRect(CanvasRect(*canvasObj), 0, 0, 1080, 1920);
    // A wider phone keeps the width and grows taller in units.
    engine.SetScreenSize(1080, 2340);
    ExpectRect(CanvasRect(*canvasObj), 0, 0, 1080, 2340);
    // Matching the height instead.
    auto* scaler = canvasObj->AddComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = 1;
    engine.SetScreenSize(1440, 3840);
    // 3840 / 1920 = 2, so the canvas is 1920 units high and 1440 / 2 = 720 units wide.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    ExpectRect(CanvasRect(*canvasObj), 0, 0, 720, 1920);
}

TEST_F(RectLayoutTest, WorldCornersRunClockwiseFromBottomLeft) {
    GameObject* o = Box("B", canvasObj, {0, 0}, {100, 50});
    // The order is fixed and callers index by it. The box is centred on (540, 960), so the left
    // edge is 540 - 50 = 490 and the bottom edge 960 - 25 = 935.
    auto c = WorldCorners(*o);
    EXPECT_EQ(c[0], (Vec3{490, 935, 0}));  // bottom-left
    EXPECT_EQ(c[1], (Vec3{490, 985, 0}));  // top-left
    EXPECT_EQ(c[2], (Vec3{590, 985, 0}));  // top-right
    EXPECT_EQ(c[3], (Vec3{590, 935, 0}));  // bottom-right
}

TEST_F(RectLayoutTest, ScaleAppliesAboutThePivotAndToChildren) {
    GameObject* panel = Box("Panel", canvasObj, {0, 0}, {200, 100});
    panel->transform.localScale = {2, 2, 1};
    // The pivot is in the middle, so the panel grows evenly on both sides: 400 wide around 540
    // starts at 340, 200 high around 960 starts at 860.
    ExpectRect(CanvasRect(*panel), 340, 860, 400, 200);
    GameObject* child = Box("Child", panel, {10, 0}, {20, 20});
    // Offset 10 units of the panel = 20 canvas units; size doubles too.
    ExpectRect(CanvasRect(*child), 540 + 20 - 20, 960 - 20, 40, 40);
}

TEST_F(RectLayoutTest, SetSizeWithCurrentAnchorsKeepsTheOtherAxis) {
    GameObject* parent = Box("Parent", canvasObj, {0, 0}, {400, 200});
    GameObject* o = GameObject::Create("Stretch", parent);
    o->transform.anchorMin = {0, 0};
    o->transform.anchorMax = {1, 0.5f};
    // The anchors span the parent's full width and half its height, so the size starts as 400 - 40
    // = 360 by 100 + 10 = 110.
    o->transform.sizeDelta = {-40, 10};
    SetSizeWithCurrentAnchors(*o, RectAxis::Vertical, 300);
    EXPECT_FLOAT_EQ(LocalRect(*o).height, 300);
    EXPECT_FLOAT_EQ(LocalRect(*o).width, 360);  // untouched
    SetSizeWithCurrentAnchors(*o, RectAxis::Horizontal, 50);
    // sizeDelta holds the difference from the anchored span, not the size: 50 - 400 = -350. A
    // negative value is normal for stretched objects.
    EXPECT_FLOAT_EQ(o->transform.sizeDelta.x, -350);
    EXPECT_FLOAT_EQ(LocalRect(*o).width, 50);
}

TEST_F(RectLayoutTest, ScreenPositionAndSetScreenPosition) {
    engine.SetScreenSize(540, 960);
    GameObject* parent = Box("Parent", canvasObj, {100, 0}, {400, 400});
    parent->transform.localScale = {0.5f, 0.5f, 1};
    GameObject* marker = Box("Marker", parent, {0, 0}, {10, 10});
    // Canvas centre (540, 960) + 100 units = 640 units = 320 px; y 960 units = 480 px.
    EXPECT_EQ(ScreenPosition(*marker), (Vec2{320, 480}));
    // Takes pixels and has to undo both the canvas scale and the parent's scale to find the
    // offset, hence the small tolerance below.
    SetScreenPosition(*marker, {100, 50});
    Vec2 p = ScreenPosition(*marker);
    EXPECT_NEAR(p.x, 100, 1e-3);
    EXPECT_NEAR(p.y, 50, 1e-3);
    // 10 units * 0.5 from the parent * 0.5 from the canvas = 2.5 px, centred on the new position.
    ExpectRect(ScreenRect(*marker), 100 - 1.25f, 50 - 1.25f, 2.5f, 2.5f);
}

TEST_F(RectLayoutTest, UiLocalPositionIsRelativeToTheParentPivot) {
    GameObject* parent = Box("Parent", canvasObj, {0, 0}, {400, 200});
    GameObject* o = GameObject::Create("C", parent);
    o->transform.anchorMin = o->transform.anchorMax = {0, 0};  // bottom-left of the parent
    o->transform.anchoredPosition = {30, 40};
    // The parent's pivot is its centre, so its bottom-left corner is at (-200, -100); adding the
    // offset (30, 40) gives (-170, -60). Going back to (0, 0) therefore needs an offset of (200,
    // 100).
    EXPECT_EQ(UiLocalPosition(*o), (Vec2{-170, -60}));
    SetUiLocalPosition(*o, {0, 0});
    EXPECT_EQ(o->transform.anchoredPosition, (Vec2{200, 100}));
}

}  // namespace
}  // namespace engine
