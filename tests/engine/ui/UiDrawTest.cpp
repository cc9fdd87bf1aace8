/*
 * Builds small canvases, collects them into a draw list and checks the commands one by one.
 * Collecting turns canvas units with y going up into pixels with y going down from the top, and
 * scales font sizes and slices by the same canvas factor. Commands come out in drawing order:
 * canvases by sorting order, objects within a canvas parent first and siblings in creation order,
 * immediate labels last. Since the tests index into the list, the order in which they create
 * objects is part of what they check.
 */
#include "engine/ui/UiDraw.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "UiTestUtil.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImmediateLabel.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using testing::ExpectRect;
using Kind = DrawCommand::Kind;

class UiDrawTest : public testing::UiTest {};

// One object of each drawable kind goes through the whole conversion. An image without a sprite
// becomes a Box command and one with a sprite an Image command.
TEST_F(UiDrawTest, OrderAndPixelCoordinatesOfASmallCanvas) {
    engine.SetScreenSize(540, 960);  // half size: 1 unit = 0.5 px
    GameObject* panel = Box("Panel", canvasObj, {0, 0}, {400, 200});
    panel->AddComponent<Image>()->color = {0.2f, 0.2f, 0.2f, 1};
    GameObject* icon = Box("Icon", panel, {-100, 0}, {100, 100});
    auto* img = icon->AddComponent<Image>();
    img->sprite = "atlas_global/icon_Gold";
    img->fillMethod = Image::FillMethod::Radial360;
    img->SetFillAmount(0.25f);
    img->color = {1, 2, 1, 1};  // over 1: clamped when drawn
    auto* label = Box("Label", panel, {100, 0}, {100, 50})->AddComponent<Text>();
    label->SetText("42");
    label->fontSize = 40;
    label->alignment = Text::HAlign::Right;
    label->verticalAlignment = Text::VAlign::Middle;
    // A second canvas drawn first despite being made later.
    GameObject* back = GameObject::Create("Back");
    back->AddComponent<Canvas>()->sortingOrder = -1;
    Box("Sky", back, {0, 0}, {1080, 1920})->AddComponent<Image>()->color = {0, 0, 1, 1};

    DrawList list = UiDraw::Collect(engine);
    EXPECT_EQ(list.width, 540);
    EXPECT_EQ(list.height, 960);
    ASSERT_EQ(list.commands.size(), 4u);
    const auto& c = list.commands;
    EXPECT_EQ(c[0].kind, Kind::Box);
    // 1080 x 1920 units at half scale cover the whole screen, and the sorting order of -1 puts
    // this ahead of the canvas made before it.
    ExpectRect(c[0].rect, 0, 0, 540, 960);
    EXPECT_EQ(c[1].kind, Kind::Box);
    // Panel: units (340, 860)-(740, 1060) -> px x 170, top = 960 - 1060 / 2 = 430.
    ExpectRect(c[1].rect, 170, 430, 200, 100);
    EXPECT_EQ(c[2].kind, Kind::Image);
    EXPECT_EQ(c[2].sprite, "atlas_global/icon_Gold");
    EXPECT_EQ(c[2].fill, DrawCommand::Fill::Radial);
    EXPECT_FLOAT_EQ(c[2].fillAmount, 0.25f);
    EXPECT_EQ(c[2].color, (Color{1, 1, 1, 1}));
    // Icon: units (390, 910)-(490, 1010).
    ExpectRect(c[2].rect, 195, 455, 50, 50);
    EXPECT_EQ(c[3].kind, Kind::Text);
    EXPECT_EQ(c[3].text, "42");
    // Font sizes are converted to pixels too: 40 units x 0.5 = 20.
    EXPECT_FLOAT_EQ(c[3].fontSize, 20);
    EXPECT_EQ(c[3].align, DrawCommand::Align::Right);
    EXPECT_EQ(c[3].valign, DrawCommand::VAlign::Middle);
    // The label's centre is at units (640, 960), so it spans (590, 935)-(690, 985): x = 295 and
    // top = 960 - 985 / 2 = 467.5.
    ExpectRect(c[3].rect, 295, 467.5f, 50, 25);
}

TEST_F(UiDrawTest, ABestFitLabelIsDrawnAtItsFittedSizeWithItsLeastSize) {
    engine.SetScreenSize(540, 960);  // 1 unit = 0.5 px
    auto* label = Box("Label", canvasObj, {0, 0}, {150, 60})->AddComponent<Text>();
    label->SetText("Settings");
    label->fontSize = 40;
    label->minFontSize = 20;
    label->wrap = false;
    label->bestFit = true;
    auto* plain = Box("Plain", canvasObj, {0, 200}, {150, 60})->AddComponent<Text>();
    plain->SetText("Settings");
    plain->fontSize = 40;

    DrawList list = UiDraw::Collect(engine);
    ASSERT_EQ(list.commands.size(), 2u);
    const auto& fitted = list.commands[0];
    // The fit is found in canvas units and scaled afterwards: 8 characters at 34 are 149.6 wide in
    // the 150 rect, and 34 x 0.5 = 17. The least size is scaled the same way, from 20 to 10.
    EXPECT_FLOAT_EQ(fitted.fontSize, 17);  // 34 units
    EXPECT_TRUE(fitted.bestFit);
    EXPECT_FLOAT_EQ(fitted.minFontSize, 10);
    EXPECT_FALSE(fitted.wrap);
    // The same text in the same sized rect without best fit keeps its full 40 units.
    EXPECT_FLOAT_EQ(list.commands[1].fontSize, 20);
    EXPECT_FALSE(list.commands[1].bestFit);
}

// Of the panel's children only Row yields a command; the others are a disabled image, an inactive
// object and an empty text. The panel has a mask and a group but no graphic, so it adds none
// itself.
TEST_F(UiDrawTest, GroupAlphaHiddenPartsAndClipping) {
    GameObject* panel = Box("Panel", canvasObj, {0, 0}, {400, 200});
    panel->AddComponent<RectMask>();
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* row = Box("Row", panel, {0, 0}, {100, 100});
    row->AddComponent<Image>()->color = {1, 1, 1, 0.8f};
    Box("Off", panel, {0, 0}, {10, 10})->AddComponent<Image>()->SetEnabled(false);
    Box("Inactive", panel, {0, 0}, {10, 10})->AddComponent<Image>();
    panel->FindChild("Inactive")->SetActive(false);
    Box("Empty", panel, {0, 0}, {10, 10})->AddComponent<Text>();  // no text: nothing drawn

    DrawList list = UiDraw::Collect(engine);
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& c = list.commands[0];
    // The group's alpha multiplies the image's own: 0.5 x 0.8 = 0.4.
    EXPECT_FLOAT_EQ(c.color.a, 0.4f);
    EXPECT_TRUE(c.clip);
    // The clip is the panel's rect, not the row's, and is carried even though the row lies wholly
    // inside it. Here one unit is one pixel, so top = 1920 - 1060 = 860.
    ExpectRect(c.clipRect, 340, 860, 400, 200);

    canvas->SetEnabled(false);
    EXPECT_TRUE(UiDraw::Collect(engine).commands.empty());
}

TEST_F(UiDrawTest, ImmediateLabelsOfTheCurrentFrameDrawOnTop) {
    Box("Panel", canvasObj, {0, 0}, {400, 200})->AddComponent<Image>();
    // An immediate label belongs to the frame it is drawn in, so the step comes before the call;
    // the next step drops the label again and leaves only the panel.
    engine.Step(0.016f);
    ImmediateLabel::Draw({10, 10, 200, 40}, "FPS 60", 24);
    DrawList list = UiDraw::Collect(engine);
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[1].kind, Kind::Text);
    EXPECT_EQ(list.commands[1].text, "FPS 60");
    ExpectRect(list.commands[1].rect, 10, 10, 200, 40);
    engine.Step(0.016f);  // nothing drawn this frame
    EXPECT_EQ(UiDraw::Collect(engine).commands.size(), 1u);
}

TEST_F(UiDrawTest, OnlySlicedImagesOfABorderedSpriteCarryTheBorder) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("vel_uidraw_slices_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Atlases");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // atlas folder is set.
    std::ofstream(dir / "Atlases" / "ui.json")
        << R"({"sprites": ["frame", "icon"], "borders": {"frame": [10, 20, 30, 40]}})";
    SpriteAtlas::SetDataFolder(dir);
    engine.SetScreenSize(540, 960);  // 0.5 px a unit

    using Type = Image::Type;
    using Method = Image::FillMethod;
    // A border is carried only when the type is Sliced, the sprite is named with its atlas, the
    // atlas lists a border for it and no fill is set. Each row after the sliced frame breaks one
    // of these conditions.
    struct Case {
        const char* name;
        Type type;
        const char* sprite;
        Method fill;
        bool sliced;
    } cases[] = {
        {"simple frame", Type::Simple, "ui/frame", Method::None, false},
        {"sliced frame", Type::Sliced, "ui/frame", Method::None, true},
        {"sliced icon without border", Type::Sliced, "ui/icon", Method::None, false},
        {"sliced plain name", Type::Sliced, "frame", Method::None, false},
        {"sliced box", Type::Sliced, "", Method::None, false},
        {"sliced but filled", Type::Sliced, "ui/frame", Method::Horizontal, false},
    };
    for (const Case& c : cases) {
        GameObject* obj = Box(c.name, canvasObj, {0, 0}, {400, 200});
        obj->transform.localScale = {2, 3, 1};
        auto* img = obj->AddComponent<Image>();
        img->type = c.type;
        img->sprite = c.sprite;
        img->fillMethod = c.fill;
    }
    DrawList list = UiDraw::Collect(engine);
    // Each case gives exactly one command, even the one with an empty sprite, so command i belongs
    // to case i.
    ASSERT_EQ(list.commands.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const DrawCommand& cmd = list.commands[i];
        EXPECT_EQ(cmd.sliced, cases[i].sliced) << cases[i].name;
        if (cases[i].sliced) {
            // The border keeps the numbers from the atlas file; the scale travels beside it. With
            // 0.5 pixels a unit and a local scale of (2, 3), the slice scale is (1, 1.5).
            EXPECT_EQ(cmd.border, (SpriteBorder{10, 20, 30, 40})) << cases[i].name;
            // Canvas scale times the object's own: corners grow with both, not with the rect's size.
            EXPECT_FLOAT_EQ(cmd.sliceScale.x, 1.0f);
            EXPECT_FLOAT_EQ(cmd.sliceScale.y, 1.5f);
        } else {
            EXPECT_TRUE(cmd.border.Empty()) << cases[i].name;
        }
    }
    // The data folder is static state shared with other tests in the process, so it is set back
    // before the temporary folder is removed.
    SpriteAtlas::SetDataFolder("data");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
